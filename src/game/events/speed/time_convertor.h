#pragma once

#include <string>

/// Clock texts of the speed-control run.
namespace TimeConvertor {

/// Seconds in one of the formats "0:00.0", "0:00.00", "0:00.000", "#0:00.0", "#0:00.00", "#0:00.000", "00.0",
/// "00.00", "00.000", "#00.000", "#0:00", "#00:00" and "#0.0" (whole seconds of the minute); "error" for another.
std::string FloatToTime(float seconds, const std::string& format);

}  // namespace TimeConvertor
