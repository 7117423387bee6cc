#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "game/cars/catalogue/option_pricing.h"

/// Default price lists, and the document forms of prices and colours.
namespace pricing {

/// The last of them is the free spectrum.
std::vector<FinishOptionPricing> InitialiseFinishOptionPricing(size_t count);
std::vector<CustomOptionPricing> InitialiseOptionPricing(size_t count);
std::vector<OptionTier> InitialiseOptionPricingLabel(size_t count);
std::vector<ColorOptionPricing> InitialiseColorOptionPricing(size_t count);

std::vector<CustomOptionPricing> GetOptionPricings(const Json& array);
std::vector<ColorOptionPricing> GetColorOptionPricings(const Json& array);
std::vector<FinishOptionPricing> GetFinishOptionPricings(const Json& array, const CustomisationPricingData& table);

Json OptionPricingtoArrayList(const std::vector<CustomOptionPricing>& prices);
Json FinishOptionPricingtoArrayList(const std::vector<FinishOptionPricing>& prices);
/// One digit a tier.
std::string OptionPricingtoString(const std::vector<OptionTier>& labels);

/// Always opaque, except for "NULL". Throws for a text that is no colour.
Color hexToColor(std::string_view text);
std::vector<Color> StringArrayToColorArray(const std::vector<std::string>& texts);
std::vector<std::string> ColorArrayToStringArray(const std::vector<Color>& colors);
Json ColorArrayToArrayList(const std::vector<Color>& colors);
std::string ColorArrayToStringJson(const std::vector<Color>& colors);

}  // namespace pricing
