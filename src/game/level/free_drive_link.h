#pragma once

#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

/// What the level asks of free drive and its rides, and tells them. Free drive joins these when it registers; until it
/// does there is no city, no ride screen shows and nothing listens.
namespace LevelFreeDrive {

/// There is a city to drive in; the level screens hide their way there until there is.
inline const Answer<bool> cityAvailable{[] { return false; }};
/// The intro or the reward screen of a passenger ride shows.
inline const Answer<bool> rideScreensShowing{[] { return false; }};
/// The reward screen of a passenger ride shows.
inline const Answer<bool> rideRewardShowing{[] { return false; }};

/// The player leaves a ride for the road-sign lessons.
inline Signal<> learnRoadSignsFromRide;
/// The city's used stop signs, double lines and trains are to be armed again.
inline Signal<> roadSignsRearmed;
/// A ride is left for the city: its route guidance stops, then the car goes back to the spawn point.
inline Signal<> navigationStopped;
inline Signal<> carToSpawnPoint;

}  // namespace LevelFreeDrive
