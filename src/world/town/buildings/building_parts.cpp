#include "world/town/buildings/building_parts.h"

namespace town {
namespace {

constexpr float kWindowBay = 3.3f;    // Metres.
constexpr float kSkylineHeight = 22;  // Metres.
constexpr Vec2 kBareWall{0.01f, 0.1f};
constexpr Color kBrick = Color::Hex(0xc9735a);
constexpr int kWindowsPerTile = 4;
constexpr int kShopColumns = 4, kShopRows = 4;

/// The colour of each shop in the picture of shop fronts.
constexpr std::uint32_t kShopColors[kShopColumns * kShopRows] = {
    0x8a4b2a, 0x1f7f5a, 0x27508f, 0xd9557f, 0xc8322b, 0x159a6c, 0x12a3c4, 0xf08fb0,
    0xe07b1a, 0x2a2733, 0x6a3fa0, 0x4c9a2a, 0xf2b51d, 0x22507f, 0x39434f, 0xe2483d,
};

void Awning(MeshBuilder& mesh, float middle, float width, std::uint32_t color) {
    constexpr int kStripes = 9;
    constexpr float kTop = 3.05f, kEdge = 2.6f, kReach = -1.25f, kValance = 0.22f;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float left = middle + width * (1.f * stripe / kStripes - 0.5f);
        const float right = left + width / kStripes;
        props::Paint(mesh, stripe % 2 ? 0xfaf6ec : color, 0.3f);
        mesh.Quad({left, kEdge, kReach}, {left, kTop, 0}, {right, kTop, 0}, {right, kEdge, kReach});
        props::Panel(mesh, {(left + right) / 2, kEdge - kValance, kReach}, {right - left, kValance});
    }
    props::Paint(mesh, color);
    for (float side : {-1.f, 1.f}) {
        const float x = middle + side * width / 2;
        mesh.Polygon({{x, kTop, 0}, {x, kEdge, kReach}, {x, kEdge - kValance, kReach}, {x, kEdge - kValance, 0}},
                     kRight * side);
    }
}

}  // namespace

void Walls(MeshBuilder& mesh, const Mass& mass, Surface facade, Color color, int variation, float storey) {
    props::Use(mesh, facade, color);
    const size_t first = mesh.VertexCount();
    for (int wall = 0; wall < 4; ++wall) {
        const float width = wall % 2 ? mass.size.z : mass.size.x;
        const float depth = wall % 2 ? mass.size.x : mass.size.z;
        const Vec2 windows = glm::max(glm::round(Vec2{width / kWindowBay, mass.size.y / storey}), 1.f);
        mesh.uvMin = Vec2((variation + wall) % kWindowsPerTile, variation / kWindowsPerTile % kWindowsPerTile) /
                     (1.f * kWindowsPerTile);
        mesh.uvMax = mesh.uvMin + windows / (1.f * kWindowsPerTile);
        const auto turned = mesh.Push(mass.foot, {0, wall * 90.f, 0});
        props::Panel(mesh, {0, 0, -depth / 2}, {width, mass.size.y});
    }
    mesh.ShadeBase((mesh.transform * Vec4(mass.foot, 1)).y, mass.size.y, 0.14f, first);
}

void Plinth(MeshBuilder& mesh, const Mass& mass, Color color) {
    constexpr float kFoundation = 1.5f;
    props::Use(mesh, Surface::Plain, color);
    props::Pillar(mesh, mass.foot - kUp * kFoundation, mass.size + kUp * kFoundation);
}

void FlatRoof(MeshBuilder& mesh, const Mass& mass, Color cornice) {
    constexpr float kHeight = 0.8f, kOverhang = 0.35f;
    props::Use(mesh, Surface::Plain, cornice);
    mesh.Box(mass.Top() + kUp * (kHeight / 2), {mass.size.x + 2 * kOverhang, kHeight, mass.size.z + 2 * kOverhang});
    mesh.color = kFlatRoofColor;
    mesh.Ground(mass.Top() + kUp * (kHeight + 0.15f), {mass.size.x - 0.6f, mass.size.z - 0.6f});
}

