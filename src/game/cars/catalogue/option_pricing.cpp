/*
 * Builds the price of a single option from a tier's row or from a document, and picks or replaces
 * a price by paint finish. Finish lookups go through `kFinishFields`, with glossy as the fallback.
 */
#include "game/cars/catalogue/option_pricing.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "game/core/lib/helpers.h"

CustomOptionPricing::CustomOptionPricing(const CustomisationPricingData::PricingData& row, const std::string& productId,
                                         const std::string& priceText)
    : VideoAds(row.VideoAds), Keys(row.Keys), Blueprints(row.Blueprints), Coins(row.Coins) {
    SetLabel(row.Label);
    // Must follow `SetLabel`, since `IsIAP` reads the label.
    unlockByIAP = IsIAP();
    if (!productId.empty()) iapId = productId;
    if (!priceText.empty()) iapValue = priceText;
}

void CustomOptionPricing::SetLabel(OptionTier tier) {
    // Matched by name because the two enums number their tiers differently, so a cast would give
    // the wrong label.
    Label = ParseEnum<CustomOptionType>(EnumName(tier)).value_or(CustomOptionType::BASIC1);
}

std::string CustomOptionPricing::ToString() const {
    return Format("V:{0},K:{1},C:{2},B:{3},Label:{4}", VideoAds, Keys, Coins, Blueprints, EnumName(Label));
}

// Whether this is a store purchase hangs on "Pid" being present, not on the label as in the row
// constructor. `Serialize` writes "Pid" in just that case, so the flag survives a round trip.
CustomOptionPricing::CustomOptionPricing(const Json& price)
    : VideoAds(price["V"].Int()),
      Keys(price["K"].Int()),
      Blueprints(price["B"].Int()),
      Coins(price["C"].Int()),
      unlockByIAP(price.Has("Pid")),
      iapId(price["Pid"].String()),
      iapValue(price["PVal"].String()),
      Label(EnumHelper<CustomOptionType>::ToEnum(price["Lab"].String(), CustomOptionType::NONE)) {}

Json CustomOptionPricing::Serialize() const {
    Json price =
        Json::Object({{"V", VideoAds}, {"K", Keys}, {"B", Blueprints}, {"C", Coins}, {"Lab", EnumName(Label)}});
    if (!unlockByIAP) return price;
    price.Set("Pid", iapId);
    price.Set("PVal", iapValue);
    return price;
}

// The reference points into this option, so it must not outlive it.
const CustomOptionPricing& FinishOptionPricing::GetPricings(CarPaintFinish::Type finish) const {
    for (const FinishFields& fields : kFinishFields) {
        if (fields.finish == finish) return this->*fields.price;
    }
    return glossyPricing;
}

// The finish's tier label stays as it was, and that label is what `Serialize` writes.
void FinishOptionPricing::SetPricing(const CustomOptionPricing& price, CarPaintFinish::Type finish) {
    for (const FinishFields& fields : kFinishFields) {
        if (fields.finish == finish) {
            this->*fields.price = price;
            return;
        }
    }
    glossyPricing = price;
}

// Only the tiers go out; `GetFinishOptionPricings` looks the prices up again by tier.
Json FinishOptionPricing::Serialize() const {
    Json labels = Json::Object();
    for (const FinishFields& fields : kFinishFields) labels.Set(fields.key, static_cast<int>(this->*fields.label));
    return labels;
}
