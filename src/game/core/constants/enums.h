#pragma once

#include "engine/base/enum_names.h"

/// The screen that the player is on.
NAMED_ENUM(GameStates, INTRO, CHAPTER_SELECT, SCOLVAR_SELECT, LEVEL_SELECT, SCOLVAR_PAGE, STORE, GARAGE, GAME_PLAY,
           GAME_PAUSE, GAME_WIN, GAME_LOSE, GAME_STATE_NONE)

NAMED_ENUM(GarageBlipType, None, ColorFinish, Neon, PoliceDecal, Max)

/// Why a balance changed.
NAMED_ENUM(ConsumableChangeType, None, EarnedDefault, EarnedLevel, EarnedInterimDoubleIt, EarnedGift,
           EarnedGiftDoubleIt, EarnedGarage, EarnedMission, EarnedMissionDoubleIt, EarnedCheat, EarnedRoadsignFollow,
           EarnedInLevelCoinCollect, EarnedInLevelExtra, EarnedStoreVideo, Bought, Penalty, Spent, EarnedFreeCrate,
           EarnedFreeCrateDoubleIt, EarnedVIPCrate, EarnedVIPCrateDoubleIt, RemovedCheat, EarnedFreeDriveAdBrake,
           EarnedOpenWorldMission, EarnedInstagramShare, EarnedInPropertyInvestment, Max)

namespace VNLGameConstants {

/// SCOLVAR is the chapter of the lessons and FREE is free drive.
NAMED_ENUM(ChapterMode, SCOLVAR, CHALLENGES, NIGHT, FREE, SEASONS, OTHER)
NAMED_ENUM(SeasonsMode, FOG, SNOW, RAIN, OTHER)

}  // namespace VNLGameConstants

using VNLGameConstants::ChapterMode;
using VNLGameConstants::SeasonsMode;
