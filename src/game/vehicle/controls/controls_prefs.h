#pragma once

#include "engine/storage/stored.h"

// The stored values of the driving controls' first run. The HUD, which shows the controls, sets them too and keeps
// them under its own names.
namespace hud_prefs {

inline constexpr Stored<int> firstDriveDone{"First Time", 0};
inline constexpr Stored<bool> tutorialPanelShown{"istutorialPanel", false};

}  // namespace hud_prefs
