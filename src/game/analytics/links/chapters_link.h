#pragma once

#include <string>

#include "game/core/lib/answer.h"

/// What the level catalogue tells the reports. It joins these when it registers; until then there is no city and no
/// level record.
namespace ReportedLevel {

/// The city of the last free drive: "NONE", "LA" or "WASHINGTON".
inline const Answer<std::string> cityName{[] { return std::string("NONE"); }};
/// The time of day of the current level record; empty without one.
inline const Answer<std::string> timePeriodName{[] { return std::string(); }};

}  // namespace ReportedLevel
