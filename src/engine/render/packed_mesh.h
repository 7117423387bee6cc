#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

/// A mesh's CPU copy in about a third of the room, and exact: positions as they are, every other attribute as an
/// index into a table of the values that the mesh uses, and triangles in 16 bits. A town square has thousands of
/// corners but only a few normals, colours and texture places, so this is how the parts of the town not yet drawn
/// wait for the GPU.
class PackedMesh {
public:
    /// None for a mesh with more corners than 16 bits can name.
    static std::optional<PackedMesh> Pack(const MeshData& data);

    MeshData Unpacked() const;
    std::size_t Bytes() const;

private:
    /// What a corner has besides its position.
    struct Shade {
        Color color;
        float glow;
    };

    std::vector<Vec3> positions;
    std::vector<std::array<std::uint16_t, 3>> corners;  ///< Into normals, uvs and shades.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Shade> shades;
    std::vector<std::vector<std::uint16_t>> slots;
};
