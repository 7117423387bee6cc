#pragma once

#include "engine/storage/prefs.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/progress.h"

namespace VNLGameConstants {

/// What the save must hold to be read: the wallet, the cars owned and the levels won. A save in which one of them
/// holds anything else is damaged. The wallet and the cars are never removed, so a main file that lacks one its copy
/// holds has lost it.
inline constexpr prefs::Expected kSaveChecks[] = {
    {.key = KEY_COINBALANCE, .kind = prefs::Expected::Kind::Int, .isKept = true},
    {.key = KEY_BLUEPRINTBALANCE, .kind = prefs::Expected::Kind::Int, .isKept = true},
    {.key = KEY_KEYSBALANCE, .kind = prefs::Expected::Kind::Int, .isKept = true},
    {.key = KEY_COINSBALANCEPURCHASED, .kind = prefs::Expected::Kind::Int, .isKept = true},
    {.key = KEY_ISCARUNLOCKED, .kind = prefs::Expected::Kind::Flag, .isPrefix = true, .isKept = true},
    {.key = KEY_LEVELSTARS, .kind = prefs::Expected::Kind::Int, .isPrefix = true},
    {.key = KEY_ISLEVELUNLOCKED, .kind = prefs::Expected::Kind::Flag, .isPrefix = true},
};

}  // namespace VNLGameConstants
