#pragma once

#include "engine/base/enum_names.h"

/// Why a balance changed.
NAMED_ENUM(ConsumableChangeType, None, EarnedDefault, EarnedLevel, EarnedInterimDoubleIt, EarnedGift,
           EarnedGiftDoubleIt, EarnedGarage, EarnedMission, EarnedMissionDoubleIt, EarnedCheat, EarnedRoadsignFollow,
           EarnedInLevelCoinCollect, EarnedInLevelExtra, EarnedStoreVideo, Bought, Penalty, Spent, EarnedFreeCrate,
           EarnedFreeCrateDoubleIt, EarnedVIPCrate, EarnedVIPCrateDoubleIt, RemovedCheat, EarnedFreeDriveAdBrake,
           EarnedOpenWorldMission, EarnedInstagramShare, EarnedInPropertyInvestment, Max)
