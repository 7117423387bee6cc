#pragma once

#include <string>

/// The cities of free drive. The second comes as a bundle of its own.
enum class FreeDriveCity { NONE, LA, WASHINGTON };

/// "NONE", "LA" or "WASHINGTON", as reports name the cities.
std::string FreeDriveCityName(FreeDriveCity map);

/// Where the popup that chooses the city is registered.
inline constexpr char kCityChoicePopupPath[] = "UI/Popups/MapOptionsPopup";

namespace VNLGameConstants {
/// The city of this run's last free drive; the level catalogue knows it as `LevelDataManager::lastPlayedMap`.
inline FreeDriveCity lastPlayedCity = FreeDriveCity::NONE;
}  // namespace VNLGameConstants
