#pragma once

#include <string>
#include <vector>

#include "game/core/constants/customise_options.h"

/// One entry of the order in which the level end offers customisation options: a kind of option and a tier of it.
struct CarCustomisationUpsellObjectData {
    std::string name;  ///< A label only.
    CustomOptionType customOptionType = CustomOptionType::NONE;
    CustomiseOptions customiseOptions = CustomiseOptions::COLORS;
    CarPaintFinish::Type finishType = CarPaintFinish::Type::GLOSSY;  ///< For paint.
};

/// The authored order of the level end's customisation offers.
struct CarCustomisationUpsellOrderData {
    static constexpr char ResourcePath[] = "GameData/CarCustomisationUpsellOrderData";

    std::vector<CarCustomisationUpsellObjectData> carCustomisationUpsellObjectData;

    /// Registers the asset, read from its file beside the other game data. An entry that names no known kind, tier or
    /// finish is left out.
    static void Register();
};
