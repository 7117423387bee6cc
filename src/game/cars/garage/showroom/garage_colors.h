#pragma once

#include <array>

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"

/// Gives the showroom one of its colour schemes at each visit.
class GarageColors : public Component {
public:
    /// A part of the walls and its material in each scheme.
    struct WallPart {
        Ref<MeshRenderer> renderer;
        std::vector<MaterialPtr> colors;
    };
    std::array<WallPart, 4> parts;

    void OnStart() override {
        const int scheme = Rng().Range(0, static_cast<int>(parts.front().colors.size()));
        for (const WallPart& part : parts) part.renderer->materials.at(0) = part.colors.at(scheme);
    }
};
