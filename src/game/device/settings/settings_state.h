#pragma once

#include <string>

/// Whether the settings are open and where from, and the pause screen's trial settings. None of it is stored.
namespace VNLGameConstants {

inline bool SettingsOpen = false;
inline std::string settingClickedFrom = "level_select_screen";
inline bool isNeedToOpenTheMoreOurGamesDirectly = false;
inline float tiltSensitivityMultiplierTEMP = 1.8f;  ///< Extra factor of arrow-button steering.
inline bool policeSirenToggleTEMP = true;

}  // namespace VNLGameConstants
