#pragma once

#include "world/town/buildings/building_parts.h"

namespace town {

/// The ground that one building gets, in the space of its stage.
struct Parcel {
    float width = 0, depth = 0;  ///< Metres.
    bool streetInFront = true, streetOnLeft = false, streetOnRight = false;
    float prominence = 0;  ///< 0..1; towers rise with it.
    /// Its index among the town's frontages, whose signs wait until the town knows which carry one of their own;
    /// below 0 for a building that is drawn whole at once.
    int frontage = -1;
};

void BuildShopHouse(Stage& stage, const Parcel& parcel, Random& random);
void BuildTower(Stage& stage, const Parcel& parcel, Random& random);
void BuildHotel(Stage& stage, const Parcel& parcel, Random& random);
/// With its garage, drive and front garden.
void BuildHouse(Stage& stage, const Parcel& parcel, Random& random);
/// A stone office of a capital, its height held low, with pilasters along its ground floor.
void BuildFederalBlock(Stage& stage, const Parcel& parcel, Random& random);
/// One of a terrace, flush with the pavement, with its stoop and bay window.
void BuildRowHouse(Stage& stage, const Parcel& parcel, Random& random);
void BuildWarehouse(Stage& stage, const Parcel& parcel, Random& random);
void BuildContainerStack(Stage& stage, const Parcel& parcel, Random& random);
void BuildStorageTank(Stage& stage, const Parcel& parcel, Random& random);

/// One of a list of 0xRRGGBB colours.
template <size_t Count>
Color PickColor(const std::uint32_t (&colors)[Count], Random& random) {
    return Color::Hex(colors[random.Range(0, static_cast<int>(Count))]);
}

}  // namespace town
