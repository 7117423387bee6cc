/*
 * Sells the store's products and turns paid purchases into what the player gets. A request goes
 * through `Ask` to the purchase back end, and the answer comes to `Answered`. A paid one is handed
 * to the delivery with `GrantPaid`, which chooses between the requester, this class and an outside
 * handler. `Grant` gives the rewards and ends in `RestoreIAPWithThisID`, which sets lasting
 * ownership and also serves restored purchases. The waiting request and the waiting callback are
 * single slots, emptied as they are used. Purchases left over from an earlier run take the same
 * path at the start, without a requester.
 */
#include "game/store/vnl_iap_helper.h"

#include <algorithm>
#include <span>

#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/date_master.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/links/store_link.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/lasting.h"
#include "game/core/score_manager.h"
#include "game/store/iap_catalogue.h"
#include "game/store/iap_grants.h"
#include "game/store/purchase_delivery.h"
#include "game/store/purchase_dialogs.h"
#include "game/store/store.h"
#include "game/store/store_names.h"
#include "game/store/store_prices.h"
#include "services/backends/purchases.h"
#include "services/services.h"

using namespace VNLGameConstants;
using Purchases = services::Purchases;

namespace {

const std::string kPrefix = IAP_Prefix;

}  // namespace

using iap_catalogue::CoinPackOf;
using iap_catalogue::InList;

VNLIAPHelper::VNLIAPHelper() {
    restorableIAPList = iap_catalogue::RestorableIds();
    coinsIAPList = iap_catalogue::CoinIds();
    blueprintsIAPList = iap_catalogue::BlueprintIds();
    keysIAPList = iap_catalogue::KeyIds();
    // Kept aside unchanged, because `OnRemoteConfigReady` goes back to it when a stored document
    // cannot be read.
    originalStoreIAPsDiscountPriceData = BuiltInStorePrices();
    AddCatalogue();
}

void VNLIAPHelper::AddCatalogue() {
    iap_catalogue::AddBuiltInPacks(Store_IAPPacks);
}

