#pragma once

#include <string>

#include "game/core/lib/answer.h"

/// What the garage asks of missions. The missions join these when they register; until they do no mission gives a car.
namespace CarsMissions {

/// The number of the mission that gives the car, or -1 when none does.
inline const Answer<int, const std::string&> missionGivingCar{[](const std::string&) { return -1; }};

}  // namespace CarsMissions
