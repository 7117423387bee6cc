#pragma once

#include <string>

#include "game/core/constants/run_state.h"
#include "game/promotion/promotion_state.h"

/// The level being started from the menus and the documents they wait for. None of
/// it is stored.
namespace VNLGameConstants {

inline std::string levelNo;  ///< The name of the level being started, or "free_drive".
inline bool GA_LastUnlockedLevelOFMission = false;
inline bool noInternetPopupShown = false;

// Whether the level document has arrived.
inline bool isLevelDynamicDataLoaded = false;

}  // namespace VNLGameConstants
