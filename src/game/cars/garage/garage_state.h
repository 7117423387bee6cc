#pragma once

#include <string>

#include "engine/base/enum_names.h"
#include "game/analytics/store_preference.h"

/// Where the garage was opened, which decides where it leads back to, and how its cars are cached. None of it is
/// stored.
namespace VNLGameConstants {

/// The screen for which a car is being loaded from a bundle.
NAMED_ENUM(CacheingType, None, Garage, LevelEnd, Revive, Max)

inline bool GarageFromLevelSelect = false;
inline bool GarageFromLevelEnd = false;
inline bool GarageFromPause = false;
inline bool GarageFrominGame = false;
inline bool GarageFromScolvar = false;
inline bool GarageFromFreeDrive = false;
inline bool GarageFromInterimScreen = false;
inline bool GarageRentalDrive = false;
inline std::string garageComingFrom;
inline CacheingType cacheingType = CacheingType::None;
/// The currency of the car being unlocked, for the store to open on.
inline StorePreference _storepreference = StorePreference::COINS;

}  // namespace VNLGameConstants
