#pragma once

#include <array>
#include <string>

#include "engine/storage/stored.h"

struct _DynamicCarProperties;

/// The older car offer: a fixed order of fourteen cars that the lose screens of the challenge events walk through,
/// one step a showing, skipping cars the player cannot be shown.
namespace CarUpsellSystem {

enum class CarUpsellStatus { NONE, TEST_DRIVE, RESET, VIDEO, IAP_COINS, MAX };

extern const std::array<const char*, 14> CarUpsellOrder;

/// The position in the order; -1 before the first showing.
int CarUpsellOrderCounter();
/// A value past the order's end stores 0.
void CarUpsellOrderCounter(int position);
inline constexpr Stored<bool> isInterestShownInCarUpsell{"isInterestShownInCarUpsell", false};
inline constexpr Stored<int> CarUpsellState{"CarUpsellState", 0};
inline constexpr Stored<int> PrevCarUpsellState{"PrevCarUpsellState", 0};

/// Moves the order on by one unless the player showed interest in the car shown.
void UpdateCarUpsellState();
/// The car at the counter, passing over cars that are not downloaded and the player's own current car. Always a
/// catalogue car: when every car of the order is passed over, the counter's own.
std::string GetCarToShow();
/// Moves the stored state on for the car shown.
void Car_UpsellState_UpsellCounter_UpdateLogic(const _DynamicCarProperties* car);

}  // namespace CarUpsellSystem
