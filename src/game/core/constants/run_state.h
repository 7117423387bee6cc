#pragma once

#include <string>

#include "game/core/constants/enums.h"

/// Where the player is and what is being played, as every folder reads it. None of it is stored, and nothing resets it
/// between scenes. A feature's own flags are in its folder (free drive's in `game/openworld/free_drive_state.h`).
namespace VNLGameConstants {

inline GameStates gameState = GameStates::GAME_STATE_NONE;
inline ChapterMode curMode = ChapterMode::SCOLVAR;
inline SeasonsMode curSeason = SeasonsMode::FOG;
inline int thisLevelNoForLoadingText = 0;  ///< The lesson being started; from `device` up, every folder reads it.
inline bool isMissionMode = false;         ///< A challenge is being played; the rule zones of `traffic` read it.

// What a screen asks of the store it opens: its coin panel first, and where the player came from.
inline bool openStoreCoinPanel = false;
inline std::string storeComingFrom;

// Set at start-up.
inline bool isNewUser = true;
inline bool isPhoneX = false;  ///< The screen is at least twice as wide as it is high.

/// True unless the network is unreachable.
bool IsInternetAvailable();
std::string GetActiveScene();

}  // namespace VNLGameConstants
