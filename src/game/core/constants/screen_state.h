#pragma once

#include <string>

#include "game/core/constants/enums.h"

/// Open overlays, and where the player came from. None of it is stored.
namespace VNLGameConstants {

inline bool isStoreLoaded = false;
inline bool isStoreOpen = false;
inline bool isRewardedScreenOpen = false;
inline bool isExitGamePopupActive = false;
inline bool noInternetPopupShown = false;
inline bool openStoreCoinPanel = false;
inline bool isPNSURLOpened = false;
inline bool OWEventPanelAutoOpened = false;
inline bool insufficientSpinWheel = false;
inline StorePreference _storepreference = StorePreference::COINS;
inline std::string storeComingFrom;

// The promotion from which free drive was started.
inline bool cameFromGarageRentalPopup = false;
inline bool cameFromPassengerPromoPopup = false;
inline bool cameFromSpeedControlPromoPopup = false;
inline bool cameFromValetParkingPromoPopup = false;

}  // namespace VNLGameConstants
