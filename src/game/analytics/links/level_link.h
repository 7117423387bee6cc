#pragma once

#include "game/core/lib/answer.h"

/// What the screens of a level tell the reports. The level's screens join these when they register; until then none
/// shows.
namespace LevelScreens {

/// The game-over screen is up.
inline const Answer<bool> gameOverShowing{[] { return false; }};
/// The revive popup is shown.
inline const Answer<bool> revivePopupShown{[] { return false; }};

}  // namespace LevelScreens
