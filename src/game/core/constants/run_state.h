#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "game/core/constants/enums.h"

/// Where the player is and what is being played. None of it is stored, and nothing resets it between scenes.
namespace VNLGameConstants {

inline GameStates gameState = GameStates::GAME_STATE_NONE;
inline ChapterMode curMode = ChapterMode::SCOLVAR;
inline SeasonsMode curSeason = SeasonsMode::FOG;
inline FreeDriveMode CurFreeDriveMode = FreeDriveMode::DAY;
inline std::string levelNo;  ///< The name of the level being started, or "free_drive".
inline int thisLevelNoForLoadingText = 0;
inline bool isMissionMode = false;
inline bool isPlayingFreeDrive = false;
inline bool GA_LastUnlockedLevelOFMission = false;
inline bool islevelIntroOn = false;
inline DateTime levelStartTime;  ///< The device's local time.

// Analytics sources.
inline std::string levelFromSource;
inline std::string levelFromSourceFromChapterScreen;
inline std::string openworldEventsLevelSource = "automatic";
inline std::string OWEventSourceTypeExtention;

// Set at start-up.
inline bool isNewUser = true;
inline bool isPhoneX = false;  ///< The screen is at least twice as wide as it is high.
inline bool HasBeenAskedToLogin = false;
inline bool isWashingtonCarUnlockedinPreviousVersion = false;

/// True unless the network is unreachable.
bool IsInternetAvailable();
std::string GetActiveScene();
/// Free drive is the mode and its level controller exists.
bool IsFreeDrive();
bool IsInGameBannerShowInFreeDrive();
bool IsPassengerMissionAndFreeModeActive();

}  // namespace VNLGameConstants
