/*
 * Defines the reported car here, so the header needs no `cars.h`.
 */
#include "game/analytics/play_sources.h"

#include "game/core/constants/cars.h"

namespace VNLGameConstants {

std::string currentCarSelectedForEvent = DefaultCar;

}  // namespace VNLGameConstants
