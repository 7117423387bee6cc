#include "game/cars/catalogue/option_pricing.h"

#include "engine/base/json.h"

CustomOptionPricing::CustomOptionPricing(const CustomisationPricingData::PricingData& row)
    : VideoAds(row.VideoAds),
      Keys(row.Keys),
      Blueprints(row.Blueprints),
      Coins(row.Coins),
      unlockByIAP(row.Label == OptionTier::IAP),
      Label(ParseEnum<CustomOptionType>(EnumName(row.Label)).value_or(CustomOptionType::BASIC1)) {}

CustomOptionPricing::CustomOptionPricing(const Json& price)
    : VideoAds(price["V"].Int()),
      Keys(price["K"].Int()),
      Blueprints(price["B"].Int()),
      Coins(price["C"].Int()),
      unlockByIAP(price.Has("Pid")),
      iapId(price["Pid"].String()),
      iapValue(price["PVal"].String()),
      Label(ParseEnum<CustomOptionType>(price["Lab"].String()).value_or(CustomOptionType::NONE)) {}

Json CustomOptionPricing::Serialize() const {
    Json price =
        Json::Object({{"V", VideoAds}, {"K", Keys}, {"B", Blueprints}, {"C", Coins}, {"Lab", EnumName(Label)}});
    if (!unlockByIAP) return price;
    price.Set("Pid", iapId);
    price.Set("PVal", iapValue);
    return price;
}

const CustomOptionPricing& FinishOptionPricing::GetPricings(CarPaintFinish::Type finish) const {
    for (const FinishFields& fields : kFinishFields) {
        if (fields.finish == finish) return this->*fields.price;
    }
    return glossyPricing;
}

Json FinishOptionPricing::Serialize() const {
    Json labels = Json::Object();
    for (const FinishFields& fields : kFinishFields) labels.Set(fields.key, static_cast<int>(this->*fields.label));
    return labels;
}
