/*
 * Builds quads whose four vertices share one centre and carry their corner offsets in the normal,
 * for the Billboard shader to spread across the view. AddHalo puts one such quad into a mesh of
 * its own.
 */
#include "engine/render/halo.h"

void AppendBillboard(MeshData& data, Vec3 center, Vec2 halfRight, Vec2 halfUp, Color color, int slot) {
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 offset = halfRight * (uv.x * 2 - 1) + halfUp * (uv.y * 2 - 1);
        data.vertices.push_back({center, Vec3(offset, 0), uv, color});
    }
    if (slot >= std::ssize(data.slots)) data.slots.resize(slot + 1);
    // Corners were added bottom left, top left, top right, bottom right. With `first` = 4 the
    // triangles are 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) data.slots.at(slot).push_back(first + corner);
}

void AppendHalo(MeshData& data, Vec3 center, float size, Color color, int slot) {
    AppendBillboard(data, center, {size / 2, 0}, {0, size / 2}, color, slot);
}

MeshRenderer& AddHalo(Object& object, Vec3 center, float size, Color color) {
    MeshData data;
    AppendHalo(data, center, size, color);
    return AddMesh(object, Mesh::Create(std::move(data)), Material::Billboard());
}
