#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "game/core/constants/cars.h"

/// Where a level or an event was started from, when, and in which car, as the reports of a level tell it. None of it
/// is stored.
namespace VNLGameConstants {

inline std::string levelFromSource;
inline std::string levelFromSourceFromChapterScreen;
inline std::string openworldEventsLevelSource = "automatic";
inline std::string OWEventSourceTypeExtention;
inline DateTime levelStartTime;                              ///< The device's local time.
inline std::string currentCarSelectedForEvent = DefaultCar;  ///< The car that the reports name.

}  // namespace VNLGameConstants
