#pragma once

#include <string>

#include "engine/base/date_time.h"

/// Where a level or an event was started from, when, and in which car, as the reports of a level tell it. None of it
/// is stored.
namespace VNLGameConstants {

inline std::string levelFromSource;
inline std::string levelFromSourceFromChapterScreen;
inline std::string openworldEventsLevelSource = "automatic";
inline std::string OWEventSourceTypeExtention;
inline DateTime levelStartTime;                 ///< The device's local time.
extern std::string currentCarSelectedForEvent;  ///< The car that the reports name; at first the default car.

}  // namespace VNLGameConstants
