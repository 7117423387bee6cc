/*
 * Holds the built-in tables of store packs and finds an entry by product id or by store pack. The
 * coin and category tables are built on first use and kept for the rest of the run, and the
 * finders return pointers into them, or null when nothing matches. AddBuiltInPacks appends packs
 * to the caller's deque and takes the coin packs from the same table, so the two agree; category
 * packs are not added there. The id lists at the end are separate from the tables, so a new pack
 * has to be entered in both.
 */
#include "game/store/iap_catalogue.h"

#include <algorithm>
#include <utility>

#include "game/core/constants/economy.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"

using namespace VNLGameConstants;

namespace iap_catalogue {

namespace {

// Puts the shared prefix before each suffix, so callers get full product ids. The list is built
// anew on each call and belongs to the caller.
std::vector<std::string> Ids(std::initializer_list<const char*> suffixes) {
    std::vector<std::string> ids;
    for (const char* suffix : suffixes) ids.push_back(std::string(IAP_Prefix) + suffix);
    return ids;
}

}  // namespace

const std::vector<CoinPack>& CoinPacks() {
    // Built once and never changed afterwards, which keeps the pointers handed out by CoinPackOf
    // valid.
    static const std::vector<CoinPack> packs = {
        {IAP_PACK_1, IAP_StorePacks::IAP_PACK_1, CoinPack_1, Coin_Pack_1_IAP, 1},
        {IAP_PACK_2, IAP_StorePacks::IAP_PACK_2, CoinPack_2, Coin_Pack_2_IAP, 2},
        {IAP_PACK_3, IAP_StorePacks::IAP_PACK_3, CoinPack_3, Coin_Pack_3_IAP, 3},
        {IAP_PACK_4, IAP_StorePacks::IAP_PACK_4, CoinPack_4, Coin_Pack_4_IAP, 4},
        {IAP_PACK_5, IAP_StorePacks::IAP_PACK_5, CoinPack_5, Coin_Pack_5_IAP, 5},
    };
    return packs;
}

const std::vector<CategoryPack>& CategoryPacks() {
    // A row ties a product to its purchase record and its vehicle category. A mixed-up row would
    // still compile, so all three names have to be checked against each other.
    static const std::vector<CategoryPack> packs = {
        {IAP_SPORTS_Pack, SPORTS_PackPurchased, VehicleCategory::SPORTS},
        {IAP_CONCEPT_Pack, CONCEPT_PackPurchased, VehicleCategory::CONCEPT},
        {IAP_SUV_Pack, SUV_PackPurchased, VehicleCategory::SUV},
        {IAP_VINTAGE_Pack, VINTAGE_PackPurchased, VehicleCategory::VINTAGE},
        {IAP_TRUCKS_Pack, TRUCKS_PackPurchased, VehicleCategory::TRUCKS},
        {IAP_MUSCLE_Pack, MUSCLE_PackPurchased, VehicleCategory::MUSCLE},
        {IAP_SEDAN_Pack, SEDAN_PackPurchased, VehicleCategory::SEDAN},
        {IAP_911_Pack, _911_PackPurchased, VehicleCategory::_911},
        {IAP_HATCH_Pack, HATCH_PackPurchased, VehicleCategory::HATCH},
        {IAP_CRAZY_Pack, CRAZY_PackPurchased, VehicleCategory::CRAZY},
        {IAP_BUS_Pack, BUS_PackPurchased, VehicleCategory::BUS},
        {IAP_DESIGNER_Pack, DESIGNER_PackPurchased, VehicleCategory::DESIGNER},
    };
    return packs;
}

const CoinPack* CoinPackOf(const std::string& productId) {
    // The id is a std::string, so the text is compared, not the address, and upper and lower case
    // differ.
    const auto found =
        std::ranges::find_if(CoinPacks(), [&](const CoinPack& pack) { return productId == pack.productId; });
    // Points into the static table: the caller must not delete it and has to expect null for an id
    // that is not a coin pack.
    return found == CoinPacks().end() ? nullptr : &*found;
}

// Any pack that is not in the coin table, such as KEY_PACK_1, gives null.
const CoinPack* CoinPackOf(IAP_StorePacks pack) {
    const auto found = std::ranges::find_if(CoinPacks(), [&](const CoinPack& coins) { return coins.pack == pack; });
    return found == CoinPacks().end() ? nullptr : &*found;
}

const CategoryPack* CategoryPackOf(const std::string& productId) {
    const auto found =
        std::ranges::find_if(CategoryPacks(), [&](const CategoryPack& pack) { return productId == pack.productId; });
    return found == CategoryPacks().end() ? nullptr : &*found;
}

void AddBuiltInPacks(std::deque<IAPPack>& packs) {
    using enum IAP_StorePacks;
    using enum IAPRewardOptions;
    const auto add = [&packs](IAP_StorePacks pack, const std::string& productId, bool consumable, std::string price,
                              std::vector<IAPPack::IAPReward> rewards) -> IAPPack& {
        // The position is the deque's size before the pack is added: 0 in an empty deque, 3 if
        // three packs are already there. The order of the calls below therefore sets the
        // positions.
        const int position = static_cast<int>(packs.size());
        return packs.emplace_back(EnumName(pack), pack, productId, consumable, std::move(price), position,
                                  std::move(rewards));
    };
    // The special offers come first; their rewards are the offer document's.
    const char* offers[] = {IAP_Special_Offer_1, IAP_Special_Offer_2, IAP_Special_Offer_3, IAP_Special_Offer_4,
                            IAP_Special_Offer_5, IAP_Special_Offer_6, IAP_Special_Offer_7, IAP_Special_Offer_8};
    // The loop number is cast straight to the enum, so the values 0 to 7 have to remain the eight
    // offers in the order of the array.
    for (int number = 0; number < 8; ++number) {
        // Counted from 0, so 3 and 4 are the fourth and fifth offers, with 100000 and 250000
        // coins. The others start with no rewards.
        const bool givesCoins = number == 3 || number == 4;
        add(static_cast<IAP_StorePacks>(number), offers[number], true, "$ 4.99",
            givesCoins ? std::vector<IAPPack::IAPReward>{{COINS, number == 3 ? 100000 : 250000}}
                       : std::vector<IAPPack::IAPReward>{});
    }
    // The enum values brought in above hide the constants of the same name: the bare name is the
    // pack, and the qualified one is its product id.
    add(IAP_All_In_One, VNLGameConstants::IAP_All_In_One, false, AllInOne_Pack_IAP.Get(), {{CARS, 0}});
    add(IAP_Combo_MegaPack, VNLGameConstants::IAP_Combo_MegaPack, false, Combo_Pack_IAP.Get(), {{CARS, 0}});
    add(IAP_No_Ads, VNLGameConstants::IAP_No_Ads, false, NOADS.Get(), {});
    for (const CoinPack& coins : CoinPacks())
        add(coins.pack, coins.productId, true, coins.price.Get(), {{COINS, coins.coins}});
    const std::pair<IAP_StorePacks, const char*> blueprints[] = {{BLUEPRINT_PACK_1, IAP_Blueprint_Pack1},
                                                                 {BLUEPRINT_PACK_2, IAP_Blueprint_Pack2},
                                                                 {BLUEPRINT_PACK_3, IAP_Blueprint_Pack3}};
    const std::pair<IAP_StorePacks, const char*> keys[] = {
        {KEY_PACK_1, IAP_Keys_Pack1}, {KEY_PACK_2, IAP_Keys_Pack2}, {KEY_PACK_3, IAP_Keys_Pack3}};
    // One index picks both amount and price for blueprints and keys: index 1 is 15 pieces at "$
    // 4.99" for either kind.
    const int amounts[] = {5, 15, 40};
    const char* prices[] = {"$ 1.99", "$ 4.99", "$ 9.99"};
    // Two loops rather than one, so that the blueprint packs get consecutive positions ahead of
    // the key packs.
    for (int i = 0; i < 3; ++i)
        add(blueprints[i].first, blueprints[i].second, true, prices[i], {{BLUEPRINT, amounts[i]}});
    for (int i = 0; i < 3; ++i) add(keys[i].first, keys[i].second, true, prices[i], {{KEY, amounts[i]}});
    add(COLOR_SPECTRUM, IAP_ColorSpectrum, false, "$ 2.99", {});
    // One purchase carries three rewards: 50000 coins, 10 blueprints and 10 keys.
    add(STARTER_PACK, IAP_STARTER_Pack, true, "$ 4.99", {{COINS, 50000}, {BLUEPRINT, 10}, {KEY, 10}});
    add(VIP_PACK, IAP_VIP_Pack, false, "$ 49.99", {{CARS, 0}});
}

std::vector<std::string> RestorableIds() {
    return Ids({"allinone", "megapack", "noads", "spectrum", "sports", "concept", "suv", "vintage", "trucks", "muscle",
                "sedan", "911", "hatch", "crazy", "bus", "designer"});
}

// Two special offers stand among the coin packs because they too pay coins.
std::vector<std::string> CoinIds() {
    return Ids({"pack1", "pack2", "pack3", "pack04", "pack5", "specialoffer4", "specialoffer5"});
}

std::vector<std::string> BlueprintIds() {
    return Ids({"blueprint1", "blueprint2", "blueprint3"});
}

std::vector<std::string> KeyIds() {
    return Ids({"keys1", "keys2", "keys3"});
}

// Looks for the whole id, prefix included; a bare suffix such as "keys1" is not found in the lists
// above.
bool InList(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

}  // namespace iap_catalogue
