#pragma once

#include "engine/ui/node.h"

/// The key art and the logo, the same on the splash and the intro so that one flows into the other.
/// Answers the background.
ui::Node BuildTitleArt(ui::Node screen);
