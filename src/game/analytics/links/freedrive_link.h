#pragma once

#include "game/core/lib/answer.h"

/// What the screens of the passenger rides tell the reports. Free drive joins this when it registers; until then no
/// ride screen shows.
namespace RideScreens {

/// The intro or the reward screen of a ride shows.
inline const Answer<bool> introOrRewardShowing{[] { return false; }};

}  // namespace RideScreens
