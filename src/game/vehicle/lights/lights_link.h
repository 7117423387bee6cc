#pragma once

#include "game/core/lib/answer.h"

/// What the car's lights ask of the tutorials, which stand above the car.
namespace LightsLink {

/// The player has been through the night tutorial, which sets the beam that a night drive starts on; not without one.
inline const Answer<bool> nightTutorialDone{[] { return false; }};

}  // namespace LightsLink
