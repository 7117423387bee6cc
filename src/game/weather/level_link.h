#pragma once

#include <vector>

#include "engine/base/math.h"
#include "game/core/lib/answer.h"

/// What the weather's scenery asks of the town. The level joins it when it registers; until it does nothing is kept
/// clear.
namespace WeatherTown {

/// A place that parked cars, and scenery with them, keep away from.
struct ClearPlace {
    Vec3 position{0};
    float radius = 0;  ///< Metres, to the middle of a parked car.
};
/// Every such place in the loaded scenes.
inline const Answer<std::vector<ClearPlace>> keptClear{[] { return std::vector<ClearPlace>(); }};

}  // namespace WeatherTown
