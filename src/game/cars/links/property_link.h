#pragma once

#include <string>

#include "game/core/lib/answer.h"

/// What the garage asks of the car rentals. Until they join, the coin button buys every car at its tap.
namespace CarsRentals {

/// Takes over the coin purchase of the car named, to ask before the coins go; false when the garage buys it at once.
/// Whoever asks buys through `BaseGarage::CoinPurchaseConfirmed`.
inline const Answer<bool, const std::string&> asksBeforeBuying{[](const std::string&) { return false; }};

}  // namespace CarsRentals
