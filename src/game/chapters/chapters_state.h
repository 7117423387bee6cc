#pragma once

#include <string>

/// The level being started from the menus, and what the menus ask of the store. None of it is stored.
namespace VNLGameConstants {

inline std::string levelNo;  ///< The name of the level being started, or "free_drive".
inline bool GA_LastUnlockedLevelOFMission = false;
inline bool noInternetPopupShown = false;
inline bool openStoreCoinPanel = false;
inline std::string storeComingFrom;

}  // namespace VNLGameConstants
