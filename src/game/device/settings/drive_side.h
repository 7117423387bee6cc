#pragma once

#include "engine/storage/stored.h"

/// The side of the screen that the driving controls stand on, which the settings screen chooses and the HUD follows.
namespace hud_prefs {

inline constexpr int kWheelOnRight = 1, kWheelOnLeft = 2;
inline constexpr Stored<int> drive{"drive", kWheelOnLeft};

}  // namespace hud_prefs
