#pragma once

#include "engine/scene/object.h"
#include "game/core/lib/answer.h"

/// What a screen that the store opens over asks of the store, which stands above it: the store joins this when it
/// registers, and until it does a screen gets nothing.
namespace StoreOverlayPlace {

/// Gives `screen`, a screen's canvas, what hides it while the store is open over it, and `coins`, the screen's coin
/// counter, a redraw each time it shows again.
inline const Answer<void, Object&, Object&> add{[](Object&, Object&) {}};

}  // namespace StoreOverlayPlace
