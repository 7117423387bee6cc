/*
 * Gives the props a common palette and the step that finishes them. Builders fill a MeshBuilder
 * with coloured shapes, by hand or through AddStripedBar, then AddProp builds the mesh onto an
 * object.
 */
#pragma once

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace prop_colors {
inline constexpr Color kSteel = Color::Hex(0x9aa3ad);
inline constexpr Color kDarkSteel = Color::Hex(0x3a4049);
inline constexpr Color kRubber = Color::Hex(0x1e2024);
inline constexpr Color kChalk = Color::Hex(0xf4f4f0);
inline constexpr Color kSignalRed = Color::Hex(0xdc3a30);
inline constexpr Color kSafetyOrange = Color::Hex(0xff7d1f);
inline constexpr Color kSafetyYellow = Color::Hex(0xf7c22b);
inline constexpr Color kConcrete = Color::Hex(0xbdbab2);
inline constexpr Color kTimber = Color::Hex(0xc2945a);
inline constexpr Color kWindow = Color::Hex(0x1d2c3d);
}  // namespace prop_colors

/// Gives an object the vertex-coloured shapes drawn so far.
inline MeshRenderer& AddProp(Object& object, MeshBuilder& mesh) {
    // Made on the first call and shared by all props, whose colours lie in their vertices.
    static const MaterialPtr material = Material::Lit();
    MeshRenderer& renderer = AddMesh(object, mesh.Build(), material);
    renderer.drawDistance = 220;
    return renderer;
}

/// A bar along X in stripes of white and a colour.
inline void AddStripedBar(MeshBuilder& mesh, Vec3 centre, Vec3 size, Color color) {
    // Setting the lowest bit makes the count odd, so both ends show the colour. A bar 4 long gives
    // 6, then 7 stripes of about 0.57; short bars get three.
    const int stripes = std::max(3, static_cast<int>(size.x / 0.6f) | 1);
    const float stripe = size.x / static_cast<float>(stripes);
    mesh.glow = 0.35f;
    for (int index = 0; index < stripes; ++index) {
        mesh.color = index % 2 == 0 ? color : prop_colors::kChalk;
        mesh.Box(centre + kRight * ((static_cast<float>(index) + 0.5f) * stripe - size.x / 2),
                 {stripe, size.y, size.z});
    }
    // The builder goes on to other shapes, which must not glow.
    mesh.glow = 0;
}
