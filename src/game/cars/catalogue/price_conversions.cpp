/*
 * Makes default price lists and converts prices, tiers and colours to and from their document
 * forms. List conversions go through `Map`, which keeps order and length, so an option is still
 * found at the same position afterwards. A text that is no colour throws, which abandons the whole
 * list being converted.
 */
#include "game/cars/catalogue/price_conversions.h"

#include <stdexcept>

#include "engine/base/strings.h"

namespace pricing {
namespace {

// `std::invoke` lets `convert` be a lambda, a function such as `hexToColor` or a pointer to a
// member such as `&Color::ToHex`.
template <class Item, class Convert>
auto Map(const std::vector<Item>& items, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const Item&>> converted;
    for (const Item& item : items) converted.push_back(std::invoke(convert, item));
    return converted;
}

}  // namespace

std::vector<FinishOptionPricing> InitialiseFinishOptionPricing(size_t count) {
    std::vector<FinishOptionPricing> colors(count);
    // `back` on an empty vector is undefined, hence the check.
    if (count > 0) colors.back().isSpectrum = true;
    return colors;
}

std::vector<CustomOptionPricing> InitialiseOptionPricing(size_t count) {
    // Each default option costs two videos and has the label NONE.
    return std::vector<CustomOptionPricing>(count);
}

std::vector<OptionTier> InitialiseOptionPricingLabel(size_t count) {
    // Value-initialised tiers would be NONE, so BASIC1 is given explicitly.
    return std::vector<OptionTier>(count, OptionTier::BASIC1);
}

std::vector<ColorOptionPricing> InitialiseColorOptionPricing(size_t count) {
    return std::vector<ColorOptionPricing>(count);
}

std::vector<CustomOptionPricing> GetOptionPricings(const Json& array) {
    return Map(array.Items(), [](const Json& price) { return CustomOptionPricing(price); });
}

std::vector<ColorOptionPricing> GetColorOptionPricings(const Json& array) {
    return Map(array.Items(), [](const Json& price) {
        // Only a missing "Col" makes a spectrum, whose black is a mere filler; "NULL" gives an
        // ordinary option in a clear colour.
        const bool isSpectrum = !price.Has("Col");
        return ColorOptionPricing{CustomOptionPricing(price), isSpectrum ? kBlack : hexToColor(price["Col"].String()),
                                  isSpectrum};
    });
}

std::vector<FinishOptionPricing> GetFinishOptionPricings(const Json& array, const CustomisationPricingData& table) {
    return Map(array.Items(), [&](const Json& labels) {
        FinishOptionPricing option;
        for (const FinishFields& finish : kFinishFields) {
            // Each option has its own object here, so the number is the tier itself and not a
            // packed row of digits.
            const auto tier = option.*finish.label = static_cast<OptionTier>(labels[finish.key].Int());
            option.*finish.price =
                CustomOptionPricing(table.GetPricingDataFromType(tier, CustomiseOptions::COLORS), "", "");
        }
        return option;
    });
}

Json OptionPricingtoArrayList(const std::vector<CustomOptionPricing>& prices) {
    return Json::Array(Map(prices, &CustomOptionPricing::Serialize));
}

Json FinishOptionPricingtoArrayList(const std::vector<FinishOptionPricing>& prices) {
    return Json::Array(Map(prices, &FinishOptionPricing::Serialize));
}

std::string OptionPricingtoString(const std::vector<OptionTier>& labels) {
    // One digit per tier holds while tiers stay below 10; BASIC1 and HOT give "13".
    return Join(Map(labels, [](OptionTier tier) { return std::to_string(static_cast<int>(tier)); }), "");
}

Color hexToColor(std::string_view text) {
    if (text == "NULL") return kClear;
    // Only the first six digits count, so any alpha is dropped: "#FF8800CC" is parsed as "FF8800".
    const std::optional<Color> color = Color::Parse(Replace(Replace(text, "0x", ""), "#", "").substr(0, 6));
    if (!color) throw std::runtime_error(Format("\"{0}\" is not a colour", text));
    return *color;
}

std::vector<Color> StringArrayToColorArray(const std::vector<std::string>& texts) {
    return Map(texts, hexToColor);
}

std::vector<std::string> ColorArrayToStringArray(const std::vector<Color>& colors) {
    return Map(colors, &Color::ToHex);
}

Json ColorArrayToArrayList(const std::vector<Color>& colors) {
    return Json::Array(Map(colors, [](Color color) { return Json(color.ToHex()); }));
}

std::string ColorArrayToStringJson(const std::vector<Color>& colors) {
    // An empty list gives "[]".
    return "[" + Join(ColorArrayToStringArray(colors), ",") + "]";
}

}  // namespace pricing
