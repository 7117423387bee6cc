#pragma once

#include <optional>

#include "game/core/lib/answer.h"

/// The targets that the screen of a running speed-control event shows.
struct SprintTarget {
    float speedLimit = 0;
    float reachTimer = 0;  ///< Seconds.
};

/// What the screens of the challenge events tell the reports. The events join these when they register; until then
/// no challenge screen shows.
namespace ChallengeScreens {

/// The reward screen of a challenge event shows.
inline const Answer<bool> rewardShowing{[] { return false; }};
/// The targets of the speed-control screen, while there is one.
inline const Answer<std::optional<SprintTarget>> sprintTarget{[] { return std::optional<SprintTarget>(); }};

}  // namespace ChallengeScreens
