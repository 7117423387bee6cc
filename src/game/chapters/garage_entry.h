#pragma once

#include <string_view>

/// The way into the garage from a screen that leads there.
namespace garage_entry {

/// Where the garage is opened from.
struct From {
    std::string_view source;      ///< Kept as `GarageSource`, and the "open_garage" report's source.
    std::string_view comingFrom;  ///< `garageComingFrom`, which leads the garage back; empty leaves it as it is.
    bool* screenFlag = nullptr;   ///< The flag of the screen it is opened from (`GarageFromLevelEnd`, ...), set.
    std::string_view reportedAs;  ///< The report's source where it is not `source`.
};

/// Marks where the garage is opened from, leaves "open_garage" pending with its source and loads the garage.
void Open(const From& from);

}  // namespace garage_entry