// Ties the purchase of a pack to the method that grants it. Packs of other kinds get no handler
// here; the fixed coin packs, for one, are paid out by `Grant` from their stored amounts.
void VNLIAPHelper::BindCatalogue() {
    using enum IAP_StorePacks;
    for (IAPPack& pack : Store_IAPPacks) {
        const IAP_StorePacks kind = pack.iap_StorePacks;
        // Relies on the enum keeping the three blueprint packs next to each other and in order, as
        // the next test does for the keys.
        if (kind >= BLUEPRINT_PACK_1 && kind <= BLUEPRINT_PACK_3) {
            pack.OnPurchase.Add(*this, &VNLIAPHelper::GiveBlueprints);
        } else if (kind >= KEY_PACK_1 && kind <= KEY_PACK_3) {
            pack.OnPurchase.Add(*this, &VNLIAPHelper::GiveKeys);
        } else if (kind == SPECIAL_OFFER_4 || kind == SPECIAL_OFFER_5) {
            // Copied into the handler, so that it holds no reference into the catalogue. It is
            // also the reason why the ids must have their final form before the binding.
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

// An instance that is not kept returns before it binds anything, so only the kept one grants packs
// and answers the back end's questions.
void VNLIAPHelper::OnCreate() {
    if (!KeepFirstInstance(instance, *this)) return;
    // Comes before the two calls below: the binding copies ids into handlers, and the prices are
    // looked up by id. An id without the replaced prefix stays as it is.
    for (IAPPack& pack : Store_IAPPacks) pack._productID = Replace(pack._productID, "com.vornel.mq.", kPrefix);
    BindCatalogue();
    store_prices::Receive(*this);
    services::Purchasing().confirmationNeeded.Add(*this, [](const Purchases::Question& question) {
        purchase_dialogs::Confirm(question.product.id, question.product.price);
    });
}

void VNLIAPHelper::OnEnable() {
    // The flag keeps a second enabling from loading the document again. The listener below is
    // added on each enabling, as `OnDisable` takes it off.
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
    // Two instances would each work through the same list of undelivered purchases.
    if (instance != this) return;
    Start(&VNLIAPHelper::DeliverUndelivered);
}

// The catalogue ------------------------------------------------------------------------------------------------------

IAPPack* VNLIAPHelper::GetIAPPack(IAP_StorePacks pack) {
    // The first entry of that kind wins, and null means that the catalogue has none. The pointer
    // leads into the list, so do not keep it across a change of the list.
    for (IAPPack& entry : Store_IAPPacks) {
        if (entry.iap_StorePacks == pack) return &entry;
    }
    return nullptr;
}

std::string VNLIAPHelper::GetProductID(IAP_StorePacks pack) {
    const IAPPack* entry = GetIAPPack(pack);
    return entry ? entry->_productID : "";
}

// Null where the document has no row for the pack. The row belongs to the current document, so the
// pointer must not outlive the loading of another.
const StoreIAPDiscountPriceData* VNLIAPHelper::GetIAPPackDiscountData(IAP_StorePacks pack) const {
    for (const StoreIAPDiscountPriceData& row : storeIAPsDiscountPriceData.iapsData) {
        if (row.iapStorePacks == pack) return &row;
    }
    return nullptr;
}

// Tells two cases apart: no value while the catalogue is empty, and an empty text for an id that
// nothing here knows. An entry's own price comes first; the stored texts step in only for an id
// without an entry.
std::optional<std::string> VNLIAPHelper::GetIAPValueOfThisID(const std::string& productId) {
    if (Store_IAPPacks.empty()) return std::nullopt;
    for (const IAPPack& entry : Store_IAPPacks) {
        if (entry._productID == productId) return entry.IAPValue();
    }
    if (const iap_catalogue::CoinPack* coins = CoinPackOf(productId)) return coins->price.Get();
    if (productId == IAP_All_In_One) return AllInOne_Pack_IAP.Get();
    if (productId == IAP_Combo_MegaPack) return Combo_Pack_IAP.Get();
    if (productId == IAP_No_Ads) return NOADS.Get();
    return "";
}

// The fixed analytics names go before the catalogue's, so a pack that has both is reported under
// the fixed one.
std::string VNLIAPHelper::GiveMeTheIAPNamefromOfferID(const std::string& productId) const {
    if (const std::string fixed = AnalyticsNameOfIAPID(productId); !fixed.empty()) return fixed;
    for (const IAPPack& entry : Store_IAPPacks) {
        if (entry._productID == productId) return entry.Name();
    }
    return "";
}

void VNLIAPHelper::LoadStoreIAPsDiscountPriceData() {
    // Starts from the built-in rows, so that they hold when there is no stored document.
    storeIAPsDiscountPriceData = originalStoreIAPsDiscountPriceData;
    OnRemoteConfigReady();
    // `OnRemoteConfigReady` returns early without a document and applies nothing, so the built-in
    // amounts are applied here. With a document it has already done so.
    if (VNLGameConstants::StoreIAPsDiscountPriceData.Get().empty()) SetStoreValues();
}

// Runs at loading and again after each remote fetch, so it must cope with amounts that are already
// applied.
void VNLIAPHelper::OnRemoteConfigReady() {
    const std::string stored = VNLGameConstants::StoreIAPsDiscountPriceData;
    if (stored.empty()) return;
    try {
        storeIAPsDiscountPriceData.Init(stored);
    } catch (const std::exception& error) {
        LogError(std::string("The store price document is not used: ") + error.what());
        // Reading may have stopped halfway, so the whole built-in document is put back rather than
        // a mix of both.
        storeIAPsDiscountPriceData = originalStoreIAPsDiscountPriceData;
    }
    // Reached after a failure too, which brings the amounts back in line with the built-in rows.
    SetStoreValues();
}

void VNLIAPHelper::SetStoreValues() {
    for (const StoreIAPDiscountPriceData& row : storeIAPsDiscountPriceData.iapsData) {
        const iap_catalogue::CoinPack* coins = CoinPackOf(row.iapStorePacks);
        if (!coins) continue;
        // The amount goes to two places that have to agree: the reward in the catalogue's entry
        // and the stored amount below, which is the one `GiveCoins` pays out. Rows that are no
        // coin pack were skipped above.
        if (IAPPack* entry = GetIAPPack(row.iapStorePacks)) entry->SetSingleRewards(IAPRewardOptions::COINS, row.value);
        coins->coins = row.value;
    }
    // An amount stored before such amounts were refused would sell the pack for nothing: the built-in one stands.
    for (const iap_catalogue::CoinPack& coins : iap_catalogue::CoinPacks()) {
        // One coin is the least that is accepted; 0 and negative amounts are dropped.
        if (coins.coins >= 1) continue;
        LogError(Format("{0} gives {1} coins, less than one: it gives the built-in amount", coins.productId,
                        coins.coins.Get()));
        coins.coins.Delete();
    }
}

// Requests -----------------------------------------------------------------------------------------------------------

void VNLIAPHelper::Ask(const std::string& productId, bool isConsumable, const std::string& price,
                       const std::string& source, Request asked) {
    // Source and request are in place before `Buy`, so that even an answer given within the call
    // finds them. There is one slot, so a new request takes the place of one still waiting.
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
    // Kept here until the grant, where `RunWaitingCallback` calls it. The request itself carries
    // no `finished`, which tells `GrantPaid` that this class does the granting.
    normalIAPPurchasedAction = std::move(granted);
    Ask(productId, true, price, source, {.productId = productId});
}

void VNLIAPHelper::IAP_AllInOne(const std::string& source, Granted granted) {
    normalIAPPurchasedAction = std::move(granted);
    // False asks for a one-time product, which the player keeps, unlike the coin packs.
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

// Products with a method of their own are sent there first, so that they are asked for with their
// stored price. What is left takes its price from the catalogue.
void VNLIAPHelper::BuyPack(const std::string& productId, const std::string& source, Granted granted) {
    if (productId == IAP_All_In_One) return IAP_AllInOne(source, std::move(granted));
    if (productId == IAP_Combo_MegaPack) return IAP_Combo(source, std::move(granted));
    if (productId == IAP_No_Ads) return IAP_NoAds(source, std::move(granted));
    if (const iap_catalogue::CoinPack* coins = CoinPackOf(productId))
        return BuyCoinPack(productId, coins->price, source, std::move(granted));
    normalIAPPurchasedAction = std::move(granted);
    // What is not known to be kept is sold as consumable. The spectrum's entry is tested before
    // its id, because `GetProductID` answers an absent pack with an empty text, which would equal
    // an empty id.
    const bool consumable =
        !isThisNonConsumableItem(productId) && productId != IAP_VIP_Pack &&
        !(GetIAPPack(IAP_StorePacks::COLOR_SPECTRUM) && productId == GetProductID(IAP_StorePacks::COLOR_SPECTRUM));
    // An unknown price is passed on as an empty text; it does not stop the request.
    Ask(productId, consumable, GetIAPValueOfThisID(productId).value_or(""), source, {.productId = productId});
}

void VNLIAPHelper::BuyProduct(const std::string& productId, bool isConsumable, const std::string& price,
                              const std::string& source, Finished finished) {
    // This requester grants by itself through `finished`, so a callback from an earlier request
    // must not run with this purchase.
    normalIAPPurchasedAction = {};
    Ask(productId, isConsumable, price, source,
        {.productId = productId, .finished = std::move(finished), .requesterGrants = true});
}

void VNLIAPHelper::Answered(int outcome, const std::string& transaction, const std::string& productId) {
    // Taken out of the slot first, so that a callback below can start a new purchase without its
    // request being mistaken for this one or wiped afterwards.
    const std::optional<Request> asked = std::exchange(request, std::nullopt);
    if (static_cast<Purchases::Outcome>(outcome) == Purchases::Outcome::Paid) {
        // Null when no request was waiting; the paid product is delivered all the same. The
        // pointer and the lambda refer to locals of this call, so the grant has to run before
        // `Deliver` returns.
        const Request* requested = asked ? &*asked : nullptr;
        purchase_delivery::Deliver(transaction, productId,
                                   [&](const std::string& paid) { return GrantPaid(paid, requested); });
        return;
    }
    // Nothing was granted: the callback of this request must not run for a later grant.
    normalIAPPurchasedAction = {};
    // Only a failure brings up the dialog, while the requester hears of each outcome other than a
    // payment.
    if (static_cast<Purchases::Outcome>(outcome) == Purchases::Outcome::Failed) purchase_dialogs::ShowFailure();
    // Requests from `BuyCoinPack` and the like set no `finished`, so its type has to allow a call
    // while empty.
    if (asked) asked->finished(false);
}

// Delivery -----------------------------------------------------------------------------------------------------------

bool VNLIAPHelper::GrantPaid(const std::string& productId, const Request* asked) {
    // A requester that grants itself and has gone since it asked leaves the purchase to whoever can grant it.
    const bool requesterGrants = asked && asked->requesterGrants;
    // The requester gives its product first, and then the restore records the ownership and tells
    // the listeners.
    if (requesterGrants && asked->finished) {
        asked->finished(true);
        RestoreIAPWithThisID(productId);
    } else if ((asked && !requesterGrants) || KnowsGrantOf(productId)) {
        // Reached for a request of this class's own, and for a known product whose requester is
        // gone or was never there, as after a restart.
        Grant(productId);
    } else if (grantUnclaimed && grantUnclaimed(productId)) {
        // The outside handler answers true when it has taken the product on, and only then is the
        // ownership recorded.
        RestoreIAPWithThisID(productId);
    } else {
        LogInfo("PURCHASES: nobody grants " + productId + " yet; it waits for the next start");
        // False tells the delivery that nothing was given, so the purchase must not count as
        // delivered.
        return false;
    }
    return true;
}

bool VNLIAPHelper::KnowsGrantOf(const std::string& productId) const {
    // An entry without rewards does not count as a known grant by itself; such a product has to be
    // recognised by one of the other tests.
    const auto isPack = [&](const IAPPack& pack) { return pack._productID == productId && !pack.rewards.empty(); };
    // The lists first: the look through every car's options is the dear part, and a full ledger asks it of each.
    return InList(coinsIAPList, productId) || InList(blueprintsIAPList, productId) || InList(keysIAPList, productId) ||
           productId == IAP_STARTER_Pack || productId == IAP_VIP_Pack || std::ranges::any_of(Store_IAPPacks, isPack) ||
           isThisNonConsumableItem(productId);
}

Routine VNLIAPHelper::DeliverUndelivered() {
    // The ledger is read off the main thread, as a long one would hold the start's frame up.
    co_await Until([] { return services::Purchasing().IsRead(); });
    // Held by value, so the list stays the same while frames pass and deliveries go on.
    const std::vector<Purchases::Receipt> waiting = services::Purchasing().Undelivered();
    // Marked only after the restore, so a stop in between repeats the restore at the next start
    // instead of losing it.
    if (!purchase_delivery::Restored()) {
        RestorePurchases();
        purchase_delivery::MarkRestored();
    }
    // Stands before the test for an empty list, so it also runs when nothing is waiting.
    purchase_delivery::ForgetDelivered(waiting);
    if (waiting.empty()) co_return;
    LogInfo(Format("PURCHASES: delivering {0} purchases paid before the game last stopped", waiting.size()));
    constexpr size_t kShare = purchase_delivery::kDeliveriesAFrame;
    // Spreads the work over frames, the first share without a wait. If a share were 4 and 10
    // purchases waited, the slices would start at 0, 4 and 8, and the last would hold min(4, 2) =
    // 2.
    for (size_t next = 0; next < waiting.size(); next += kShare) {
        if (next > 0) co_await NextFrame();
        // A null request, since whoever asked is not known after a restart. `GrantPaid` then goes
        // by the product id alone.
        purchase_delivery::DeliverShare(std::span(waiting).subspan(next, std::min(kShare, waiting.size() - next)),
                                        [this](const std::string& paid) { return GrantPaid(paid, nullptr); });
    }
}

// Gives the rewards in the branch that fits the id, runs the waiting callback and, whichever
// branch was taken, sets the lasting ownership at the end. The fixed coin packs are tested before
// the coin list, so they take the way that reports the purchase.
void VNLIAPHelper::Grant(const std::string& productId) {
    if (const iap_catalogue::CoinPack* coins = CoinPackOf(productId)) {
        IAP_PACKPurchaseConsumableProductResult(coins->number, productId);
    } else if (productId == IAP_All_In_One) {
        IAP_All_In_OnePurchaseNonConsumableProductResult(productId);
    } else if (productId == IAP_Combo_MegaPack) {
        IAP_Combo_MegaPackPurchaseNonConsumableProductResult(productId);
    } else if (productId == IAP_No_Ads) {
        IAP_No_AdsPurchaseNonConsumableProductResult(productId);
    } else if (InList(coinsIAPList, productId) || InList(blueprintsIAPList, productId) ||
               InList(keysIAPList, productId) || productId == IAP_STARTER_Pack) {
        RestoreIAPWithThisIDForConsumable(productId);
        // A coin product has run its callback in `GiveCoins` by now; the slot is then empty, so it
        // is not called twice.
        RunWaitingCallback(productId);
    } else {
        // The spectrum, the VIP pack and the offers are granted by their entries' bindings; cars and options below.
        for (IAPPack& pack : Store_IAPPacks) {
            // Marking the entry as purchased sets off the handler from `BindCatalogue`. The id
            // `IAP_ColorSpectrum` is left out because `RestoreIAPWithThisID` below does its
            // unlocking.
            if (pack._productID == productId && productId != IAP_ColorSpectrum) pack.IsPurchased(true);
        }
        RunWaitingCallback(productId);
    }
    RestoreIAPWithThisID(productId);
}

// The slot is emptied before the call, so a callback runs once at most and may itself start a
// purchase that fills the slot again. Without a waiting callback an empty one is called, which its
// type has to allow.
void VNLIAPHelper::RunWaitingCallback(const std::string& productId) {
    const Granted waiting = std::exchange(normalIAPPurchasedAction, {});
    waiting(productId);
}

// Owned products get their lasting state back without the purchase event and without the waiting
// callback.
void VNLIAPHelper::RestorePurchases() {
    for (const std::string& productId : services::Purchasing().Owned()) RestoreIAPWithThisID(productId);
}

// Grants -------------------------------------------------------------------------------------------------------------

void VNLIAPHelper::ReportBuy(const std::string& packName, const std::string& price, const std::string& productId,
                             const std::string& positionKey, bool isCoinGrant) {
    // Counted before the user property is sent, so that the property includes this purchase.
    fb_bought_iap += 1;
    VNLFirebaseHelper::UserProperty("bought_iap", std::to_string(fb_bought_iap.Get()));
    VNLFirebaseHelper::UserProperty("intent_iap", "1");
    AnalyticsEvent event("iap_buy");
    event.Add("iap_name", packName)
        .Add("session", SessionCounter.Get())
        .Add("days_since_install", DateMaster::DayNumber());
    // The event describes the mode in one of three ways: coins with the detailed mode and the
    // chapter, the ad removal with the mode and the chapter, the other packs with the mode and the
    // last level.
    if (isCoinGrant) {
        event.DetailedMode().ChapterInfo();
    } else if (productId == IAP_No_Ads) {
        event.Mode().ChapterInfo();
    } else {
        event.Mode().Add("level", lastPlayedLevelInt());
    }
    event.Add("gameplays", GamePlayCounter.Get()).Add("source", sourceOfIAP).Add("iap_price", price);
    // The stored position counts from 0 and the event from 1, so a stored 2 is sent as 3. An empty
    // key leaves the field out.
    if (!positionKey.empty()) event.Add("position_no", prefs::GetInt(positionKey) + 1);
    event.Add("product_id", productId).Send();
}

void VNLIAPHelper::GiveCoins(int coinsToGive, const std::string& offerIAPIDPara, const std::string& IAPValuePara,
                             bool events) {
    if (events) {
        ReportBuy(GiveMeTheIAPNamefromOfferID(offerIAPIDPara), IAPValuePara, offerIAPIDPara, "", true);
    } else {
        // A silent grant still counts as a purchase but sends neither the user properties nor the
        // event.
        fb_bought_iap += 1;
    }
    iap_grants::AddBoughtCoins(coinsToGive);
    NoAdsPurchased = true;  // Every coin purchase also removes the ads.
    Refresh();
    // Comes last, so the callback finds the coins added and the store's texts refreshed.
    RunWaitingCallback(offerIAPIDPara);
}

// Finds the amount from the id alone and does nothing for an id outside the coin list. A fixed
// pack is paid from its stored amount, without events. Another coin product goes through its
// catalogue entry, whose handler for offers 4 and 5 leads back to the form above.
void VNLIAPHelper::GiveCoins(const std::string& offerIAPIDPara) {
    if (!InList(coinsIAPList, offerIAPIDPara)) return;
    if (const iap_catalogue::CoinPack* coins = CoinPackOf(offerIAPIDPara))
        return GiveCoins(coins->coins, offerIAPIDPara, coins->price, false);
    for (IAPPack& pack : Store_IAPPacks) {
        if (pack._productID == offerIAPIDPara) pack.IsPurchased(true);
    }
}

void VNLIAPHelper::GiveBlueprints(int amounttoGive) {
    // The total bought is kept apart from the balance: it only grows here, while the balance
    // changes through `ScoreManager`, which is told that the amount was bought.
    TotalBlueprintsBought += amounttoGive;
    ScoreManager::UpdateBluePrintBalance(amounttoGive, ConsumableChangeType::Bought);
}

void VNLIAPHelper::GiveKeys(int amounttoGive) {
    TotalKeysBought += amounttoGive;
    ScoreManager::UpdateKeysBalance(amounttoGive, ConsumableChangeType::Bought);
}

// The argument is ignored, because the amounts come from the rewards of the pack's entry. That
// lets the handler and `RestoreIAPWithThisIDForConsumable`, which passes 0, share the method.
void VNLIAPHelper::GiveStarterPackReward(int) {
    for (const IAPPack& pack : Store_IAPPacks) {
        if (pack._productID != IAP_STARTER_Pack) continue;
        for (const IAPPack::IAPReward& reward : pack.rewards) {
            switch (reward.rewardOption) {
                case IAPRewardOptions::KEY: GiveKeys(reward.rewardValue); break;
                case IAPRewardOptions::BLUEPRINT: GiveBlueprints(reward.rewardValue); break;
                case IAPRewardOptions::COINS: iap_grants::AddBoughtCoins(reward.rewardValue); break;
                // A car reward changes no balance here.
                case IAPRewardOptions::CARS: break;
            }
        }
    }
}

void VNLIAPHelper::IAP_PACKPurchaseConsumableProductResult(int number, const std::string& productId) {
    const std::vector<iap_catalogue::CoinPack>& packs = iap_catalogue::CoinPacks();
    // The number counts from 1, so this has to precede the index below: with five packs, 0 and 6
    // both return. A number whose pack has another product id gives nothing either.
    if (number < 1 || number > std::ssize(packs)) return;
    const iap_catalogue::CoinPack& coins = packs[number - 1];
    if (productId != coins.productId) return;
    if (coins.pack == IAP_StorePacks::IAP_PACK_3) BestBuyPurchased = true;  // The third pack is the best buy.
    // With events, unlike the form that takes only an id, so this purchase is reported.
    GiveCoins(coins.coins, productId, coins.price, true);
}

void VNLIAPHelper::IAP_All_In_OnePurchaseNonConsumableProductResult(const std::string& productId) {
    if (productId != IAP_All_In_One) return;
    VNLAdHelper::DestroyBannerAd();
    // The bundle includes the combo and the ad removal, so their flags are set too, and
    // `isNonConsumablePurchased` then answers yes for all three products.
    ComboPurchased = true;
    NoAdsPurchased = true;
    AllInOnePurchased = true;
    AllInOnePurchasedVersion = ApplicationVersion;
    iap_grants::SetAllCategoryFlags();
    iap_grants::UnlockEveryChapter(productId);
    iap_grants::UnlockEveryCar(false);
    iap_grants::RestartGarage();
    ReportBuy("all_car+no_ads+chapters", AllInOne_Pack_IAP, productId, "allinone", false);
    iap_grants::ResetUpsellButtons();
    Refresh();
    // Runs after the flags, the unlocks and the refresh, so the callback sees the finished state.
    RunWaitingCallback(productId);
}

// Sets neither the all-in-one flag nor any chapter, which is where it differs from the larger
// bundle above.
void VNLIAPHelper::IAP_Combo_MegaPackPurchaseNonConsumableProductResult(const std::string& productId) {
    if (productId != IAP_Combo_MegaPack) return;
    VNLAdHelper::DestroyBannerAd();
    ComboPurchased = true;
    ComboPurchasedVersion = ApplicationVersion;
    iap_grants::SetAllCategoryFlags();
    iap_grants::UnlockEveryCar(false);
    iap_grants::RestartGarage();
    ReportBuy("all_car+no_ads", Combo_Pack_IAP, productId, "mustHave", false);
    NoAdsPurchased = true;
    iap_grants::ResetUpsellButtons();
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
        // Only the entry's own mark is lost without an entry; the colours, cars and flags below
        // are still granted.
        LogError("VNLADHELPER IAP_VIPPack did not call because iap_StorePacks don't have the vip pack");
    }
    ColorSpectrumPurchased();
    VNLAdHelper::DestroyBannerAd();
    ComboPurchased = true;
    NoAdsPurchased = true;
    iap_grants::SetAllCategoryFlags();
    // True here, where the two other bundles pass false.
    iap_grants::UnlockEveryCar(true);
}

// Needs the spectrum's entry: without it the method returns before the cars are told, so no
// colours are unlocked either.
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

// Sets flags and unlocks and adds to no balance in the steps shown here, so that it can follow
// `Grant` and also serve products owned from before. The tests are not exclusive: the all-in-one
// id goes through the bundle block and then through its own.
void VNLIAPHelper::RestoreIAPWithThisID(const std::string& productId) {
    iap_grants::GrantCarOrOption(productId);
    if (productId == IAP_No_Ads) {
        NoAdsPurchased = true;
        VNLAdHelper::DestroyBannerAd();
    }
    if (productId == IAP_Combo_MegaPack || productId == IAP_All_In_One || productId == IAP_VIP_Pack) {
        // The argument is true for the VIP pack alone, matching what `IAP_VIPPack` passes on a
        // purchase.
        iap_grants::MarkEveryCarUnlocked(productId == IAP_VIP_Pack);
        ComboPurchased = true;
        NoAdsPurchased = true;
        iap_grants::SetAllCategoryFlags();
        VNLAdHelper::DestroyBannerAd();
    }
    // What this bundle has beyond the combo: the night, challenge and free drive modes and its own
    // flag.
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
    if (productId == IAP_Pack_Of_4_Cars) {
        VNLAdHelper::DestroyBannerAd();
        Deal1Purchased = true;
        iap_grants::MarkCarsUnlocked({"Minibird_Bus", "Topsy_Turvy_Bus", "Monster_Bus"});
    }
    if (productId == IAP_SUV_Pack_old) {
        VNLAdHelper::DestroyBannerAd();
        SUV_DealPurchased = true;
        // The catalogue holds three of these four; the deals screen shows and counts those three, so the player gets
        // what it showed. The fourth name stays for a catalogue that brings that car.
        iap_grants::MarkCarsUnlocked({"Jeep_Compass", "GMC_Yukov", "Raptor", "Gaz_Tiger"});
    }
    if (productId == IAP_ColorSpectrum) {
        // The car list may be null. The cars are then skipped, but the spectrum's entry is still
        // marked as unlocked.
        if (const std::vector<CarRecord>* cars = iap_grants::Cars()) {
            for (const CarRecord& car : *cars) UnlockCarColorSpectrum(car->_CarName);
        }
        if (IAPPack* spectrum = GetIAPPack(IAP_StorePacks::COLOR_SPECTRUM)) spectrum->_isUnlocked(true);
        CarsStore::colorSpectrumUnlocked();
    }
    if (const iap_catalogue::CategoryPack* pack = iap_catalogue::CategoryPackOf(productId)) {
        pack->flag = true;
        // Also removes the ads, so a category pack needs no step of its own for that.
        BuyCarCategory(pack->category);
    }
    iap_grants::ResetUpsellButtons();
    Refresh();
    if (productId == IAP_Combo_MegaPack || productId == IAP_All_In_One) iap_grants::RestartGarage();
    // Last, so that listeners find the flags set and the store refreshed.
    onProductPurchased(productId);
}

// Pays out products that are used up, and leaves other ids alone. No event is sent from here.
void VNLIAPHelper::RestoreIAPWithThisIDForConsumable(const std::string& productId) {
    if (InList(coinsIAPList, productId)) return GiveCoins(productId);
    if (InList(blueprintsIAPList, productId) || InList(keysIAPList, productId)) {
        for (IAPPack& pack : Store_IAPPacks) {
            // The entry's handler from `BindCatalogue` passes its amount to `GiveBlueprints` or
            // `GiveKeys`.
            if (pack._productID == productId) pack.IsPurchased(true);
        }
        return;
    }
    if (productId == IAP_STARTER_Pack) GiveStarterPackReward(0);
}

void VNLIAPHelper::UnlockCustomisationOption(const std::string& carName, int number, CustomiseOptions option,
                                             CarPaintFinish::Type finishType) {
    iap_grants::UnlockCustomisationOption(carName, number, option, finishType);
}

void VNLIAPHelper::BuyCarCategory(VehicleCategory carCategory) {
    NoAdsPurchased = true;
    VNLAdHelper::DestroyBannerAd();
    iap_grants::UnlockCategory(carCategory);
}

void VNLIAPHelper::Refresh() {
    // Without a store there are no texts to bring up to date, and grants can arrive at such a
    // time.
    if (Store::instance) Store::instance->UpdateTextAfterLocalization();
}

// Entitlements -------------------------------------------------------------------------------------------------------

bool VNLIAPHelper::IsPurchasedStore(IAP_StorePacks pack) {
    if (const IAPPack* entry = GetIAPPack(pack)) return entry->IsPurchased();
    // A pack without an entry is logged and then counts as not purchased.
    LogError("VNLADHELPER IsPurchasedStore did not call because iap_StorePacks don't have IAP_StorePacksPara: " +
             EnumName(pack));
    return false;
}

bool VNLIAPHelper::isThisNonConsumableItem(const std::string& productId) const {
    // The list is tried first because the search through cars and options costs more.
    if (InList(restorableIAPList, productId)) return true;
    return iap_grants::SellsCarOrOption(productId);
}

// Products with a flag of their own are answered from it, category packs from theirs and the
// spectrum from its catalogue entry. Any other id is taken for a car or an option.
bool VNLIAPHelper::isNonConsumablePurchased(const std::string& productId) {
    if (productId == IAP_All_In_One) return AllInOnePurchased;
    if (productId == IAP_Combo_MegaPack) return ComboPurchased;
    if (productId == IAP_No_Ads) return NoAdsPurchased;
    if (const iap_catalogue::CategoryPack* pack = iap_catalogue::CategoryPackOf(productId)) return pack->flag;
    if (productId == IAP_ColorSpectrum) return IsPurchasedStore(IAP_StorePacks::COLOR_SPECTRUM);
    return iap_grants::OwnsCarOrOption(productId);
}
