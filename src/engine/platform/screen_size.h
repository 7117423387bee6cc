#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace platform {

/// Raised in the frame after the screen has changed size, as a window that the player resizes or a phone that turns
/// makes it, with the new size in pixels. Anchors and canvases follow the screen by themselves at every layout; what a
/// screen works out from the screen's size when it is built, it works out again here.
inline Signal<Vec2> screenResized;

}  // namespace platform
