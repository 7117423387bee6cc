/*
 * Overlays an entry of the car document on a catalogue record, writes such an entry back, and
 * answers unlock questions about the car. Tables of member pointers drive reading and writing
 * alike, which keeps the two in step. The record's `_CustomiseOption` bits must be set before
 * loading, because they decide which option lists are built. Colour tiers travel as packed numbers
 * and other tiers as digit texts, while progress counts come from the saved preferences under the
 * car's name.
 */
#include "game/cars/catalogue/dynamic_car_properties.h"

#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "engine/storage/files.h"
#include "game/cars/catalogue/price_conversions.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/switches.h"
#include "game/core/lib/ui/timer.h"

namespace {

using Car = _DynamicCarProperties;

// Four plain colours and the spectrum, which `InitialiseFinishOptionPricing` puts last.
constexpr int kColorOptions = 5;
constexpr int kMostPackedDigits = 9;

/// A way to unlock a car, which is offered while its amount is above 0.
struct Amount {
    std::string_view key;
    int Car::*value;
    bool Car::*offered;
};

constexpr Amount kAmounts[] = {
    {"Coin_V", &Car::_CoinValue, &Car::_UnlockByCoin},
    {"BP_V", &Car::_BluePrintsValue, &Car::_UnlockByBluePrints},
    {"Ad_V", &Car::_AdsValue, &Car::_UnlockByAds},
    {"Key_V", &Car::_KeysValue, &Car::_UnlockByKeys},
    {"TDAds_V", &Car::_TestDriveAdsValue, &Car::_IsTestDrive},
};

// The number is the count of options used when the document sets none; where the last flag is
// true, the length of the document's text sets it.
constexpr OptionKind kOptionKinds[] = {
    {CustomiseOptions::DECALS, "DecalP", &Car::_DecalsPricing, &Car::_DecalsPricingLabel, 4, false},
    {CustomiseOptions::RIMS, "RimP", &Car::_RimPricing, &Car::_RimPricingLabel, 4, false},
    {CustomiseOptions::SPOILERS, "SplrP", &Car::_SpoilerPricing, &Car::_SpoilerPricingLabel, 4, false},
    {CustomiseOptions::NEONS, "NeonP", &Car::_NeonPricing, &Car::_NeonPricingLabel, 4, true},
    {CustomiseOptions::POLICE_DECAL, "PolP", &Car::_PoliceDecalPricing, &Car::_PoliceDecalPricingLabel, 1, true},
};

/// The member, which must be absent, null or of the kind that `isRight` tests for.
const Json& Checked(const Json& entry, std::string_view key, bool (Json::*isRight)() const) {
    const Json& value = entry[key];
    if (!value.IsNull() && !(value.*isRight)()) throw std::runtime_error(Format("\"{0}\" has the wrong type", key));
    return value;
}

/// Prices, amounts, health and packed tiers alike are never below 0, and are clamped where they enter.
int Number(const Json& entry, std::string_view key, int fallback = 0) {
    return static_cast<int>(intake::Amount(Checked(entry, key, &Json::IsNumber).Long(fallback)));
}

/// A flag is set by any number but 0, a negative one too.
bool Flag(const Json& entry, std::string_view key) {
    // `Number` would clamp -1 to 0 and so clear the flag.
    return Checked(entry, key, &Json::IsNumber).Long(0) != 0;
}

std::string Text(const Json& entry, std::string_view key) {
    return Checked(entry, key, &Json::IsString).String();
}

/// The name ends up in resource paths and file names.
std::string SafeName(const Json& entry) {
    std::string name = Text(entry, "Name");
    if (!files::IsSafeName(name) || Contains(name, "..")) throw std::runtime_error("a car's name is not safe");
    return name;
}

void ReadColorTiers(Car& car, const Json& entry, const CustomisationPricingData& table) {
    const Json& tiers = Checked(entry, "ColorP", &Json::IsObject);
    const bool offered = car.Offers(CustomiseOptions::COLORS);
    if (offered) car._ColorPricingSerialize.SetAllValueZero();
    // Options already present are kept with their colours; below, only tiers and prices change.
    if (car._ColorPricing.empty() && (offered || !tiers.IsNull()))
        car._ColorPricing = pricing::InitialiseFinishOptionPricing(kColorOptions);
    if (tiers.IsNull()) return;

    for (const FinishFields& finish : kFinishFields) {
        // A finish missing from "ColorP" reads as 0, which puts all its options on NONE.
        const int packed = car._ColorPricingSerialize.*finish.packed = Number(tiers, finish.key);
        int index = 0;
        for (FinishOptionPricing& option : car._ColorPricing) {
            // The ones digit belongs to the first option: 21 gives BASIC1 to the first, BASIC2 to
            // the second and NONE to the rest.
            const auto tier = option.*finish.label = static_cast<OptionTier>(Car::GetDigit(packed, index++));
            option.*finish.price =
                CustomOptionPricing(table.GetPricingDataFromType(tier, CustomiseOptions::COLORS), "", "");
        }
    }
}

void ReadOptionTiers(Car& car, const OptionKind& option, const Json& entry, const CustomisationPricingData& table) {
    const std::string digits = Text(entry, option.key);
    if (car.Offers(option.kind)) {
        // Here an empty text means zero options, while a missing one leaves an existing list as it
        // is.
        if (option.countFromDocument && entry[option.key].IsString()) {
            option.Reset(car, digits.size());
        } else if (!option.countFromDocument || (car.*option.prices).empty()) {
            option.Reset(car, option.usualCount);
        }
    }
    Car::Labels& labels = car.*option.labels;
    // Surplus digits are ignored. With four decals and "123", the first three become BASIC1,
    // BASIC2 and HOT, and the fourth keeps the default that `Reset` gave it.
    for (size_t i = 0; i < std::min(labels.size(), digits.size()); ++i) {
        labels[i] = static_cast<OptionTier>(digits[i] >= '0' && digits[i] <= '9' ? digits[i] - '0' : 0);
        (car.*option.prices).at(i) = CustomOptionPricing(table.GetPricingDataFromType(labels[i], option.kind), "", "");
    }
}

// The inverse of the digit loop in `ReadColorTiers`: tiers 1, 2, 3, 0, 0 become 321.
Json PackedColorTiers(const Car& car) {
    Json tiers = Json::Object();
    for (const FinishFields& finish : kFinishFields) {
        int packed = 0, index = 0;
        for (const FinishOptionPricing& option : car._ColorPricing)
            packed = Car::SetDigit(static_cast<int>(option.*finish.label), index++, packed);
        tiers.Set(finish.key, packed);  // All four, a finish without tiers as 0, which reads back the same.
    }
    return tiers;
}

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

// The exponent must not be negative, or the recursion would not end; callers count their indices
// up from 0.
int PowerOfTen(int exponent) {
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

}  // namespace

std::span<const OptionKind> OptionKinds() {
    return kOptionKinds;
}

// Both lists are replaced together at one length, since `ReadOptionTiers` uses a label's index for
// its price too.
void OptionKind::Reset(_DynamicCarProperties& car, size_t count) const {
    car.*prices = pricing::InitialiseOptionPricing(count);
    car.*labels = pricing::InitialiseOptionPricingLabel(count);
}

std::string _DynamicCarProperties::_IAP_id() const {
    return VNLGameConstants::IAPPrefix + _IapId;
}

std::string _DynamicCarProperties::_NeonSpectrumIAP() const {
    return VNLGameConstants::IAPPrefix + _neonSpectrumIAP;
}

Car::Prices _DynamicCarProperties::PricesOf(CustomiseOptions kind, CarPaintFinish::Type finish) const {
    for (const OptionKind& option : kOptionKinds) {
        if (option.kind == kind) return this->*option.prices;
    }
    // Any kind outside `kOptionKinds` ends up here, not just COLORS, and only here does the finish
    // matter.
    Prices colors;
    for (const FinishOptionPricing& option : _ColorPricing) colors.push_back(option.GetPricings(finish));
    return colors;
}

void _DynamicCarProperties::LoadDynamicCarProperties(const Json& entry, const CustomisationPricingData& table) {
    if (!entry.IsObject()) throw std::runtime_error("a car entry is not an object");
    // Read before any other field, so a refused name throws while the record is still unchanged.
    // Later errors throw with the earlier fields already overwritten.
    if (entry.Has("Name")) _CarName = SafeName(entry);
    _Health = Number(entry, "Hlth", _Health);
    // Unlike health, the flags and dates do not fall back on the record: when absent, they are
    // cleared.
    _IsCarUnlocked = Flag(entry, "IsU");
    _UnlockEventBTS = Text(entry, "UEvtBTS");
    _UnlockEventETS = Text(entry, "UEvtETS");
    _UnlockByIAP = Flag(entry, "U_IAP");
    for (const Amount& amount : kAmounts) {
        this->*amount.value = Number(entry, amount.key, this->*amount.value);
        // Read again without the fallback: an absent "Coin_V" leaves a `_CoinValue` of 500 in
        // place but withdraws the offer.
        this->*amount.offered = Number(entry, amount.key) > 0;
    }
    ReadColorTiers(*this, entry, table);
    for (const OptionKind& option : kOptionKinds) ReadOptionTiers(*this, option, entry, table);
}

Json _DynamicCarProperties::Serialize() const {
    Json entry = Json::Object({
        {"Name", _CarName},
        {"Hlth", _Health},
        {"IsU", _IsCarUnlocked ? 1 : 0},
        {"UEvtBTS", TextOrNull(_UnlockEventBTS)},
        {"UEvtETS", TextOrNull(_UnlockEventETS)},
        {"U_IAP", _UnlockByIAP ? 1 : 0},
    });
    for (const Amount& amount : kAmounts) {
        // An amount not offered is left out rather than written as 0, which would overwrite the
        // record's value when read back.
        if (this->*amount.offered) entry.Set(amount.key, this->*amount.value);
    }
    if (Offers(CustomiseOptions::COLORS)) entry.Set("ColorP", PackedColorTiers(*this));
    for (const OptionKind& option : kOptionKinds) {
        if (!Offers(option.kind)) continue;
        const Labels& labels = this->*option.labels;
        const Labels usual = pricing::InitialiseOptionPricingLabel(option.usualCount);
        // An empty text would read back as zero neons or police decals, so an empty list is
        // written at its usual count: "1111" for neons, "1" for police decals.
        entry.Set(option.key, pricing::OptionPricingtoString(labels.empty() ? usual : labels));
    }
    return entry;
}

// Both ends count as inside. If either date does not parse, the result is false, so one date alone
// never unlocks the car.
bool _DynamicCarProperties::IsUnlockedForLiveEvent() const {
    const std::optional<DateTime> begin = DateTime::Parse(_UnlockEventBTS), end = DateTime::Parse(_UnlockEventETS);
    const DateTime now = Timer::worldNow();
    return begin && end && *begin <= now && now <= *end;
}

bool _DynamicCarProperties::IsUnlockedForTestDrive() const {
    return TestDriveLevelsLeft() > 0;
}

// A saved count wins; the document's amount applies only until one is saved under this car's name.
int _DynamicCarProperties::TestDriveVideosLeft() const {
    return prefs::GetInt(_CarName + VNLGameConstants::KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, _TestDriveAdsValue);
}

int _DynamicCarProperties::UnlockVideosLeft() const {
    return prefs::GetInt(_CarName + VNLGameConstants::KEY_NOADSWATCHED, _AdsValue);
}

int _DynamicCarProperties::TestDriveLevelsLeft() const {
    using namespace VNLGameConstants;
    return prefs::GetInt(_CarName + KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT, testDriveLevelsCount);
}

int _DynamicCarProperties::GetDigit(int packed, int index) {
    // 10^9 is the highest power of ten that fits a 32-bit int, so index 9 can be read but 10
    // cannot. `GetDigit(32145, 2)` is 32145 / 100 % 10 = 1.
    return index > kMostPackedDigits ? 0 : std::max(packed, 0) / PowerOfTen(index) % 10;
}

int _DynamicCarProperties::SetDigit(int digit, int index, int sum) {
    // Adds, so that place in `sum` must still be 0: `SetDigit(4, 2, 31)` is 431. Nine digits of
    // any value fit an int; a higher index returns `sum` unchanged.
    return index < kMostPackedDigits ? sum + digit * PowerOfTen(index) : sum;
}
