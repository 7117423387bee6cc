#pragma once

#include "game/core/lib/answer.h"

/// What the ad service asks of the level catalogue. The chapters join these when they register; until they do no
/// level has been started.
namespace AdsChapters {

// The level started last is played at that time of day.
inline const Answer<bool> isDay{[] { return false; }};
inline const Answer<bool> isNight{[] { return false; }};
inline const Answer<bool> isDusk{[] { return false; }};

/// The last free drive of the run was in the first city; without one, placements name the second.
inline const Answer<bool> lastDriveInFirstCity{[] { return false; }};

}  // namespace AdsChapters
