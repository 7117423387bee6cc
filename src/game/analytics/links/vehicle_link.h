#pragma once

#include "game/core/lib/answer.h"

/// What the player's car tells the reports. It joins this when it registers; until then there is no car model.
namespace ReportedVehicle {

/// A car model is in a loaded scene.
inline const Answer<bool> modelLoaded{[] { return false; }};

}  // namespace ReportedVehicle
