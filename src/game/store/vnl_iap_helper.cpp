#include "game/store/vnl_iap_helper.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/date_master.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/links/store_link.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/lasting.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"
#include "game/store/purchase_dialogs.h"
#include "game/store/store.h"
#include "game/store/store_names.h"
#include "game/store/store_prices.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "services/backends/purchases.h"
#include "services/services.h"

using namespace VNLGameConstants;
using Purchases = services::Purchases;

namespace {

/// The transactions granted whose delivery the back end may not have heard of yet. They reach the disk in the same
/// write as their grant; the next start forgets those the back end has marked delivered.
constexpr Stored<std::vector<std::string>> kGrantedTransactions{"purchasesGranted"};
/// Set once the one-time products of the ledger have been granted to this save.
constexpr Stored<bool> kRestored{"purchasesRestored", false};

const std::string kPrefix = IAP_Prefix;

/// How many purchases paid before this start are delivered a frame: a full ledger is delivered within seconds, and
/// no frame is held long by it.
constexpr size_t kDeliveriesAFrame = 100;

std::string Id(std::string_view suffix) {
    return kPrefix + std::string(suffix);
}

/// The coin packs in order, with their amounts and price texts.
struct CoinPack {
    const char* productId;
    IAP_StorePacks pack;
    const Stored<int>& coins;
    const Stored<std::string>& price;
    void (VNLIAPHelper::*resultHandler)(const std::string& productId);
};
const CoinPack kCoinPacks[] = {
    {IAP_PACK_1, IAP_StorePacks::IAP_PACK_1, CoinPack_1, Coin_Pack_1_IAP,
     &VNLIAPHelper::IAP_PACK_1PurchaseConsumableProductResult},
    {IAP_PACK_2, IAP_StorePacks::IAP_PACK_2, CoinPack_2, Coin_Pack_2_IAP,
     &VNLIAPHelper::IAP_PACK_2PurchaseConsumableProductResult},
    {IAP_PACK_3, IAP_StorePacks::IAP_PACK_3, CoinPack_3, Coin_Pack_3_IAP,
     &VNLIAPHelper::IAP_PACK_3PurchaseConsumableProductResult},
    {IAP_PACK_4, IAP_StorePacks::IAP_PACK_4, CoinPack_4, Coin_Pack_4_IAP,
     &VNLIAPHelper::IAP_PACK_4PurchaseConsumableProductResult},
    {IAP_PACK_5, IAP_StorePacks::IAP_PACK_5, CoinPack_5, Coin_Pack_5_IAP,
     &VNLIAPHelper::IAP_PACK_5PurchaseConsumableProductResult},
};

const CoinPack* CoinPackOf(const std::string& productId) {
    const auto found =
        std::ranges::find_if(kCoinPacks, [&](const CoinPack& pack) { return productId == pack.productId; });
    return found == std::end(kCoinPacks) ? nullptr : &*found;
}

const CoinPack* CoinPackOf(IAP_StorePacks pack) {
    const auto found = std::ranges::find_if(kCoinPacks, [&](const CoinPack& coins) { return coins.pack == pack; });
    return found == std::end(kCoinPacks) ? nullptr : &*found;
}

/// The car-category products and what they unlock.
struct CategoryPack {
    const char* productId;
    const Stored<bool>& flag;
    VehicleCategory category;
};
const CategoryPack kCategoryPacks[] = {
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

void SetAllCategoryFlags() {
    for (const CategoryPack& pack : kCategoryPacks) pack.flag = true;
}

bool InList(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

const std::vector<CarRecord>* Cars() {
    return CarDynamicData::carDynamicData ? &CarDynamicData::carDynamicData->DynamicCars : nullptr;
}

void UnlockRecord(_DynamicCarProperties& car) {
    car._IsCarUnlocked = true;
    car._UnlockByIAP = car._UnlockByCoin = false;
}

void MarkCarUnlocked(_DynamicCarProperties& car) {
    prefs::SetBool(KEY_ISCARUNLOCKED + car._CarName, true);
    prefs::Save();
    UnlockRecord(car);
}

/// Coins into the wallet and the totals of coins bought.
void AddBoughtCoins(int coins) {
    ScoreManager::UpdateCoinBalance(coins, ConsumableChangeType::Bought);
    prefs::SetInt(KEY_COINSBALANCEPURCHASED, prefs::GetInt(KEY_COINSBALANCEPURCHASED) + coins);
    prefs::Save();
    CoinsBought += coins;
}

void RestartGarage() {
    if (BaseGarage::_inst) BaseGarage::_inst->ReInitNow();
}

void ResetUpsellButtons() {
    if (CarUpsellInGameOver::_inst) CarUpsellInGameOver::_inst->ResetTheCarUpsellButtonsNow();
}

/// One option of a car that is sold for money.
struct SoldOption {
    CustomiseOptions kind;
    int number;
    CarPaintFinish::Type finish;
};

/// The first option of a car sold under a product id, in the order of the car's price lists: the paint colours
/// colour by colour in each finish, then decals, rims, spoilers, neons and police liveries.
std::optional<SoldOption> OptionSoldAs(const _DynamicCarProperties& car, const std::string& productId) {
    const auto sells = [&](const CustomOptionPricing& price) { return price.unlockByIAP && price.iapId == productId; };
    for (size_t colour = 0; colour < car._ColorPricing.size(); ++colour) {
        for (const FinishFields& finish : kFinishFields) {
            if (sells(car._ColorPricing[colour].*finish.price))
                return SoldOption{CustomiseOptions::COLORS, static_cast<int>(colour), finish.finish};
        }
    }
    for (const CustomiseOptions kind : {CustomiseOptions::DECALS, CustomiseOptions::RIMS, CustomiseOptions::SPOILERS,
                                        CustomiseOptions::NEONS, CustomiseOptions::POLICE_DECAL}) {
        const _DynamicCarProperties::Prices prices = car.PricesOf(kind, CarPaintFinish::Type::GLOSSY);
        for (size_t number = 0; number < prices.size(); ++number) {
            if (sells(prices[number])) return SoldOption{kind, static_cast<int>(number), CarPaintFinish::Type::GLOSSY};
        }
    }
    return std::nullopt;
}

/// The note that an option was bought for money.
std::string BoughtByPackKey(const std::string& carName, const SoldOption& option) {
    if (option.kind == CustomiseOptions::COLORS)
        return carName + "_IAP_" + EnumName(option.kind) + EnumName(option.finish) + std::to_string(option.number);
    return carName + "_IAP_" + EnumName(option.kind) + std::to_string(option.number);
}

}  // namespace

VNLIAPHelper::VNLIAPHelper() {
    for (const char* suffix : {"allinone", "megapack", "noads", "spectrum", "sports", "concept", "suv", "vintage",
                               "trucks", "muscle", "sedan", "911", "hatch", "crazy", "bus", "designer"})
        restorableIAPList.push_back(Id(suffix));
    for (const char* suffix : {"pack1", "pack2", "pack3", "pack04", "pack5", "specialoffer4", "specialoffer5"})
        coinsIAPList.push_back(Id(suffix));
    for (const char* suffix : {"blueprint1", "blueprint2", "blueprint3"}) blueprintsIAPList.push_back(Id(suffix));
    for (const char* suffix : {"keys1", "keys2", "keys3"}) keysIAPList.push_back(Id(suffix));
    originalStoreIAPsDiscountPriceData = BuiltInStorePrices();
    AddCatalogue();
}

void VNLIAPHelper::AddCatalogue() {
    using enum IAP_StorePacks;
    using enum IAPRewardOptions;
    const auto add = [this](IAP_StorePacks pack, const std::string& productId, bool consumable, std::string price,
                            std::vector<IAPPack::IAPReward> rewards) -> IAPPack& {
        const int position = static_cast<int>(Store_IAPPacks.size());
        return Store_IAPPacks.emplace_back(EnumName(pack), pack, productId, consumable, std::move(price), position,
                                           std::move(rewards));
    };
    // The special offers come first; their rewards are the offer document's.
    const char* offers[] = {IAP_Special_Offer_1, IAP_Special_Offer_2, IAP_Special_Offer_3, IAP_Special_Offer_4,
                            IAP_Special_Offer_5, IAP_Special_Offer_6, IAP_Special_Offer_7, IAP_Special_Offer_8};
    for (int number = 0; number < 8; ++number) {
        const bool givesCoins = number == 3 || number == 4;
        add(static_cast<IAP_StorePacks>(number), offers[number], true, "$ 4.99",
            givesCoins ? std::vector<IAPPack::IAPReward>{{COINS, number == 3 ? 100000 : 250000}}
                       : std::vector<IAPPack::IAPReward>{});
    }
    add(IAP_All_In_One, VNLGameConstants::IAP_All_In_One, false, AllInOne_Pack_IAP.Get(), {{CARS, 0}});
    add(IAP_Combo_MegaPack, VNLGameConstants::IAP_Combo_MegaPack, false, Combo_Pack_IAP.Get(), {{CARS, 0}});
    add(IAP_No_Ads, VNLGameConstants::IAP_No_Ads, false, NOADS.Get(), {});
    for (const CoinPack& coins : kCoinPacks)
        add(coins.pack, coins.productId, true, coins.price.Get(), {{COINS, coins.coins}});
    const std::pair<IAP_StorePacks, const char*> blueprints[] = {{BLUEPRINT_PACK_1, IAP_Blueprint_Pack1},
                                                                 {BLUEPRINT_PACK_2, IAP_Blueprint_Pack2},
                                                                 {BLUEPRINT_PACK_3, IAP_Blueprint_Pack3}};
    const std::pair<IAP_StorePacks, const char*> keys[] = {
        {KEY_PACK_1, IAP_Keys_Pack1}, {KEY_PACK_2, IAP_Keys_Pack2}, {KEY_PACK_3, IAP_Keys_Pack3}};
    const int amounts[] = {5, 15, 40};
    const char* prices[] = {"$ 1.99", "$ 4.99", "$ 9.99"};
    for (int i = 0; i < 3; ++i)
        add(blueprints[i].first, blueprints[i].second, true, prices[i], {{BLUEPRINT, amounts[i]}});
    for (int i = 0; i < 3; ++i) add(keys[i].first, keys[i].second, true, prices[i], {{KEY, amounts[i]}});
    add(COLOR_SPECTRUM, IAP_ColorSpectrum, false, "$ 2.99", {});
    add(STARTER_PACK, IAP_STARTER_Pack, true, "$ 4.99", {{COINS, 50000}, {BLUEPRINT, 10}, {KEY, 10}});
    add(VIP_PACK, IAP_VIP_Pack, false, "$ 49.99", {{CARS, 0}});
}

void VNLIAPHelper::BindCatalogue() {
    using enum IAP_StorePacks;
    for (IAPPack& pack : Store_IAPPacks) {
        const IAP_StorePacks kind = pack.iap_StorePacks;
        if (kind >= BLUEPRINT_PACK_1 && kind <= BLUEPRINT_PACK_3) {
            pack.OnPurchase.Add(*this, &VNLIAPHelper::GiveBlueprints);
        } else if (kind >= KEY_PACK_1 && kind <= KEY_PACK_3) {
            pack.OnPurchase.Add(*this, &VNLIAPHelper::GiveKeys);
        } else if (kind == SPECIAL_OFFER_4 || kind == SPECIAL_OFFER_5) {
            const std::string productId = pack._productID;
            pack.OnPurchase.Add(*this, [this, productId](int coins) { GiveCoins(coins, productId, "", false); });
        } else if (kind == STARTER_PACK) {
            pack.OnPurchase.Add(*this, &VNLIAPHelper::GiveStarterPackReward);
        } else if (kind == VIP_PACK) {
            // Not on the unlock: the VIP grant unlocks the pack itself, which would raise it again.
            pack.OnPurchase.Add(*this, [this] { IAP_VIPPack(); });
        } else if (kind == COLOR_SPECTRUM) {
            pack.OnPurchase.Add(*this, [this] { ColorSpectrumPurchased(); });
        }
    }
}

void VNLIAPHelper::OnCreate() {
    if (!KeepFirstInstance(instance, *this)) return;
    for (IAPPack& pack : Store_IAPPacks) pack._productID = Replace(pack._productID, "com.vornel.mq.", kPrefix);
    BindCatalogue();
    store_prices::Receive(*this);
    services::Purchasing().confirmationNeeded.Add(*this, [](const Purchases::Question& question) {
        purchase_dialogs::Confirm(question.product.id, question.product.price);
    });
}

void VNLIAPHelper::OnEnable() {
    if (instance == this && !storeDocumentLoaded) {
        storeDocumentLoaded = true;
        LoadStoreIAPsDiscountPriceData();
    }
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Add(*this, &VNLIAPHelper::OnRemoteConfigReady);
}

void VNLIAPHelper::OnDisable() {
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Remove(*this);
}

void VNLIAPHelper::OnStart() {
    if (instance != this) return;
    Start(&VNLIAPHelper::DeliverUndelivered);
}

// The catalogue ------------------------------------------------------------------------------------------------------

IAPPack* VNLIAPHelper::GetIAPPack(IAP_StorePacks pack) {
    for (IAPPack& entry : Store_IAPPacks) {
        if (entry.iap_StorePacks == pack) return &entry;
    }
    return nullptr;
}

std::string VNLIAPHelper::GetProductID(IAP_StorePacks pack) {
    const IAPPack* entry = GetIAPPack(pack);
    return entry ? entry->_productID : "";
}

const StoreIAPDiscountPriceData* VNLIAPHelper::GetIAPPackDiscountData(IAP_StorePacks pack) const {
    for (const StoreIAPDiscountPriceData& row : storeIAPsDiscountPriceData.iapsData) {
        if (row.iapStorePacks == pack) return &row;
    }
    return nullptr;
}

std::optional<std::string> VNLIAPHelper::GetIAPValueOfThisID(const std::string& productId) {
    if (Store_IAPPacks.empty()) return std::nullopt;
    for (const IAPPack& entry : Store_IAPPacks) {
        if (entry._productID == productId) return entry.IAPValue();
    }
    if (const CoinPack* coins = CoinPackOf(productId)) return coins->price.Get();
    if (productId == IAP_All_In_One) return AllInOne_Pack_IAP.Get();
    if (productId == IAP_Combo_MegaPack) return Combo_Pack_IAP.Get();
    if (productId == IAP_No_Ads) return NOADS.Get();
    return "";
}

std::string VNLIAPHelper::GiveMeTheIAPNamefromOfferID(const std::string& productId) const {
    if (const std::string fixed = AnalyticsNameOfIAPID(productId); !fixed.empty()) return fixed;
    for (const IAPPack& entry : Store_IAPPacks) {
        if (entry._productID == productId) return entry.Name();
    }
    return "";
}

void VNLIAPHelper::LoadStoreIAPsDiscountPriceData() {
    storeIAPsDiscountPriceData = originalStoreIAPsDiscountPriceData;
    OnRemoteConfigReady();
    if (VNLGameConstants::StoreIAPsDiscountPriceData.Get().empty()) SetStoreValues();
}

void VNLIAPHelper::OnRemoteConfigReady() {
    const std::string stored = VNLGameConstants::StoreIAPsDiscountPriceData;
    if (stored.empty()) return;
    try {
        storeIAPsDiscountPriceData.Init(stored);
    } catch (const std::exception& error) {
        LogError(std::string("The store price document is not used: ") + error.what());
        storeIAPsDiscountPriceData = originalStoreIAPsDiscountPriceData;
    }
    SetStoreValues();
}

void VNLIAPHelper::SetStoreValues() {
    for (const StoreIAPDiscountPriceData& row : storeIAPsDiscountPriceData.iapsData) {
        const CoinPack* coins = CoinPackOf(row.iapStorePacks);
        if (!coins) continue;
        if (IAPPack* entry = GetIAPPack(row.iapStorePacks)) entry->SetSingleRewards(IAPRewardOptions::COINS, row.value);
        coins->coins = row.value;
    }
    // An amount stored before such amounts were refused would sell the pack for nothing: the built-in one stands.
    for (const CoinPack& coins : kCoinPacks) {
        if (coins.coins >= 1) continue;
        LogError(Format("{0} gives {1} coins, less than one: it gives the built-in amount", coins.productId,
                        coins.coins.Get()));
        coins.coins.Delete();
    }
}

// Requests -----------------------------------------------------------------------------------------------------------

void VNLIAPHelper::Ask(const std::string& productId, bool isConsumable, const std::string& price,
                       const std::string& source, Request asked) {
    sourceOfIAP = source;
    request = std::move(asked);
    const Purchases::Kind kind = isConsumable ? Purchases::Kind::Consumable : Purchases::Kind::OneTime;
    services::Purchasing().Buy(productId, kind, price,
                               {*this, [this](Purchases::Outcome outcome, const Purchases::Receipt& receipt) {
                                    Answered(static_cast<int>(outcome), receipt.transaction, receipt.productId);
                                }});
}

void VNLIAPHelper::BuyCoinPack(const std::string& productId, const std::string& price, const std::string& source,
                               Granted granted) {
    normalIAPPurchasedAction = std::move(granted);
    Ask(productId, true, price, source, {.productId = productId});
}

void VNLIAPHelper::IAP_AllInOne(const std::string& source, Granted granted) {
    normalIAPPurchasedAction = std::move(granted);
    Ask(IAP_All_In_One, false, AllInOne_Pack_IAP, source, {.productId = IAP_All_In_One});
}

void VNLIAPHelper::IAP_Combo(const std::string& source, Granted granted) {
    normalIAPPurchasedAction = std::move(granted);
    Ask(IAP_Combo_MegaPack, false, Combo_Pack_IAP, source, {.productId = IAP_Combo_MegaPack});
}

void VNLIAPHelper::IAP_NoAds(const std::string& source, Granted granted) {
    normalIAPPurchasedAction = std::move(granted);
    Ask(IAP_No_Ads, false, NOADS, source, {.productId = IAP_No_Ads});
}

void VNLIAPHelper::BuyPack(const std::string& productId, const std::string& source, Granted granted) {
    if (productId == IAP_All_In_One) return IAP_AllInOne(source, std::move(granted));
    if (productId == IAP_Combo_MegaPack) return IAP_Combo(source, std::move(granted));
    if (productId == IAP_No_Ads) return IAP_NoAds(source, std::move(granted));
    if (const CoinPack* coins = CoinPackOf(productId))
        return BuyCoinPack(productId, coins->price, source, std::move(granted));
    normalIAPPurchasedAction = std::move(granted);
    const bool consumable =
        !isThisNonConsumableItem(productId) && productId != IAP_VIP_Pack &&
        !(GetIAPPack(IAP_StorePacks::COLOR_SPECTRUM) && productId == GetProductID(IAP_StorePacks::COLOR_SPECTRUM));
    Ask(productId, consumable, GetIAPValueOfThisID(productId).value_or(""), source, {.productId = productId});
}

void VNLIAPHelper::BuyProduct(const std::string& productId, bool isConsumable, const std::string& price,
                              const std::string& source, Finished finished) {
    normalIAPPurchasedAction = {};
    Ask(productId, isConsumable, price, source,
        {.productId = productId, .finished = std::move(finished), .requesterGrants = true});
}

void VNLIAPHelper::Answered(int outcome, const std::string& transaction, const std::string& productId) {
    const std::optional<Request> asked = std::exchange(request, std::nullopt);
    if (static_cast<Purchases::Outcome>(outcome) == Purchases::Outcome::Paid) {
        Deliver(transaction, productId, asked ? &*asked : nullptr);
        return;
    }
    // Nothing was granted: the callback of this request must not run for a later grant.
    normalIAPPurchasedAction = {};
    if (static_cast<Purchases::Outcome>(outcome) == Purchases::Outcome::Failed) purchase_dialogs::ShowFailure();
    if (asked) asked->finished(false);
}

// Delivery -----------------------------------------------------------------------------------------------------------

bool VNLIAPHelper::GrantPaid(const std::string& productId, const Request* asked) {
    // A requester that grants itself and has gone since it asked leaves the purchase to whoever can grant it.
    const bool requesterGrants = asked && asked->requesterGrants;
    if (requesterGrants && asked->finished) {
        asked->finished(true);
        RestoreIAPWithThisID(productId);
    } else if ((asked && !requesterGrants) || KnowsGrantOf(productId)) {
        Grant(productId);
    } else if (grantUnclaimed && grantUnclaimed(productId)) {
        RestoreIAPWithThisID(productId);
    } else {
        LogInfo("PURCHASES: nobody grants " + productId + " yet; it waits for the next start");
        return false;
    }
    return true;
}

bool VNLIAPHelper::Deliver(const std::string& transaction, const std::string& productId, const Request* asked) {
    if (std::vector<std::string> granted = kGrantedTransactions; !InList(granted, transaction)) {
        if (!GrantPaid(productId, asked)) return false;
        granted.push_back(transaction);
        kGrantedTransactions = granted;
        // The grant and its note are on the disk before the back end hears of the delivery.
        prefs::Flush();
    }
    services::Purchasing().Delivered(transaction);
    return true;
}

bool VNLIAPHelper::KnowsGrantOf(const std::string& productId) const {
    const auto isPack = [&](const IAPPack& pack) { return pack._productID == productId && !pack.rewards.empty(); };
    // The lists first: the look through every car's options is the dear part, and a full ledger asks it of each.
    return InList(coinsIAPList, productId) || InList(blueprintsIAPList, productId) || InList(keysIAPList, productId) ||
           productId == IAP_STARTER_Pack || productId == IAP_VIP_Pack || std::ranges::any_of(Store_IAPPacks, isPack) ||
           isThisNonConsumableItem(productId);
}

Routine VNLIAPHelper::DeliverUndelivered() {
    // The ledger is read off the main thread, as a long one would hold the start's frame up.
    co_await Until([] { return services::Purchasing().IsRead(); });
    const std::vector<Purchases::Receipt> waiting = services::Purchasing().Undelivered();
    if (!kRestored) {
        RestorePurchases();
        kRestored = true;
    }
    std::unordered_set<std::string> undelivered;
    for (const Purchases::Receipt& receipt : waiting) undelivered.insert(receipt.transaction);
    // A note of a transaction that the back end no longer holds as undelivered has done its work.
    std::vector<std::string> notes = kGrantedTransactions;
    if (std::erase_if(notes, [&](const std::string& note) { return !undelivered.contains(note); }) > 0)
        kGrantedTransactions = notes;
    if (waiting.empty()) co_return;
    LogInfo(Format("PURCHASES: delivering {0} purchases paid before the game last stopped", waiting.size()));
    for (size_t next = 0; next < waiting.size(); next += kDeliveriesAFrame) {
        if (next > 0) co_await NextFrame();
        DeliverShare(std::span(waiting).subspan(next, std::min(kDeliveriesAFrame, waiting.size() - next)));
    }
}

void VNLIAPHelper::DeliverShare(std::span<const Purchases::Receipt> share) {
    // Read again for each share: a purchase delivered in between has added its own note.
    std::vector<std::string> notes = kGrantedTransactions;
    std::unordered_set<std::string> granted(notes.begin(), notes.end());
    std::vector<std::string> delivered;
    const size_t noted = notes.size();
    for (const Purchases::Receipt& receipt : share) {
        if (!granted.contains(receipt.transaction)) {
            if (!GrantPaid(receipt.productId, nullptr)) continue;
            notes.push_back(receipt.transaction);
            granted.insert(receipt.transaction);
        }
        delivered.push_back(receipt.transaction);
    }
    if (notes.size() > noted) kGrantedTransactions = notes;
    if (delivered.empty()) return;
    // One write of the save holds every grant of the share with its note, and only then does the back end hear of
    // the deliveries, in one write of its ledger. Killed before the save is written, they all wait for the next start
    // as they did; killed after it, the notes keep each from being granted again while the ledger is marked.
    prefs::Flush();
    services::Purchasing().Delivered(delivered);
}

void VNLIAPHelper::Grant(const std::string& productId) {
    if (const CoinPack* coins = CoinPackOf(productId)) {
        (this->*coins->resultHandler)(productId);
    } else if (productId == IAP_All_In_One) {
        IAP_All_In_OnePurchaseNonConsumableProductResult(productId);
    } else if (productId == IAP_Combo_MegaPack) {
        IAP_Combo_MegaPackPurchaseNonConsumableProductResult(productId);
    } else if (productId == IAP_No_Ads) {
        IAP_No_AdsPurchaseNonConsumableProductResult(productId);
    } else if (InList(coinsIAPList, productId) || InList(blueprintsIAPList, productId) ||
               InList(keysIAPList, productId) || productId == IAP_STARTER_Pack) {
        RestoreIAPWithThisIDForConsumable(productId);
        RunWaitingCallback(productId);
    } else {
        // The spectrum, the VIP pack and the offers are granted by their entries' bindings; cars and options below.
        for (IAPPack& pack : Store_IAPPacks) {
            if (pack._productID == productId && productId != IAP_ColorSpectrum) pack.IsPurchased(true);
        }
        RunWaitingCallback(productId);
    }
    RestoreIAPWithThisID(productId);
}

void VNLIAPHelper::RunWaitingCallback(const std::string& productId) {
    const Granted waiting = std::exchange(normalIAPPurchasedAction, {});
    waiting(productId);
}

void VNLIAPHelper::RestorePurchases() {
    for (const std::string& productId : services::Purchasing().Owned()) RestoreIAPWithThisID(productId);
}

// Grants -------------------------------------------------------------------------------------------------------------

void VNLIAPHelper::ReportBuy(const std::string& packName, const std::string& price, const std::string& productId,
                             const std::string& positionKey, bool isCoinGrant) {
    fb_bought_iap += 1;
    VNLFirebaseHelper::UserProperty("bought_iap", std::to_string(fb_bought_iap.Get()));
    VNLFirebaseHelper::UserProperty("intent_iap", "1");
    AnalyticsEvent event("iap_buy");
    event.Add("iap_name", packName)
        .Add("session", SessionCounter.Get())
        .Add("days_since_install", DateMaster::DayNumber());
    if (isCoinGrant) {
        event.DetailedMode().ChapterInfo();
    } else if (productId == IAP_No_Ads) {
        event.Mode().ChapterInfo();
    } else {
        event.Mode().Add("level", lastPlayedLevelInt());
    }
    event.Add("gameplays", GamePlayCounter.Get()).Add("source", sourceOfIAP).Add("iap_price", price);
    if (!positionKey.empty()) event.Add("position_no", prefs::GetInt(positionKey) + 1);
    event.Add("product_id", productId).Send();
}

void VNLIAPHelper::GiveCoins(int coinsToGive, const std::string& offerIAPIDPara, const std::string& IAPValuePara,
                             bool events) {
    if (events) {
        ReportBuy(GiveMeTheIAPNamefromOfferID(offerIAPIDPara), IAPValuePara, offerIAPIDPara, "", true);
    } else {
        fb_bought_iap += 1;
    }
    AddBoughtCoins(coinsToGive);
    NoAdsPurchased = true;  // Every coin purchase also removes the ads.
    Refresh();
    RunWaitingCallback(offerIAPIDPara);
}

void VNLIAPHelper::GiveCoins(const std::string& offerIAPIDPara) {
    if (!InList(coinsIAPList, offerIAPIDPara)) return;
    if (const CoinPack* coins = CoinPackOf(offerIAPIDPara))
        return GiveCoins(coins->coins, offerIAPIDPara, coins->price, false);
    for (IAPPack& pack : Store_IAPPacks) {
        if (pack._productID == offerIAPIDPara) pack.IsPurchased(true);
    }
}

void VNLIAPHelper::GiveBlueprints(int amounttoGive) {
    TotalBlueprintsBought += amounttoGive;
    ScoreManager::UpdateBluePrintBalance(amounttoGive, ConsumableChangeType::Bought);
}

void VNLIAPHelper::GiveKeys(int amounttoGive) {
    TotalKeysBought += amounttoGive;
    ScoreManager::UpdateKeysBalance(amounttoGive, ConsumableChangeType::Bought);
}

void VNLIAPHelper::GiveStarterPackReward(int) {
    for (const IAPPack& pack : Store_IAPPacks) {
        if (pack._productID != IAP_STARTER_Pack) continue;
        for (const IAPPack::IAPReward& reward : pack.rewards) {
            switch (reward.rewardOption) {
                case IAPRewardOptions::KEY: GiveKeys(reward.rewardValue); break;
                case IAPRewardOptions::BLUEPRINT: GiveBlueprints(reward.rewardValue); break;
                case IAPRewardOptions::COINS: AddBoughtCoins(reward.rewardValue); break;
                case IAPRewardOptions::CARS: break;
            }
        }
    }
}

void VNLIAPHelper::IAP_PACKPurchaseConsumableProductResult(int number, const std::string& productId) {
    if (number < 1 || number > std::ssize(kCoinPacks)) return;
    const CoinPack& coins = kCoinPacks[number - 1];
    if (productId != coins.productId) return;
    if (coins.pack == IAP_StorePacks::IAP_PACK_3) BestBuyPurchased = true;  // The third pack is the best buy.
    GiveCoins(coins.coins, productId, coins.price, true);
}

void VNLIAPHelper::UnlockEveryCar(bool withCustomisation) {
    const std::vector<CarRecord>* cars = Cars();
    if (!cars) return;
    for (const CarRecord& car : *cars) {
        MarkCarUnlocked(*car);
        UnlockCar(car->_CarName);
        if (withCustomisation) UnlockAllCarCustomisationOption(car->_CarName);
    }
}

void VNLIAPHelper::IAP_All_In_OnePurchaseNonConsumableProductResult(const std::string& productId) {
    if (productId != IAP_All_In_One) return;
    VNLAdHelper::DestroyBannerAd();
    ComboPurchased = true;
    NoAdsPurchased = true;
    AllInOnePurchased = true;
    AllInOnePurchasedVersion = ApplicationVersion;
    SetAllCategoryFlags();
    const std::string mode = GetTheCurrentModeStringForFirebaseEvents();
    const std::pair<bool, const char*> chapters[] = {
        {NightUnlocked, "night_driving"}, {ChallengesUnlocked, "challenges"}, {FreeDriveUnlocked, "free_drive"}};
    for (const auto& [unlocked, word] : chapters) {
        if (unlocked) continue;
        AnalyticsEvent("chapter_unlock")
            .Add("content_name", mode)
            .Add("level", lastPlayedLevelInt())
            .Add("chapter_unlocked", word)
            .Add("source", "chapter_select_screen")
            .Add("type", "iap")
            .Send();
        VNLFirebaseEventsManager::UnlockItemFirebaseEvent({.item_type = "chapter",
                                                           .source = "chapter_select_screen",
                                                           .item_name = word,
                                                           .type = "iap",
                                                           .count = AllInOne_Pack_IAP.Get(),
                                                           .iap = productId});
    }
    NightUnlocked = true;
    ChallengesUnlocked = true;
    FreeDriveUnlocked = true;
    MissionSystem::MissionEventTracker::ChapterUnlock(curMode);
    UnlockEveryCar(false);
    RestartGarage();
    ReportBuy("all_car+no_ads+chapters", AllInOne_Pack_IAP, productId, "allinone", false);
    ResetUpsellButtons();
    Refresh();
    RunWaitingCallback(productId);
}

void VNLIAPHelper::IAP_Combo_MegaPackPurchaseNonConsumableProductResult(const std::string& productId) {
    if (productId != IAP_Combo_MegaPack) return;
    VNLAdHelper::DestroyBannerAd();
    ComboPurchased = true;
    ComboPurchasedVersion = ApplicationVersion;
    SetAllCategoryFlags();
    UnlockEveryCar(false);
    RestartGarage();
    ReportBuy("all_car+no_ads", Combo_Pack_IAP, productId, "mustHave", false);
    NoAdsPurchased = true;
    ResetUpsellButtons();
    Refresh();
    RunWaitingCallback(productId);
}

void VNLIAPHelper::IAP_No_AdsPurchaseNonConsumableProductResult(const std::string& productId) {
    if (productId != IAP_No_Ads) return;
    VNLAdHelper::DestroyBannerAd();
    NoAdsPurchased = true;
    ReportBuy("essential", NOADS, productId, "essential", false);
    Refresh();
    RunWaitingCallback(productId);
}

void VNLIAPHelper::IAP_VIPPack() {
    if (IAPPack* vip = GetIAPPack(IAP_StorePacks::VIP_PACK)) {
        vip->_isUnlocked(true);
    } else {
        LogError("VNLADHELPER IAP_VIPPack did not call because iap_StorePacks don't have the vip pack");
    }
    ColorSpectrumPurchased();
    VNLAdHelper::DestroyBannerAd();
    ComboPurchased = true;
    NoAdsPurchased = true;
    SetAllCategoryFlags();
    UnlockEveryCar(true);
}

void VNLIAPHelper::ColorSpectrumPurchased() {
    IAPPack* spectrum = GetIAPPack(IAP_StorePacks::COLOR_SPECTRUM);
    if (!spectrum) {
        return LogError(
            "VNLADHELPER ColorSpectrumPurchased did not call because iap_StorePacks don't have the color "
            "spectrum data in that");
    }
    spectrum->_isUnlocked(true);
    CarsStore::colorSpectrumPurchased();
}

void VNLIAPHelper::RestoreIAPWithThisID(const std::string& productId) {
    if (const std::vector<CarRecord>* cars = Cars()) {
        for (const CarRecord& car : *cars) {
            if (car->_IAP_id() == productId) {
                MarkCarUnlocked(*car);
                UnlockCar(car->_CarName);
                RestartGarage();
                break;
            }
            if (const std::optional<SoldOption> option = OptionSoldAs(*car, productId)) {
                prefs::SetBool(BoughtByPackKey(car->_CarName, *option), true);
                UnlockCustomisationOption(car->_CarName, option->number, option->kind, option->finish);
                break;
            }
        }
    }
    const auto unlockEvery = [](bool withCustomisation) {
        if (const std::vector<CarRecord>* cars = Cars()) {
            for (const CarRecord& car : *cars) {
                MarkCarUnlocked(*car);
                if (withCustomisation) UnlockAllCarCustomisationOption(car->_CarName);
            }
        }
    };
    if (productId == IAP_No_Ads) {
        NoAdsPurchased = true;
        VNLAdHelper::DestroyBannerAd();
    }
    if (productId == IAP_Combo_MegaPack || productId == IAP_All_In_One || productId == IAP_VIP_Pack) {
        unlockEvery(productId == IAP_VIP_Pack);
        ComboPurchased = true;
        NoAdsPurchased = true;
        SetAllCategoryFlags();
        VNLAdHelper::DestroyBannerAd();
    }
    if (productId == IAP_All_In_One) {
        NightUnlocked = true;
        ChallengesUnlocked = true;
        FreeDriveUnlocked = true;
        AllInOnePurchased = true;
    }
    if (productId == IAP_VIP_Pack) {
        ColorSpectrumPurchased();
        if (IAPPack* vip = GetIAPPack(IAP_StorePacks::VIP_PACK)) {
            vip->_isUnlocked(true);
        } else {
            LogError("VNLADHELPER IAP_VIPPack did not call because iap_StorePacks don't have the vip pack");
        }
    }
    const auto unlockNamed = [](std::initializer_list<const char*> names) {
        if (!CarDynamicData::carDynamicData) return;
        for (const CarRecord& car : *Cars()) {
            if (std::ranges::find(names, car->_CarName) != names.end()) MarkCarUnlocked(*car);
        }
    };
    if (productId == IAP_Pack_Of_4_Cars) {
        VNLAdHelper::DestroyBannerAd();
        Deal1Purchased = true;
        unlockNamed({"Minibird_Bus", "Topsy_Turvy_Bus", "Monster_Bus"});
    }
    if (productId == IAP_SUV_Pack_old) {
        VNLAdHelper::DestroyBannerAd();
        SUV_DealPurchased = true;
        // The catalogue holds three of these four; the deals screen shows and counts those three, so the player gets
        // what it showed. The fourth name stays for a catalogue that brings that car.
        unlockNamed({"Jeep_Compass", "GMC_Yukov", "Raptor", "Gaz_Tiger"});
    }
    if (productId == IAP_ColorSpectrum) {
        if (const std::vector<CarRecord>* cars = Cars()) {
            for (const CarRecord& car : *cars) UnlockCarColorSpectrum(car->_CarName);
        }
        if (IAPPack* spectrum = GetIAPPack(IAP_StorePacks::COLOR_SPECTRUM)) spectrum->_isUnlocked(true);
        CarsStore::colorSpectrumUnlocked();
    }
    for (const CategoryPack& pack : kCategoryPacks) {
        if (productId != pack.productId) continue;
        pack.flag = true;
        BuyCarCategory(pack.category);
        break;
    }
    ResetUpsellButtons();
    Refresh();
    if (productId == IAP_Combo_MegaPack || productId == IAP_All_In_One) RestartGarage();
    onProductPurchased(productId);
}

void VNLIAPHelper::RestoreIAPWithThisIDForConsumable(const std::string& productId) {
    if (InList(coinsIAPList, productId)) return GiveCoins(productId);
    if (InList(blueprintsIAPList, productId) || InList(keysIAPList, productId)) {
        for (IAPPack& pack : Store_IAPPacks) {
            if (pack._productID == productId) pack.IsPurchased(true);
        }
        return;
    }
    if (productId == IAP_STARTER_Pack) GiveStarterPackReward(0);
}

void VNLIAPHelper::UnlockCustomisationOption(const std::string& carName, int number, CustomiseOptions option,
                                             CarPaintFinish::Type finishType) {
    const std::string key = option == CustomiseOptions::COLORS
                                ? carName + "_colorUnlocked_" + EnumName(finishType) + std::to_string(number)
                                : carName + "_" + EnumName(option) + "_" + std::to_string(number);
    prefs::SetBool(key, true);
    prefs::Save();
}

void VNLIAPHelper::BuyCarCategory(VehicleCategory carCategory) {
    NoAdsPurchased = true;
    VNLAdHelper::DestroyBannerAd();
    const std::vector<CarRecord>* cars = Cars();
    if (!cars) return;
    for (const CarRecord& car : *cars) {
        // A record that cannot be handled ends the round; the rest of the category stays as it is.
        if (!car) return LogError("BuyCarCategory: the car list holds an empty record");
        try {
            if (car->_CarCategory == carCategory) MarkCarUnlocked(*car);
        } catch (const std::exception& error) {
            return LogError(std::string("BuyCarCategory: ") + error.what());
        }
    }
}

void VNLIAPHelper::Refresh() {
    if (Store::instance) Store::instance->UpdateTextAfterLocalization();
}

// Entitlements -------------------------------------------------------------------------------------------------------

bool VNLIAPHelper::IsPurchasedStore(IAP_StorePacks pack) {
    if (const IAPPack* entry = GetIAPPack(pack)) return entry->IsPurchased();
    LogError("VNLADHELPER IsPurchasedStore did not call because iap_StorePacks don't have IAP_StorePacksPara: " +
             EnumName(pack));
    return false;
}

bool VNLIAPHelper::isThisNonConsumableItem(const std::string& productId) const {
    if (InList(restorableIAPList, productId)) return true;
    const std::vector<CarRecord>* cars = Cars();
    if (!cars || cars->empty()) return false;
    return std::ranges::any_of(
        *cars, [&](const CarRecord& car) { return car->_IAP_id() == productId || OptionSoldAs(*car, productId); });
}

bool VNLIAPHelper::isNonConsumablePurchased(const std::string& productId) {
    if (productId == IAP_All_In_One) return AllInOnePurchased;
    if (productId == IAP_Combo_MegaPack) return ComboPurchased;
    if (productId == IAP_No_Ads) return NoAdsPurchased;
    for (const CategoryPack& pack : kCategoryPacks) {
        if (productId == pack.productId) return pack.flag;
    }
    if (productId == IAP_ColorSpectrum) return IsPurchasedStore(IAP_StorePacks::COLOR_SPECTRUM);
    const std::vector<CarRecord>* cars = Cars();
    if (!cars) return false;
    for (const CarRecord& car : *cars) {
        if (car->_IAP_id() == productId) return prefs::GetBool(KEY_ISCARUNLOCKED + car->_CarName);
        if (const std::optional<SoldOption> option = OptionSoldAs(*car, productId))
            return prefs::GetBool(BoughtByPackKey(car->_CarName, *option));
    }
    return false;
}
