#pragma once

#include "engine/storage/stored.h"

namespace VNLGameConstants {
/// The rentals screen's tutorial: 0 its first page, 1 its second, 2 the first rent collected, 3 done.
inline constexpr Stored<int> Ftue_carRentals{"Ftue_carRentals", 0};
/// 1 once the rentals screen has been closed.
inline constexpr Stored<int> Ftue_carRentals_popup{"Ftue_carRentals_popup", 0};
/// Coins collected as rent, all cars together.
inline constexpr Stored<int> TotalRentalEarningsStored{"TotalRentalEarnings", 0};
}  // namespace VNLGameConstants
