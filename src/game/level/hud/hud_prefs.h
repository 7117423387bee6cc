#pragma once

#include "engine/storage/stored.h"
#include "game/device/settings/drive_side.h"
#include "game/vehicle/controls/controls_prefs.h"

/// The stored values that the HUD and its panels keep; those of the driving controls' first run stand with the
/// controls.
namespace hud_prefs {

inline constexpr Stored<int> initialControlSetup{"InitalControlSetup", 0};

inline constexpr Stored<int> firstPlayStarted{"First time", 0};
inline constexpr Stored<int> firstLevelResult{"Level1", 0};
inline constexpr Stored<int> firstMissionResult{"Level101", 0};

// Only whether these exist matters.
inline constexpr Stored<std::string> tappedHowToPlay{"FTUE_Tap_How_To_Play"};
inline constexpr Stored<std::string> tappedLevelInfo{"FTUE_tap_level_info"};
inline constexpr Stored<std::string> tappedEventIcon{"ftue_eventicon_ingame_button"};
inline constexpr Stored<int> closedEventList{"ftue_openworld_evlist"};
inline constexpr Stored<int> minimapIntroduced{"minimap_onBoarding"};
inline constexpr Stored<int> investmentIntroduced{"investmentFTUE"};

// Second chances paid for by a rewarded video, and by another kind of ad.
inline constexpr Stored<std::vector<int>> policeAdFill{"CopBustRevive_AdFill"};
inline constexpr Stored<std::vector<int>> reviveAdFill{"Revive_Continue_AdFill"};

}  // namespace hud_prefs
