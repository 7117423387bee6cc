#pragma once

#include <string>

/// Whether the settings are open and where from. None of it is stored.
namespace VNLGameConstants {

inline bool SettingsOpen = false;
inline std::string settingClickedFrom = "level_select_screen";
inline bool isNeedToOpenTheMoreOurGamesDirectly = false;

}  // namespace VNLGameConstants
