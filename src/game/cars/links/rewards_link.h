#pragma once

#include <string>

#include "game/core/lib/answer.h"

/// What the garage asks of crates and the spin wheel. The rewards join these when they register; until they do no car
/// is a prize.
namespace CarsRewards {

/// A crate gives the car.
inline const Answer<bool, const std::string&> carInCrate{[](const std::string&) { return false; }};

}  // namespace CarsRewards
