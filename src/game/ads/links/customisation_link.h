#pragma once

#include <functional>
#include <string>

#include "game/core/constants/customise_options.h"

/// What the ad service asks of the car's customisation, which joins it when it registers.
namespace AdsCustomisation {

/// The placement of a video that unlocks an option of that kind; empty, they are all the garage's customisation.
inline std::function<std::string(CustomiseOptions)> placement;

}  // namespace AdsCustomisation
