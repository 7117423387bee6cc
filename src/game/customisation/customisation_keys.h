#pragma once

#include <string>

#include "engine/base/color.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/customise_options.h"
#include "game/store/currency_purchaser.h"

/// The state of a customisation offer's button on the level-end upsell.
NAMED_ENUM(CustomisationUpsellState, None, NotUnlocked, Select, Selected, Max)

inline constexpr int ColorSpectrumIndex = 4;
inline constexpr int NeonSpectrumIndex = 4;

/// The preference keys under which each car keeps its choices, by the car's name.
namespace customisation_keys {

std::string Finish(const std::string& car);
std::string PaintMode(const std::string& car);
std::string ColorNumber(const std::string& car, CarPaintFinish::Type finish);
std::string SpectrumColor(const std::string& car);
std::string DecalNumber(const std::string& car);
std::string RimNumber(const std::string& car);
std::string SpoilerNumber(const std::string& car);
std::string SpoilerColor(const std::string& car);
std::string NeonNumber(const std::string& car);
std::string SpectrumNeon(const std::string& car);
std::string PoliceDecalNumber(const std::string& car);

/// A colour is four floats in one value; anything else reads as `fallback`.
Color ReadColor(const std::string& key, Color fallback = kClear);
/// Writes and saves.
void WriteColor(const std::string& key, Color color);
bool HasColor(const std::string& key);

}  // namespace customisation_keys

/// One customisation offer of the level-end upsell.
struct CarCustomisationSelectedCarData {
    CustomiseOptions customiseOptions{};
    CustomOptionType customOptionType = CustomOptionType::NONE;
    CarRecord carProperties;
    int customiseOptionsIndex = -1;
    CustomisationUpsellState customisationUpsellState = CustomisationUpsellState::None;
    CarPaintFinish::Type finishType = CarPaintFinish::Type::GLOSSY;

    void SetCarCustomisationSelectedCarData(CarRecord car, CustomiseOptions kind, CustomOptionType tier, int number,
                                            CustomisationUpsellState state, CarPaintFinish::Type finish);
    void Print() const;
};
