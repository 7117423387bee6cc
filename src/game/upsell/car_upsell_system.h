#pragma once

#include <array>
#include <string>

#include "engine/storage/stored.h"

struct _DynamicCarProperties;

/// The older car offer: a fixed order of fourteen cars that the lose screens of the challenge events walk through,
/// one car a showing, with a small state of the offer kept between showings. It needs no scene object.
namespace CarUpsellSystem {

enum class CarUpsellStatus { NONE, TEST_DRIVE, RESET, VIDEO, IAP_COINS, MAX };

extern const std::array<const char*, 14> CarUpsellOrder;

/// Set when the car shown is an owned one because nearly every car is owned; for this run only.
inline bool isCriticalCondition = false;

/// The position in the order; -1 before the first showing.
int CarUpsellOrderCounter();
/// A position past the order's end stores 0.
void CarUpsellOrderCounter(int position);
CarUpsellStatus CarUpsellState();
void CarUpsellState(CarUpsellStatus state);
CarUpsellStatus PrevCarUpsellState();
void PrevCarUpsellState(CarUpsellStatus state);
/// The player showed interest in the car shown, so the next showing keeps it.
inline constexpr Stored<bool> isInterestShownInCarUpsell{"isInterestShownInCarUpsell", false};
inline constexpr Stored<bool> isInteracted{"isInteracted", false};

/// Moves the order on by one unless the player showed interest in the car shown.
void UpdateCarUpsellState();
/// The first car from the counter on, wrapping, that is locked and can be shown: neither still to be downloaded nor
/// the player's own current car. Once nearly every built-in car is owned and none is downloaded, an owned car that is
/// not the current one, with `isCriticalCondition` set. A search looks at one turn of the order at most; when it
/// finds nothing it gives the car at the counter, the one it began with.
std::string GetCarToShow();
/// Moves the stored state on for the car shown.
void Car_UpsellState_UpsellCounter_UpdateLogic(const _DynamicCarProperties* car);

/// More than 12 cars that come with the game are owned.
bool AreAllCarClientUpsellUnlocked();
/// No downloadable car counts as downloaded.
bool AreAllCarAssetBundleNotDownloaded();
/// The VIP pack is owned, or every car of the level-end offer's order is.
bool AreAllCarUpsellUnlocked();

}  // namespace CarUpsellSystem
