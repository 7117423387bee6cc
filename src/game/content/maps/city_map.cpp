/*
 * Looks up a city's report name by its enum value.
 */
#include "game/content/maps/city_map.h"

#include <array>

std::string FreeDriveCityName(FreeDriveCity map) {
    // Kept in the enum's order: WASHINGTON is 2 and reads the third name.
    constexpr std::array kNames{"NONE", "LA", "WASHINGTON"};
    return kNames.at(static_cast<size_t>(map));
}
