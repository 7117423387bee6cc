#pragma once

#include <string>

#include "game/core/constants/enums.h"

/// Where the garage was opened, which decides where it leads back to, and how its cars are cached. None of it is
/// stored.
namespace VNLGameConstants {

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
