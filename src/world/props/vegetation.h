#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace props {

enum class Plant { Oak, Lime, Blossom, Maple, StreetTree, Cypress, Pine, Palm, TallPalm, Bush, FlowerBush };

/// A plant at its foot, for near, middle and far views; the far ones of small plants are empty.
struct PlantModel {
    std::array<MeshData, 3> levels;
    float trunkWidth = 0;  ///< Metres: the width of what a car runs into, a trunk or a bush.
};

const PlantModel& ModelOf(Plant plant);

}  // namespace props
