/*
 * Keeps each pack's state in the preference store and reads the table of store prices. A pack
 * object holds only its defaults and rewards; its purchased flag, price text and position are
 * looked up by key at each question. Becoming purchased runs in a fixed order: the flag is stored,
 * `OnPurchase` is raised, then the unlock raises `OnUnlock`. The table comes either from a
 * document, checked row by row, or from the rows built in here.
 */
#include "game/store/iap_pack.h"

#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "engine/storage/prefs.h"

namespace {

// The suffix follows the name directly and brings its own underscore where it has one:
// "IAP_PACK_1Purchased", but "IAP_PACK_1_IAP". Changing either part would cut off values already
// stored.
std::string KeyOf(const IAPPack& pack, std::string_view suffix) {
    return pack.Name() + std::string(suffix);
}

/// A number of a row: a missing key reads 0, as it would for a plain record.
double NumberOf(const Json& row, std::string_view key) {
    const Json& value = row[key];
    // An explicit null reads 0 like a missing key, but a number written as text is refused.
    if (!value.IsNull() && !value.IsNumber()) throw std::runtime_error("\"" + std::string(key) + "\" is no number");
    return value.Double(0);
}

int WholeOf(const Json& row, std::string_view key) {
    return static_cast<int>(intake::Amount(NumberOf(row, key)));
}

/// Whether a row's value is the coins a pack gives or the coins it costs: either is at least one, or the pack would
/// be paid for with nothing given, or given for nothing.
bool ValueIsCoins(IAP_StorePacks pack) {
    using enum IAP_StorePacks;
    // Relies on the numbers of the enum: 13 to 17 and 20 to 25 are checked. A pack added inside
    // either range falls under the rule too.
    return (pack >= IAP_PACK_1 && pack <= IAP_PACK_5) || (pack >= BLUEPRINT_PACK_1 && pack <= KEY_PACK_3);
}

}  // namespace

// Stores nothing, so a price or position kept from an earlier run still wins over the ones given
// here.
IAPPack::IAPPack(std::string label, IAP_StorePacks pack, std::string productId, bool isConsumable, std::string price,
                 int storePosition, std::vector<IAPReward> packRewards)
    : IAP(std::move(label)),
      iap_StorePacks(pack),
      _productID(std::move(productId)),
      _isConsumable(isConsumable),
      _IAPValue(std::move(price)),
      _storePosition(storePosition),
      rewards(std::move(packRewards)) {}

bool IAPPack::IsPurchased() const {
    return prefs::GetBool(KeyOf(*this, "Purchased"));
}

void IAPPack::IsPurchased(bool purchased) {
    // Stored before the signals, so whatever answers them already finds the pack purchased. There
    // is no test for an unchanged flag: setting it again raises both signals again, which a
    // repeated consumable purchase needs.
    prefs::SetBool(KeyOf(*this, "Purchased"), purchased);
    prefs::Save();
    if (!purchased) return;
    // A consumable pack whose first reward is 20000 coins raises 20000; a lasting pack, or one
    // without rewards, raises 0.
    OnPurchase(_isConsumable && !rewards.empty() ? rewards.front().rewardValue : 0);
    _isUnlocked(true);
}

void IAPPack::_isUnlocked(bool unlocked) {
    prefs::SetBool(KeyOf(*this, "Purchased"), unlocked);
    prefs::Save();
    // `IsPurchased(true)` ends in this method, so a listener that called it would start the round
    // again without end.
    if (unlocked) OnUnlock();
}

std::string IAPPack::IAPValue() const {
    return prefs::GetString(KeyOf(*this, "_IAP"), _IAPValue);
}

void IAPPack::SetIAPValue(const std::string& price) {
    prefs::SetString(KeyOf(*this, "_IAP"), price);
    prefs::Save();
}

int IAPPack::StorePosition() const {
    return prefs::GetInt(KeyOf(*this, "_storePosition"), _storePosition);
}

void IAPPack::SetSingleRewards(IAPRewardOptions option, int value) {
    // Replaces the whole list and does not add to it. For `IAP_PACK_1` with 20000 coins, the
    // amount is stored under "IAP_PACK_1COINS".
    rewards = {{option, value}};
    prefs::SetInt(KeyOf(*this, EnumName(option)), value);
    prefs::Save();
}

