#pragma once

#include <string>

#include "game/ads/placements.h"
#include "game/core/constants/customise_options.h"
#include "game/core/lib/answer.h"

/// What the ad service asks of the car's customisation, which joins it when it registers.
namespace AdsCustomisation {

/// The placement of a video that unlocks an option of that kind; until customisation joins, the garage's.
inline const Answer<std::string, CustomiseOptions> placement{
    [](CustomiseOptions) { return std::string(RewardedPlacements::Customisation_Garage); }};

}  // namespace AdsCustomisation
