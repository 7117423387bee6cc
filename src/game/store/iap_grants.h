#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/customise_options.h"
#include "game/core/constants/vehicle_category.h"

/// What the paid products give that is not a pack of the catalogue: cars, their options, the car categories, the
/// chapters and the coins bought, with the notes that they were bought.
namespace iap_grants {

/// One option of a car that is sold for money.
struct SoldOption {
    CustomiseOptions kind;
    int number;
    CarPaintFinish::Type finish;
};

/// The car catalogue's records; none before it is read.
const std::vector<CarRecord>* Cars();

/// The first option of a car sold under a product id, in the order of the car's price lists: the paint colours
/// colour by colour in each finish, then decals, rims, spoilers, neons and police liveries.
std::optional<SoldOption> OptionSoldAs(const _DynamicCarProperties& car, const std::string& productId);
/// The note that an option was bought for money.
std::string BoughtByPackKey(const std::string& carName, const SoldOption& option);

/// Whether a car or a car's option is sold under the product id.
bool SellsCarOrOption(const std::string& productId);
/// Whether the car or the car's option sold under the product id is the player's; false for any other id.
bool OwnsCarOrOption(const std::string& productId);
/// Gives the car, or the first option, sold under the product id; nothing for any other id.
void GrantCarOrOption(const std::string& productId);

/// Coins into the wallet and the totals of coins bought.
void AddBoughtCoins(int coins);
void MarkCarUnlocked(_DynamicCarProperties& car);
/// Every car of the catalogue unlocked and its unlock told, with all its options where `withCustomisation`.
void UnlockEveryCar(bool withCustomisation);
/// Every car of the catalogue marked unlocked, with all its options where `withCustomisation`.
void MarkEveryCarUnlocked(bool withCustomisation);
/// The cars of those names marked unlocked; a name the catalogue lacks is passed over.
void MarkCarsUnlocked(std::initializer_list<const char*> names);
/// Every car of the category marked unlocked.
void UnlockCategory(VehicleCategory category);
/// Every car-category pack marked bought.
void SetAllCategoryFlags();
/// The chapters that are still locked unlock, each reported as unlocked by the product.
void UnlockEveryChapter(const std::string& productId);
void UnlockCustomisationOption(const std::string& carName, int number, CustomiseOptions option,
                               CarPaintFinish::Type finishType);

/// The garage shows its cars afresh, and the car offers of the level's end their buttons.
void RestartGarage();
void ResetUpsellButtons();

}  // namespace iap_grants
