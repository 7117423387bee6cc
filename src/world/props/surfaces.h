#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"

namespace props {

/// The material slots that all scenery shares, so that any two pieces can be merged into one mesh.
enum class Surface {
    Plain,  ///< Only the vertex colour.
    Asphalt,
    Paving,
    Track,
    Ground,
    Water,
    RoadPaint,
    RoadWords,
    ContactShade,
    Leaves,
    Frond,
    RoofTiles,
    Ribbed,
    Shops,
    Boards,
    GlassFacade,
    OfficeFacade,
    StoneFacade,
    BrickFacade,
    StuccoFacade,
    HotelFacade,
    SidingFacade,
    WarehouseFacade,
};

/// One material for each `Surface`, in its order.
const std::vector<MaterialPtr>& SurfaceMaterials();

/// Sets the whole brush: what follows has this surface and colour and does not glow. Each face shows the whole
/// texture, or with a `tileSize` above 0 a tile every that many metres.
void Use(MeshBuilder& mesh, Surface surface, Color color = kWhite, float tileSize = 0);
/// Plain colour from 0xRRGGBB.
void Paint(MeshBuilder& mesh, std::uint32_t rgb, float glow = 0);
/// Shows one cell of an atlas; cells count from the top left, row by row.
void UseAtlasCell(MeshBuilder& mesh, int cell, int columns, int rows);

/// A box without a bottom that stands on `foot`.
void Pillar(MeshBuilder& mesh, Vec3 foot, Vec3 size);
/// An upright rectangle that stands on `foot` and faces -Z.
void Panel(MeshBuilder& mesh, Vec3 foot, Vec2 size);
/// A thin bar without ends.
void Strut(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius);

}  // namespace props
