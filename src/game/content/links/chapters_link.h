#pragma once

#include <functional>

/// What the map screens ask of the level catalogue, which joins it when it registers.
namespace CityDrive {

/// Starts free drive in the last played city; without a level catalogue nothing starts.
inline std::function<void(bool isEntryPass, bool withPromotion)> start;
inline void Start(bool isEntryPass, bool withPromotion) {
    if (start) start(isEntryPass, withPromotion);
}

}  // namespace CityDrive
