#pragma once

#include "engine/storage/stored.h"

namespace VNLGameConstants {
/// Set once the minimap's first-time lesson is over; its mere existence counts.
inline constexpr Stored<int> minimapOnBoarding{"minimap_onBoarding"};
}  // namespace VNLGameConstants
