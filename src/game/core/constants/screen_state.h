#pragma once

#include <string>

#include "game/core/constants/enums.h"

/// Open overlays, and where the player came from. None of it is stored.
namespace VNLGameConstants {

inline bool isStoreLoaded = false;
inline bool isStoreOpen = false;
inline bool isRewardedScreenOpen = false;
inline bool SettingsOpen = false;
inline bool isExitGamePopupActive = false;
inline bool noInternetPopupShown = false;
inline bool openStoreCoinPanel = false;
inline bool isNeedToOpenTheMoreOurGamesDirectly = false;
inline bool isPNSURLOpened = false;
inline bool OWEventPanelAutoOpened = false;
inline bool insufficientSpinWheel = false;
inline StorePreference _storepreference = StorePreference::COINS;
inline std::string storeComingFrom;
inline std::string settingClickedFrom = "level_select_screen";
inline std::string rewardsystemClickedFrom = "interim_Screen";

// The promotion from which free drive was started.
inline bool cameFromGarageRentalPopup = false;
inline bool cameFromPassengerPromoPopup = false;
inline bool cameFromSpeedControlPromoPopup = false;
inline bool cameFromValetParkingPromoPopup = false;

// Where the garage was opened, which decides where it leads back to.
inline bool GarageFromLevelSelect = false;
inline bool GarageFromLevelEnd = false;
inline bool GarageFromPause = false;
inline bool GarageFrominGame = false;
inline bool GarageFromScolvar = false;
inline bool GarageFromFreeDrive = false;
inline bool GarageFromInterimScreen = false;
inline bool GarageFromSeasonsSelect = false;
inline bool GarageRentalDrive = false;
inline std::string garageComingFrom;
inline std::string garageSource = "garage";
inline bool isGarageGreeting = false;
inline CacheingType cacheingType = CacheingType::None;

}  // namespace VNLGameConstants
