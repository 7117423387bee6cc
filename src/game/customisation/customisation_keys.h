#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/customise_options.h"
#include "game/store/currency_purchaser.h"
#include "game/upsell/customisation_offer.h"

/// The preference keys under which each car keeps its choices, by the car's name.
namespace customisation_keys {

/// A key made of the car's name and a fixed ending.
struct CarKey {
    std::string_view ending;
    std::string operator()(const std::string& car) const { return car + std::string(ending); }
};

inline constexpr CarKey Finish{"_Finish"};
inline constexpr CarKey PaintMode{"_PaintMode"};
inline constexpr CarKey SpectrumColor{"_color_selected"};
inline constexpr CarKey DecalNumber{"Decal Number"};
inline constexpr CarKey RimNumber{"Rim Number"};
inline constexpr CarKey SpoilerNumber{"Spoiler Number"};
inline constexpr CarKey SpoilerColor{"Spoiler Color"};
inline constexpr CarKey NeonNumber{"Neon Number"};
inline constexpr CarKey SpectrumNeon{"_neon_selected"};
inline constexpr CarKey PoliceDecalNumber{"PoliceDecal Number"};
/// The colour chosen in one finish.
std::string ColorNumber(const std::string& car, CarPaintFinish::Type finish);

/// A colour is four floats in one value; anything else reads as `fallback`.
Color ReadColor(const std::string& key, Color fallback = kClear);
/// Writes and saves.
void WriteColor(const std::string& key, Color color);
bool HasColor(const std::string& key);

}  // namespace customisation_keys
