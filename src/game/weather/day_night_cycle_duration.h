#pragma once

#include "engine/storage/stored.h"

inline constexpr Stored<int> DayNightCycleDuration{"DayNightCycleDuration", 720};  ///< Seconds for one whole day.
