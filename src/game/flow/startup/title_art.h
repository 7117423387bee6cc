#pragma once

#include "engine/ui/node.h"

/// The key art and the logo, the same on the splash and the intro so that one flows into the other.
void BuildTitleArt(ui::Node screen);