void PitchedRoof(MeshBuilder& mesh, const Mass& mass, float rise, float hip, Color tiles, Color gable) {
    constexpr float kEaves = 0.55f, kTile = 2.6f;
    const float x = mass.size.x / 2 + kEaves;
    const float z = mass.size.z / 2 + kEaves;
    for (float yaw : {0.f, 180.f}) {
        const auto turned = mesh.Push(mass.Top() + kUp * 0.2f, {0, yaw, 0});
        props::Use(mesh, Surface::RoofTiles, tiles, kTile);
        mesh.Quad({-x, 0, -z}, {hip - x, rise, 0}, {x - hip, rise, 0}, {x, 0, -z});
        if (hip == 0) props::Use(mesh, Surface::Plain, gable);
        mesh.Triangle({x, 0, -z}, {x - hip, rise, 0}, {x, 0, z});
    }
    props::Paint(mesh, 0xfaf8f2);
    mesh.Box(mass.Top() + kUp * 0.1f, {2 * x, 0.2f, 2 * z});
}

void Silhouette(Stage& stage, const Mass& mass, Surface facade, Color wall, Color roof, float rise) {
    const bool tall = mass.Top().y > kSkylineHeight;
    const auto draw = [&](MeshBuilder& mesh) {
        // Low buildings share one material, which also has a patch of bare wall for their roofs.
        Walls(mesh, mass, tall ? facade : Surface::StoneFacade,
              !tall && facade == Surface::BrickFacade ? kBrick : wall);
        props::Use(mesh, Surface::StoneFacade, roof);
        mesh.uvMin = mesh.uvMax = kBareWall;
        if (rise == 0) return mesh.Ground(mass.Top(), {mass.size.x, mass.size.z});
        const auto stretched = mesh.Push(mass.Top(), Vec3{0}, {mass.size.x * 0.55f, rise, mass.size.z * 0.55f});
        for (float side : {-1.f, 1.f}) {
            mesh.Quad({-side, 0, -side}, {-0.7f * side, 1, 0}, {0.7f * side, 1, 0}, {side, 0, -side});
            mesh.Triangle({side, 0, -side}, {0.7f * side, 1, 0}, {side, 0, side});
        }
    };
    stage.DrawIn(Layer::Silhouettes, draw);
    if (tall) stage.DrawIn(Layer::Skyline, draw);
}

void ShopRow(Stage& stage, Vec3 foot, float yaw, float width, Random& random) {
    const auto onBody = stage.body.Push(foot, {0, yaw, 0});
    const auto onDetail = stage.detail.Push(foot, {0, yaw, 0});
    const int count = std::max(1, RoundToInt(width / kShopWidth));
    int shop = random.Range(0, (kShopColumns * kShopRows));
    for (int i = 0; i < count; ++i, shop = (shop + 7) % (kShopColumns * kShopRows)) {
        const float middle = width * ((i + 0.5f) / count - 0.5f);
        props::Use(stage.body, Surface::Shops);
        props::UseAtlasCell(stage.body, shop, kShopColumns, kShopRows);
        stage.body.glow = 0.75f;
        props::Panel(stage.body, {middle, 0, -0.08f}, {width / count, kShopHeight - 0.1f});
        stage.scenery.AddLight(Vec3(stage.body.transform * Vec4{middle, 3, -1.5f, 1}), 6.5f, false);
        if (random.Chance(0.6f)) Awning(stage.detail, middle, width / count - 1, kShopColors[shop]);
    }
}

void NameBoard(MeshBuilder& mesh, Board board, Vec3 foot, Vec2 size, float glow) {
    props::Use(mesh, Surface::Boards);
    props::UseAtlasCell(mesh, static_cast<int>(board), 2, 8);
    mesh.glow = glow;
    props::Panel(mesh, foot, size);
}

}  // namespace town
