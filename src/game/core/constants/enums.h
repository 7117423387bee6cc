#pragma once

#include "engine/base/enum_names.h"

/// The screen that the player is on.
NAMED_ENUM(GameStates, INTRO, CHAPTER_SELECT, SCOLVAR_SELECT, LEVEL_SELECT, SCOLVAR_PAGE, STORE, GARAGE, GAME_PLAY,
           GAME_PAUSE, GAME_WIN, GAME_LOSE, GAME_STATE_NONE)

/// The currency that a price is asked in, and the store section to open.
NAMED_ENUM(StorePreference, COINS, KEYS, BLUEPRINTS, FREE)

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
NAMED_ENUM(FreeDriveMode, DAY, DUSK, NIGHT)

/// The screen for which a car is being loaded from a bundle.
NAMED_ENUM(CacheingType, None, Garage, LevelEnd, Revive, Max)

NAMED_ENUM(SourceForScreenButtonTap, chapter_select_screen, level_select_screen, pause_screen, ingame_screen,
           interim_screen, end_screen, setting_screen, garage_screen, store_screen, not_enoughCoins_screen,
           mission_select_screen)

NAMED_ENUM(GameOverCarUpsellStatusEnum, None, TestDriveShown, TestDriveShownInterest, DriveButtonShown,
           TestDriveNowButtonShown, TestDriveNowButtonShownInterest, UpsellOptionShown, UpsellOptionShownInterest)

/// A bit set of the ways in which the level end offers a car.
NAMED_ENUM(CarUpsellOption, None, Coins, VideoAds, CoinsAndVideoAds, IAP, CoinsAndIAP, VideoAdsAndIAP, All)

}  // namespace VNLGameConstants

using VNLGameConstants::ChapterMode;
using VNLGameConstants::SeasonsMode;
