#pragma once

#include <string>

#include "engine/base/color.h"
#include "game/cars/catalogue/customisation_pricing_data.h"

class Json;

/// The price of one option of one car.
struct CustomOptionPricing {
    int VideoAds = 2, Keys = 0, Blueprints = 0, Coins = 0;
    bool unlockByIAP = false;
    std::string iapId, iapValue;
    CustomOptionType Label = CustomOptionType::NONE;

    CustomOptionPricing() = default;
    /// A tier's price; a product id and price text are kept only when given.
    CustomOptionPricing(const CustomisationPricingData::PricingData& row, const std::string& productId,
                        const std::string& priceText);
    explicit CustomOptionPricing(const Json& price);

    bool isAllZero() const { return VideoAds == 0 && Keys == 0 && Blueprints == 0 && Coins == 0; }
    bool IsIAP() const { return Label == CustomOptionType::IAP; }
    /// The label of the tier's name; BASIC1 for a tier that no label is named like.
    void SetLabel(OptionTier tier);
    /// "V:{0},K:{1},C:{2},B:{3},Label:{4}".
    std::string ToString() const;
    Json Serialize() const;
};

/// An option's price together with its colour; without one it is the free spectrum.
struct ColorOptionPricing : CustomOptionPricing {
    Color color = kBlack;
    bool isSpectrum = false;
};

/// One colour option, which has a tier and a price in each finish.
struct FinishOptionPricing {
    Color color{0, 0, 1, 1};
    bool isSpectrum = false;
    CustomOptionPricing glossyPricing, metalPricing, chromePricing, mattePricing;
    OptionTier _glossyPricingLabel{}, _metalPricingLabel{}, _chromePricingLabel{}, _mattePricingLabel{};

    const CustomOptionPricing& GetPricings(CarPaintFinish::Type finish) const;
    /// Replaces the price of that finish; any value but the four is glossy.
    void SetPricing(const CustomOptionPricing& price, CarPaintFinish::Type finish);
    Json Serialize() const;
};

/// The tiers of all colour options of a car: per finish, one decimal digit each, the first option in the ones.
struct FinishOptionPricingForSerialize {
    int glossyPricings = 0, metalPricings = 0, chromePricings = 0, mattePricings = 0;

    void SetAllValueZero() { *this = {}; }
};

/// Ties together what belongs to one finish.
struct FinishFields {
    CarPaintFinish::Type finish;
    std::string_view key;
    CustomOptionPricing FinishOptionPricing::*price;
    OptionTier FinishOptionPricing::*label;
    int FinishOptionPricingForSerialize::*packed;
};

inline constexpr FinishFields kFinishFields[] = {
    {CarPaintFinish::Type::GLOSSY, "Gls", &FinishOptionPricing::glossyPricing,
     &FinishOptionPricing::_glossyPricingLabel, &FinishOptionPricingForSerialize::glossyPricings},
    {CarPaintFinish::Type::METALLIC, "Mtl", &FinishOptionPricing::metalPricing,
     &FinishOptionPricing::_metalPricingLabel, &FinishOptionPricingForSerialize::metalPricings},
    {CarPaintFinish::Type::CHROME, "Chr", &FinishOptionPricing::chromePricing,
     &FinishOptionPricing::_chromePricingLabel, &FinishOptionPricingForSerialize::chromePricings},
    {CarPaintFinish::Type::MATTE, "Mtt", &FinishOptionPricing::mattePricing, &FinishOptionPricing::_mattePricingLabel,
     &FinishOptionPricingForSerialize::mattePricings},
};
