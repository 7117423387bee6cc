/*
 * Turns the shaped land into meshes, patch by patch, with water over the low parts, an ocean round
 * the edge and a separate ground surface in the street mesh. Draw drives it all: a patch may get
 * water, then firm ground, then a near mesh and a coarser far mesh. DrawPatch builds both meshes,
 * with vertex colours from ColorAt and, for far land, heights from FarHeight. A patch is 64 m on a
 * side, eight node spacings of 8 m. Nothing here alters the terrain, so its nodes and patches must
 * be ready before Draw runs.
 */
#include "world/town/land/noise.h"
#include "world/town/land/terrain.h"

namespace town {
namespace {

constexpr Color kLushGrass = Color::Hex(0x6fbd47);
constexpr Color kSunnyGrass = Color::Hex(0x98cf52);
constexpr Color kDryGrass = Color::Hex(0x9db552);
constexpr Color kForest = Color::Hex(0x23703f);
constexpr Color kRock = Color::Hex(0xa08c78);
constexpr Color kSand = Color::Hex(0xffecc4);
constexpr Color kGravel = Color::Hex(0xbdb8ae);
constexpr Color kSea = Color::Hex(0x1aa6dc);

constexpr float kGroundTile = 14;    // Metres.
constexpr float kWaterTile = 40;     // Metres.
constexpr float kOceanReach = 2500;  // Metres beyond the terrain.

void DrawWater(Scenery& scenery, Vec3 min, Vec3 max) {
    const Vec3 middle{(min.x + max.x) / 2, LandPlan::kWaterLevel, (min.z + max.z) / 2};
    MeshBuilder& mesh = scenery.At(Layer::Water, middle);
    props::Use(mesh, Surface::Water, kSea, kWaterTile);
    mesh.Ground(middle, {max.x - min.x, max.z - min.z});
}

// Four rectangles frame the terrain without overlapping: two cover the full width beyond its ends
// in Z, and two fill the sides between them. The Y of the corners is ignored, since DrawWater lays
// its sheet at the water level.
void DrawOcean(Scenery& scenery, Vec3 min, Vec3 max) {
    const Vec3 farMin = min - kOceanReach;
    const Vec3 farMax = max + kOceanReach;
    DrawWater(scenery, farMin, {farMax.x, 0, min.z});
    DrawWater(scenery, {farMin.x, 0, max.z}, farMax);
    DrawWater(scenery, {farMin.x, 0, min.z}, {min.x, 0, max.z});
    DrawWater(scenery, {max.x, 0, min.z}, {farMax.x, 0, max.z});
}

}  // namespace

Color Terrain::ColorAt(Vec3 position) const {
    const float height = HeightAt(position);
    const District district = plan.DistrictAt(position);
    // Sand is tested before gravel, so an industrial shore less than 0.6 m above the water is
    // still sand.
    if (height < LandPlan::kWaterLevel + 0.6f || (district == District::Beach && height < 2)) return kSand;
    if (district == District::Industrial) return kGravel;

    Color color = Lerp(kLushGrass, kSunnyGrass, 0.5f + 0.6f * Noise(position, 130));
    color = Lerp(color, kDryGrass, InverseLerp(15, 130, height));
    // The factors multiply, so forest needs both height and favourable noise: at 24 m the first is
    // 0.5, and with noise at 0.3 the second is 1, which gives half forest.
    color = Lerp(color, kForest, InverseLerp(8, 40, height) * InverseLerp(-0.35f, 0.3f, Noise(position, 190)));
    // Rock is blended last so that it shows through any growth on steep ground. A slope of 0.85
    // lies midway between the limits and gives half rock.
    return Lerp(color, kRock, InverseLerp(0.65f, 1.05f, SlopeAt(position)));
}

bool Terrain::IsHidden(const Patch& patch, const std::function<bool(Vec3)>& isCovered) const {
    // A stride of kPatch means that the whole patch is one flat quad. Finer patches have relief
    // and are drawn regardless of cover.
    if (patch.stride != kPatch) return false;
    for (float z = 0; z <= kPatch * kSpacing; z += 2) {
        for (float x = 0; x <= kPatch * kSpacing; x += 2) {
            // Samples lie 2 m apart with both edges included, 33 by 33 points, and a single bare
            // one keeps the whole patch.
            if (!isCovered(PositionOf(patch.column, patch.row) + Vec3{x, 0, z})) return false;
        }
    }
    return true;
}

/// Where coarse land meets finer land or a road it keeps to the lowest ground near by, so that it neither leaves a
/// crack nor covers the road.
float Terrain::FarHeight(int column, int row) const {
    const Node& node = NodeAt(column, row);
    const Vec3 position = PositionOf(column, row);
    const bool nearRoad = node.roadGap < kFarStride * kSpacing;
    const bool alongX = nearRoad || Repeat(position.z, Scenery::kLandCell) < kSpacing;
    const bool alongZ = nearRoad || Repeat(position.x, Scenery::kLandCell) < kSpacing;
    if (!plan.planted.Contains(position) || node.height <= 0) return node.height;

    float height = node.height;
    // The search goes three nodes, 24 m, each way, and stops short of the next far vertex at 32 m.
    for (int step = 1 - kFarStride; step < kFarStride; ++step) {
        if (alongX) height = std::min(height, HeightAt(position + kRight * (step * kSpacing)));
        if (alongZ) height = std::min(height, HeightAt(position + kForward * (step * kSpacing)));
    }
    return height;
}

/// Deep water has no floor, so a car that drives into it sinks and is put back on the road.
void Terrain::AddFirmGround(MeshBuilder& street, const Patch& patch) const {
    const auto corner = [&](int column, int row) { return PositionOf(column, row) + kUp * NodeAt(column, row).height; };
    for (int row = patch.row; row < patch.row + kPatch; row += patch.stride) {
        for (int column = patch.column; column < patch.column + kPatch; column += patch.stride) {
            const Vec3 a = corner(column, row);
            const Vec3 b = corner(column, row + patch.stride);
            const Vec3 c = corner(column + patch.stride, row + patch.stride);
            const Vec3 d = corner(column + patch.stride, row);
            // One corner above the limit keeps the whole quad, so the ground runs on a little into
            // the shallows.
            if (std::max({a.y, b.y, c.y, d.y}) > LandPlan::kWaterLevel - 0.3f) street.Quad(a, b, c, d);
        }
    }
}

void Terrain::DrawPatch(MeshBuilder& mesh, const Patch& patch, bool far) const {
    // Far land uses every fourth node or fewer: 3 by 3 vertices, against 9 by 9 at stride 1. The
    // stride must divide kPatch, or the last vertices would miss the patch's edge.
    const int stride = far ? std::max(patch.stride, kFarStride) : patch.stride;
    const std::uint32_t first = mesh.VertexCount();
    const std::uint32_t side = kPatch / stride + 1;
    for (std::uint32_t i = 0; i < side * side; ++i) {
        const int column = patch.column + i % side * stride;
        const int row = patch.row + i / side * stride;
        const Vec3 position =
            PositionOf(column, row) + kUp * (far ? FarHeight(column, row) : NodeAt(column, row).height);
        const auto fall = [&](Vec3 axis) {
            // The height difference across two spacings, 16 m, matches the 2 * kSpacing in the
            // normal's Y.
            return HeightAt(position - axis * kSpacing) - HeightAt(position + axis * kSpacing);
        };
        props::Use(mesh, Surface::Ground, ColorAt(position));
        mesh.AddVertex(position, Normalized(Vec3{fall(kRight), 2 * kSpacing, fall(kForward)}),
                       Vec2{position.x, position.z} / kGroundTile);
        // Vertices in the first row or column have no cell behind them. Each later one closes a
        // cell with three vertices already added.
        if (i % side == 0 || i < side) continue;
        const std::uint32_t last = first + i;
        mesh.AddTriangle(last - side - 1, last - 1, last);
        mesh.AddTriangle(last - side - 1, last, last - side);
    }
}

void Terrain::Draw(Scenery& scenery, const std::function<bool(Vec3)>& isCovered) const {
    for (const Patch& patch : patches) {
        const Vec3 min = PositionOf(patch.column, patch.row);
        const Vec3 max = PositionOf(patch.column + kPatch, patch.row + kPatch);
        if (patch.lowest < LandPlan::kWaterLevel + 0.5f) DrawWater(scenery, min, max);
        AddFirmGround(scenery.street, patch);
        // Firm ground comes before this test because land just under the surface must still carry
        // a car.
        if (patch.highest < LandPlan::kWaterLevel) continue;
        if (!IsHidden(patch, isCovered)) DrawPatch(scenery.At(Layer::Land, (min + max) / 2.f), patch, false);
        DrawPatch(scenery.At(Layer::FarLand, (min + max) / 2.f), patch, true);
    }
    DrawOcean(scenery, PositionOf(0, 0), PositionOf(columns - 1, rows - 1));
}

}  // namespace town
