#pragma once

#include <array>

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"

/// Gives the showroom one of its colour schemes at each visit.
class GarageColors : public Component {
public:
    /// The four parts of the walls, and the material of each in every scheme, in matching order.
    Ref<MeshRenderer> garage1, garage2, garage3, garage4;
    std::vector<MaterialPtr> garage1Colors, garage2Colors, garage3Colors, garage4Colors;

    void OnStart() override {
        const int scheme = Rng().Range(0, static_cast<int>(garage1Colors.size()));
        const std::array<std::pair<MeshRenderer*, const std::vector<MaterialPtr>*>, 4> parts{
            {{garage1.Get(), &garage1Colors},
             {garage2.Get(), &garage2Colors},
             {garage3.Get(), &garage3Colors},
             {garage4.Get(), &garage4Colors}}};
        for (const auto& [renderer, colors] : parts) renderer->materials.at(0) = colors->at(scheme);
    }
};
