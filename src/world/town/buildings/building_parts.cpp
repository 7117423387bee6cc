#include "world/town/buildings/building_parts.h"

namespace town {
namespace {

constexpr float kWindowBay = 3.3f;    // Metres.
constexpr float kSkylineHeight = 22;  // Metres.
constexpr Vec2 kBareWall{0.01f, 0.1f};
constexpr Color kBrick = Color::Hex(0xc9735a);
constexpr int kWindowsPerTile = 4;
constexpr int kShopColumns = 4, kShopRows = 4, kShopCount = kShopColumns * kShopRows;
constexpr float kShopPanel = kShopHeight - 0.1f;  // Metres: the height of a shop front.
constexpr float kShopGlow = 0.75f;                // Shop fronts are lit at night.
constexpr std::uint32_t kFrameColor = 0xefe9dd;   // Round each shop of the picture.
constexpr std::uint32_t kAwningStripe = 0xfaf6ec;

// In pixels of one cell of the picture of shop fronts, from its top left corner: it is 512 across and 192 down. Its
// fascia takes the top rows, the sign's capitals stand on the middle of them, and the band at its left end has no
// lettering in any cell.
constexpr float kCellColumns = 512, kCellRows = 192;
constexpr float kFasciaRows = 62, kWordsRow = 32.5f, kCapRows = 27;
constexpr Vec2 kBareBand{24, 40};

/// The colour of each shop in the picture of shop fronts.
constexpr std::uint32_t kShopColors[kShopCount] = {
    0x8a4b2a, 0x1f7f5a, 0x27508f, 0xd9557f, 0xc8322b, 0x159a6c, 0x12a3c4, 0xf08fb0,
    0xe07b1a, 0x2a2733, 0x6a3fa0, 0x4c9a2a, 0xf2b51d, 0x22507f, 0x39434f, 0xe2483d,
};
/// The colour of each shop's lettering.
constexpr std::uint32_t kShopInks[kShopCount] = {
    0xffe9c2, 0xfff4d8, 0xffe08a, 0xffffff, 0xfff3d0, 0xffffff, 0xffffff, 0x5a2340,
    0xffffff, 0xf2cf7a, 0xffffff, 0xffffff, 0x8a1f14, 0xffffff, 0xe9d9a6, 0xffe95c,
};

/// The part of a shop's cell between two columns and two rows of its pixels.
void UseCellPart(MeshBuilder& mesh, int cell, Vec2 columns, Vec2 rows) {
    props::UseAtlasCell(mesh, cell, kShopColumns, kShopRows);
    const Vec2 corner = mesh.uvMin, size = mesh.uvMax - mesh.uvMin;
    mesh.uvMin = corner + size * Vec2(columns.x / kCellColumns, 1 - rows.y / kCellRows);
    mesh.uvMax = corner + size * Vec2(columns.y / kCellColumns, 1 - rows.x / kCellRows);
}

void Awning(MeshBuilder& mesh, float middle, float width, std::uint32_t color) {
    constexpr int kStripes = 9;
    constexpr float kTop = 3.05f, kEdge = 2.6f, kReach = -1.25f, kValance = 0.22f;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float left = middle + width * (1.f * stripe / kStripes - 0.5f);
        const float right = left + width / kStripes;
        props::Paint(mesh, stripe % 2 ? kAwningStripe : color, 0.3f);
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
    mesh.NoteWalledBox(mass.foot, mass.size);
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

namespace {

/// Runs `amend` under the transforms that the stage's meshes had when it was asked for, and puts them back.
void AmendUnder(MeshBuilder& body, const Mat4& bodyFrame, MeshBuilder& detail, const Mat4& detailFrame, auto amend) {
    const Mat4 bodyBefore = body.transform, detailBefore = detail.transform;
    body.transform = bodyFrame;
    detail.transform = detailFrame;
    amend();
    body.transform = bodyBefore;
    detail.transform = detailBefore;
}

/// A level direction of the mesh's current space, in the town's.
Vec3 Level(const MeshBuilder& mesh, Vec3 local) {
    Vec3 way(mesh.transform * Vec4(local, 0));
    way.y = 0;
    return glm::normalize(way);
}

/// The corners of the texture that a quad of `UseCellPart` would show.
std::pair<Vec2, Vec2> CellPart(int cell, Vec2 columns, Vec2 rows) {
    MeshBuilder probe;
    UseCellPart(probe, cell, columns, rows);
    return {probe.uvMin, probe.uvMax};
}

/// A row of shop fronts along a wall that faces -Z, as the town's stock drew it: where its panels and awnings lie in
/// the meshes, so that a business of the town's own can make them its own.
struct ShopFronts {
    float width = 0;
    int count = 1;
    size_t panels = 0;                   ///< The first vertex of the panels, four a shop, in the body's mesh.
    size_t awnings = 0, awningsEnd = 0;  ///< The vertices of the awnings in the detail's mesh.

    float Middle(int shop) const { return width * ((shop + 0.5f) / count - 0.5f); }

    /// One business in all the shops: the windows of its kind, each under the same fascia that runs the whole row
    /// and carries its name. The fascia is the bare end of the band of the window's own cell, drawn out; the name is
    /// set in the cell's ink and the awnings take the cell's colour.
    void MakeOwn(Scenery& scenery, MeshBuilder& body, MeshBuilder& detail, const BuildingSite& site) const {
        const int shop = static_cast<int>(site.window);
        const float fascia = kShopPanel * (1 - kFasciaRows / kCellRows);
        const auto [windowMin, windowMax] = CellPart(shop, {0, kCellColumns}, {kFasciaRows, kCellRows});
        // Each panel keeps its place and gives its top to the fascia. Its corners run bottom left, top left, top
        // right, bottom right.
        constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        size_t corner = 0;
        body.Modify(panels, [&](Vertex& vertex) {
            if (corner >= 4 * static_cast<size_t>(count)) return;
            const Vec2 fraction = kCorners[corner++ % 4];
            vertex.uv = windowMin + (windowMax - windowMin) * fraction;
            if (fraction.y == 1) vertex.position.y -= kShopPanel - fascia;
        });
        const Color colour = Color::Hex(kShopColors[shop]);
        const Color stripe = Color::Hex(kAwningStripe);
        detail.Modify(awnings, [&, index = awnings](Vertex& vertex) mutable {
            if (index++ < awningsEnd && vertex.color != stripe) vertex.color = colour;
        });

        props::Use(body, Surface::Shops);
        const auto [bandMin, bandMax] = CellPart(shop, kBareBand, {0, kFasciaRows});
        body.uvMin = bandMin;
        body.uvMax = bandMax;
        body.glow = kShopGlow;
        props::Panel(body, {0, fascia, -0.08f}, {width, kShopPanel - fascia});

        const float words = kShopPanel * (1 - kWordsRow / kCellRows);
        scenery.letterings.push_back({Vec3(body.transform * Vec4{0, words, -0.14f, 1}),
                                      Level(body, kForward),
                                      {width - 1.2f, kShopPanel * kCapRows / kCellRows},
                                      site.sign,
                                      Color::Hex(kShopInks[shop])});
    }
};

}  // namespace

void AmendFrontSign(Stage& stage, int frontage, SignAmendment amend) {
    if (frontage < 0) return;
    stage.scenery.frontSigns.emplace_back(
        static_cast<size_t>(frontage),
        [amend = std::move(amend), &scenery = stage.scenery, &body = stage.body, bodyFrame = stage.body.transform,
         &detail = stage.detail, detailFrame = stage.detail.transform](const BuildingSite& own) {
            AmendUnder(body, bodyFrame, detail, detailFrame, [&] { amend(scenery, body, detail, own); });
        });
}

void ShopRow(Stage& stage, Vec3 foot, float yaw, float width, Random& random, int frontage) {
    const auto onBody = stage.body.Push(foot, {0, yaw, 0});
    const auto onDetail = stage.detail.Push(foot, {0, yaw, 0});
    ShopFronts fronts{width, std::max(1, RoundToInt(width / kShopWidth)), stage.body.VertexCount(),
                      stage.detail.VertexCount()};
    int shop = random.Range(0, kShopCount);
    for (int i = 0; i < fronts.count; ++i, shop = (shop + 7) % kShopCount) {
        const float middle = fronts.Middle(i);
        props::Use(stage.body, Surface::Shops);
        props::UseAtlasCell(stage.body, shop, kShopColumns, kShopRows);
        stage.body.glow = kShopGlow;
        props::Panel(stage.body, {middle, 0, -0.08f}, {width / fronts.count, kShopPanel});
        stage.scenery.AddLight(Vec3(stage.body.transform * Vec4{middle, 3, -1.5f, 1}), 6.5f, false);
        if (random.Chance(0.6f)) Awning(stage.detail, middle, width / fronts.count - 1, kShopColors[shop]);
    }
    fronts.awningsEnd = stage.detail.VertexCount();
    AmendFrontSign(stage, frontage,
                   [fronts](Scenery& scenery, MeshBuilder& body, MeshBuilder& detail, const BuildingSite& own) {
                       fronts.MakeOwn(scenery, body, detail, own);
                   });
}

void OwnNameBoard(Scenery& scenery, MeshBuilder& mesh, const BuildingSite& site, Vec3 foot, Vec2 size,
                  float drawDistance) {
    constexpr float kFrame = 0.14f, kThickness = 0.16f;
    const int shop = static_cast<int>(site.window);
    props::Paint(mesh, kFrameColor, kShopGlow);
    mesh.Box(foot + Vec3{0, size.y / 2, kThickness / 2}, {size.x, size.y, kThickness});
    props::Paint(mesh, kShopColors[shop], kShopGlow);
    props::Panel(mesh, foot + Vec3{0, kFrame, -0.03f}, size - 2 * kFrame);
    scenery.letterings.push_back({Vec3(mesh.transform * Vec4(foot + Vec3{0, size.y / 2, -0.08f}, 1)),
                                  Level(mesh, kForward),
                                  {size.x - 2 * kFrame - 0.5f, (size.y - 2 * kFrame) * 0.5f},
                                  site.sign,
                                  Color::Hex(kShopInks[shop]),
                                  drawDistance});
}

void NameBoard(MeshBuilder& mesh, Board board, Vec3 foot, Vec2 size, float glow) {
    props::Use(mesh, Surface::Boards);
    props::UseAtlasCell(mesh, static_cast<int>(board), 2, 8);
    mesh.glow = glow;
    props::Panel(mesh, foot, size);
}

}  // namespace town
