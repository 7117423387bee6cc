#pragma once

#include "engine/base/enum_names.h"

NAMED_ENUM(AdType, NONE, Banner, Interstitial, Rewarded_Video, MAX)

NAMED_ENUM(AdStatus, NONE, AdLoaded, AdReady, AdLoadFailed, AdShowSucceeded, AdShowFailed, AdClicked, AdOpened,
           AdClosed, MAX)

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
    Max,
};
