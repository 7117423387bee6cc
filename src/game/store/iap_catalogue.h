#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/storage/stored.h"
#include "game/core/constants/vehicle_category.h"
#include "game/store/iap_pack.h"

/// The products the game sells: the store's packs with their rewards, the coin packs with their stored amounts and
/// price texts, the car-category packs with their flags, and the lists that sort product ids by what they grant.
namespace iap_catalogue {

/// A coin pack, with its stored amount and price text.
struct CoinPack {
    const char* productId;
    IAP_StorePacks pack;
    const Stored<int>& coins;
    const Stored<std::string>& price;
    int number;  ///< 1 to 5, in the store's order.
};

/// A car-category product and what it unlocks.
struct CategoryPack {
    const char* productId;
    const Stored<bool>& flag;
    VehicleCategory category;
};

/// The coin packs in order.
const std::vector<CoinPack>& CoinPacks();
/// The car-category products.
const std::vector<CategoryPack>& CategoryPacks();

const CoinPack* CoinPackOf(const std::string& productId);
const CoinPack* CoinPackOf(IAP_StorePacks pack);
const CategoryPack* CategoryPackOf(const std::string& productId);

/// The store's packs as built in, in store order: the special offers, the three one-time store packs, the coin,
/// blueprint and key packs, the spectrum, the starter pack and the VIP pack.
void AddBuiltInPacks(std::deque<IAPPack>& packs);

/// The product ids of the one-time store packs, of the packs that give coins, blueprints and keys.
std::vector<std::string> RestorableIds();
std::vector<std::string> CoinIds();
std::vector<std::string> BlueprintIds();
std::vector<std::string> KeyIds();

bool InList(const std::vector<std::string>& list, const std::string& id);

}  // namespace iap_catalogue