void IAPPack::SetTheRewards(std::vector<IAPReward> newRewards) {
    // Each call leaves a single reward in `rewards`, so the full list has to be put back after the
    // loop. Two rewards of one kind share a key, and the later amount stays stored. An empty list
    // clears the rewards and stores nothing.
    for (const IAPReward& reward : newRewards) SetSingleRewards(reward.rewardOption, reward.rewardValue);
    rewards = std::move(newRewards);
}

void StoreIAPDiscountPriceData::SetStoreIAPDiscountPriceData(int newValue, int newDiscountValue, float newPercentage,
                                                             IAPPack::PackDiscountType newType) {
    value = newValue;
    discountValue = newDiscountValue;
    discountPercentage = newPercentage;
    packDiscountType = newType;
}

void StoreIAPsDiscountPriceData::Init(const std::string& text) {
    const intake::Result document = intake::Document("storePriceDocument", text, {.required = {"iapsData"}});
    if (!document) throw std::runtime_error(document.error);
    if (!(*document)["iapsData"].IsArray()) throw std::runtime_error("\"iapsData\" is no list");
    // Rows gather here and replace the old ones only at the end, so a bad row halfway through
    // changes nothing.
    std::vector<StoreIAPDiscountPriceData> rows;
    for (const Json& row : (*document)["iapsData"].Items()) {
        if (!row.IsObject()) throw std::runtime_error("a row is no object");
        StoreIAPDiscountPriceData parsed;
        parsed.iapStorePacks = static_cast<IAP_StorePacks>(WholeOf(row, "iapStorePacks"));
        parsed.SetStoreIAPDiscountPriceData(WholeOf(row, "value"), WholeOf(row, "discountValue"),
                                            static_cast<float>(NumberOf(row, "discountPercentage")),
                                            static_cast<IAPPack::PackDiscountType>(WholeOf(row, "packDiscountType")));
        // A blueprint row without a "value" reads 0 and is refused, while a special offer's row
        // may hold 0.
        if (ValueIsCoins(parsed.iapStorePacks) && parsed.value < 1) {
            throw std::runtime_error(
                Format("the row of {0} holds {1} coins", EnumName(parsed.iapStorePacks), parsed.value));
        }
        rows.push_back(parsed);
    }
    iapsData = std::move(rows);
}

// In a `MoreValue` row the pack gives more than the amount beside it: `IAP_PACK_4` gives 75000
// against 50000, 50 percent more. In a `PriceDiscount` row it costs less: `KEY_PACK_3` costs 60000
// against 80000, 25 percent off.
StoreIAPsDiscountPriceData BuiltInStorePrices() {
    using enum IAP_StorePacks;
    using Discount = IAPPack::PackDiscountType;
    struct Row {
        IAP_StorePacks pack;
        int value, discountValue;
        float percentage;
        Discount type;
    };
    // The coin rows overwrite the stored coins of the coin packs at every start; the others are coin prices.
    static constexpr Row kRows[] = {
        {IAP_PACK_1, 20000, 0, 0, Discount::NotDiscount},
        {IAP_PACK_2, 20000, 16000, 25, Discount::MoreValue},
        {IAP_PACK_3, 200000, 120000, 65, Discount::MoreValue},
        {IAP_PACK_4, 75000, 50000, 50, Discount::MoreValue},
        {IAP_PACK_5, 150000, 100000, 50, Discount::MoreValue},
        {KEY_PACK_1, 10000, 0, 0, Discount::NotDiscount},
        {KEY_PACK_2, 25000, 30000, 20, Discount::PriceDiscount},
        {KEY_PACK_3, 60000, 80000, 25, Discount::PriceDiscount},
        {BLUEPRINT_PACK_1, 8000, 0, 0, Discount::NotDiscount},
        {BLUEPRINT_PACK_2, 20000, 24000, 20, Discount::PriceDiscount},
        {BLUEPRINT_PACK_3, 50000, 64000, 25, Discount::PriceDiscount},
    };
    StoreIAPsDiscountPriceData table;
    for (const Row& row : kRows) {
        // The reference holds only until the vector grows again, so it is not used beyond this
        // round.
        StoreIAPDiscountPriceData& added = table.iapsData.emplace_back();
        added.iapStorePacks = row.pack;
        added.SetStoreIAPDiscountPriceData(row.value, row.discountValue, row.percentage, row.type);
    }
    return table;
}
