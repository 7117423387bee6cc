#pragma once

#include "engine/storage/stored.h"
#include "game/core/constants/prompts.h"  // The rentals screen's tutorial steps, Ftue_carRentals and its popup.

namespace VNLGameConstants {
/// Coins collected as rent, all cars together.
inline constexpr Stored<int> TotalRentalEarningsStored{"TotalRentalEarnings", 0};
}  // namespace VNLGameConstants
