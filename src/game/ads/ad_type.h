#pragma once

#include "game/analytics/ad_kinds.h"

/// Why the pending rewarded video is watched.
enum class IsWatchVideoSource {
    None,
    CarColorNotEnoughCoin,
    CarDecalNotEnoughCoin,
    CarNeonNotEnoughCoin,
    CarSpoilerNotEnoughCoin,
    CarRimNotEnoughCoin,
    CarColorNotEnoughBlueprint,
    CarDecalNotEnoughBlueprint,
    CarNeonNotEnoughBlueprint,
    CarSpoilerNotEnoughBlueprint,
    CarRimNotEnoughBlueprint,
    CarColorNotEnoughKey,
    CarDecalNotEnoughKey,
    CarNeonNotEnoughKey,
    CarSpoilerNotEnoughKey,
    CarRimNotEnoughKey,
    MissionRewardDoubleIt,
    ReviveScreenCarTestDrive,
    ReviveScreenCarUnlock,
    Revive,
    FreeCrate,
    VIPCrate,
    FreeCrateDoubleIt,
    VIPCrateDoubleIt,
    CopBustingRevive,
    SpinWheelDoubleIt,
    EntryPassFreeDrive,
    RewardMultiplier,  ///< The double, triple or wheel offer of a reward screen; it pays its own claim.
    Max,
};
