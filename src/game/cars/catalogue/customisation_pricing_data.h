#pragma once

#include <string>
#include <vector>

#include "game/core/constants/customise_options.h"

class Json;

/// A price tier. Its numbers are the digits of the car document, and differ from those of `CustomOptionType`.
NAMED_ENUM(OptionTier, NONE, BASIC1, BASIC2, HOT, PERFECT, TERRIFIC, IAP, SPECIAL, MAX)

/// What each tier of each kind of option costs.
struct CustomisationPricingData {
    using PricingType = OptionTier;

    struct PricingData {
        int VideoAds = 0, Keys = 0, Blueprints = 0, Coins = 0;
        PricingType Label = PricingType::BASIC1;

        bool isAllZero() const { return VideoAds == 0 && Keys == 0 && Blueprints == 0 && Coins == 0; }
        /// "V:{0},K:{1},C:{2},B:{3},Lab:{4}".
        std::string ToString() const;
    };
    using Rows = std::vector<PricingData>;

    float version = 1;
    Rows colorPricingData, decalPricingData, neonPricingData, spoilerPricingData, rimPricingData,
        policeDecalPricingData;
    bool isDataSet = false;

    CustomisationPricingData() = default;
    /// Throws unless the document has the shape of a price document.
    explicit CustomisationPricingData(const Json& document);

    void SetFlag() { isDataSet = true; }
    /// The first row of that tier; without one, a row of zeros.
    PricingData GetPricingDataFromType(PricingType tier, CustomiseOptions kind) const;
    /// Where that row stands in its kind's list; 0 without one.
    int GetPricingDataIndexFromType(PricingType tier, CustomiseOptions kind) const;
};
