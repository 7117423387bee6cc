/*
 * Builds the scenery around a car at the origin in bands along +Z: road, paving, lawn with trees,
 * then town and hills. The Add helpers append to one shared MeshBuilder, choosing surface and
 * colour before each shape. Build takes a mesh from it twice, first for the ground and skyline,
 * which cast no shadows, then for everything near the car. One seeded Random runs through the
 * skyline and then the park, so the order of those calls and of the draws inside them decides the
 * layout.
 */
#include "game/level/screens/result_square.h"

#include "engine/base/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/theme/palette.h"
#include "game/weather/seasons/season_scenery.h"
#include "world/props/furniture.h"
#include "world/props/surfaces.h"
#include "world/props/vegetation.h"

using namespace props;

namespace result_square {
namespace {

// Metres from the car.
constexpr float kKerb = 9, kLawn = 13, kTrees = 22, kFarTrees = 48, kTown = 260, kHills = 620;
constexpr float kLampSpacing = 7, kBuntingHeight = 3.7f;
constexpr int kLampsEachSide = 4;

void Place(MeshBuilder& mesh, const MeshData& piece, Vec3 position, float yaw = 0, float scale = 1) {
    // The pushed transform applies while `at` lives, which is until the piece has been appended.
    const auto at = mesh.Push(position, {0, yaw, 0}, Vec3(scale));
    Use(mesh, Surface::Plain);
    mesh.Append(piece);
}

// 0 degrees lies on +Z, the side away from the camera, and 180 on the camera's side.
Vec3 OnCircle(float degrees, float radius, float height = 0) {
    return Euler(0, degrees, 0) * Vec3(0, height, radius);
}

void Pave(MeshBuilder& mesh, Surface surface, uint32_t color, float tileSize, Vec3 centre, Vec2 size) {
    Use(mesh, surface, Color::Hex(color));
    mesh.tileSize = tileSize;
    mesh.Ground(centre, size);
    // Set back to 0 so that the tile size does not carry over to later shapes.
    mesh.tileSize = 0;
}

void AddGround(MeshBuilder& mesh) {
    // The bands meet edge to edge: asphalt is centred on z = -21 and 60 deep, so it ends at the
    // kerb at 9; paving fills 9 to 13; the lawn runs from 13 to 633, past the hills at 620.
    Pave(mesh, Surface::Asphalt, 0x747b8c, 6, {0, 0, kKerb - 30}, {160, 60});
    Pave(mesh, Surface::Paving, 0xe9dcc6, 3, {0, 0.14f, (kKerb + kLawn) / 2}, {160, kLawn - kKerb});
    Pave(mesh, Surface::Ground, 0x74b84c, 12, {0, 0.14f, kLawn + kHills / 2}, {3 * kHills, kHills});
    Paint(mesh, 0xd8d8d4);
    mesh.Box({0, 0.075f, kKerb}, {160, 0.15f, 0.25f});

    Use(mesh, Surface::RoadPaint);
    for (int bay = -10; bay < 10; ++bay) mesh.Ground({(bay + 0.5f) * 2.8f, 0.005f, kKerb - 1.9f}, {0.12f, 3.4f});
}

void AddPodium(MeshBuilder& mesh, float radius) {
    constexpr int kChequers = 56;
    Use(mesh, Surface::Plain, theme::kAmber);
    // The amber drum stops 1 cm below the podium's top so that the disc and chequers cover it
    // without sharing a plane. The chequers end at radius + 0.38, which leaves a thin amber rim.
    mesh.Cylinder({0, 0, 0}, {0, kPodiumHeight - 0.01f, 0}, radius + 0.5f, radius + 0.44f, kChequers);
    Paint(mesh, 0xdfe6f2);
    mesh.Disc({0, kPodiumHeight, 0}, kUp, radius, kChequers);
    for (int row = 0; row < 2; ++row) {
        const float inner = radius + row * 0.19f, outer = inner + 0.19f;
        for (int i = 0; i < kChequers; ++i) {
            const float from = 360.f * i / kChequers, to = 360.f * (i + 1) / kChequers;
            // Adding the row shifts the second ring by one square. kChequers must stay even, or
            // two squares of one colour would meet where the ring closes.
            Use(mesh, Surface::Plain, (i + row) % 2 ? kWhite : theme::kNavy);
            mesh.Quad(OnCircle(from, inner, kPodiumHeight), OnCircle(from, outer, kPodiumHeight),
                      OnCircle(to, outer, kPodiumHeight), OnCircle(to, inner, kPodiumHeight));
        }
    }
}

void AddCones(MeshBuilder& mesh, float radius) {
    // The gap between 140 and 228 degrees keeps the camera's side clear.
    for (const float degrees : {100.f, 140.f, 228.f, 268.f, 320.f})
        Place(mesh, ModelOf(Furniture::Cone).mesh, OnCircle(degrees, radius * 1.12f));
    Place(mesh, ModelOf(Furniture::Barricade).mesh, OnCircle(48, radius * 1.9f), 20);
}

void AddBunting(MeshBuilder& mesh, float fromX) {
    constexpr int kFlags = 12;
    constexpr Color kColors[] = {theme::kRed, theme::kAmber, kWhite, theme::kBlue};
    // Gives a point on the sagging string, with `flag` counted from 0 to kFlags. Both ends hang at
    // 3.7 m; halfway, at flag 6, the drop is 2.6 * 0.5 * 0.5 = 0.65, so the string is at 3.05 m.
    const auto string = [&](float flag) {
        const float along = flag / kFlags;
        return Vec3(fromX + along * kLampSpacing, kBuntingHeight - 2.6f * along * (1 - along), kKerb + 0.8f);
    };
    for (int i = 0; i < kFlags; ++i) {
        Use(mesh, Surface::Plain, kColors[i % std::size(kColors)]);
        mesh.Triangle(string(i + 0.1f), string(i + 0.9f), string(i + 0.5f) - kUp * 0.5f);
        Paint(mesh, 0xffffff);
        Strut(mesh, string(i), string(i + 1.f), 0.012f);
    }
}

void AddPromenade(MeshBuilder& mesh, bool isFestive) {
    for (int i = -kLampsEachSide; i < kLampsEachSide; ++i) {
        const float x = (i + 0.5f) * kLampSpacing;
        Place(mesh, ModelOf(Furniture::ParkLamp).mesh, {x, 0.14f, kKerb + 0.8f});
        // Benches stand midway between lamps: i = -4, -2, 0 and 2 give x = -21, -7, 7 and 21.
        if (i % 2 == 0) Place(mesh, ModelOf(Furniture::Bench).mesh, {x + kLampSpacing / 2, 0.14f, kLawn - 1});
        // Each string reaches to the next lamp, so the last lamp starts none: eight lamps carry
        // seven strings.
        if (isFestive && i + 1 < kLampsEachSide) AddBunting(mesh, x);
    }
}

/// The plants of a season: the hedge's two kinds, the near trees in turn, and the far trees' two kinds.
struct ParkPlants {
    Plant hedge, hedgeAccent;
    std::array<Plant, 5> near;
    Plant far, farAccent;
};

constexpr ParkPlants kSummerPark{Plant::FlowerBush,
                                 Plant::Bush,
                                 {Plant::Palm, Plant::Blossom, Plant::Lime, Plant::TallPalm, Plant::Maple},
                                 Plant::Oak,
                                 Plant::Cypress};
constexpr ParkPlants kWinterPark{Plant::Bush,
                                 Plant::Bush,
                                 {Plant::Pine, Plant::Cypress, Plant::Pine, Plant::Oak, Plant::Pine},
                                 Plant::Pine,
                                 Plant::Cypress};

void AddPark(MeshBuilder& mesh, Random& random, const ParkPlants& plants) {
    for (int i = -14; i <= 14; ++i) {
        const Plant bush = i % 3 ? plants.hedge : plants.hedgeAccent;
        Place(mesh, ModelOf(bush).levels[0], {i * 2.1f, 0.1f, kLawn + 1.2f}, random.Range(0.f, 360.f), 0.75f);
    }
    for (int i = 0; i < 6; ++i) {
        for (const int side : {-1, 1}) {
            const Vec3 foot{side * (7.5f + i * 5.5f), 0, kTrees + random.Range(-2.f, 9.f)};
            // The right side starts three plants further on, so the two trees of a pair differ in
            // summer: for i = 0, a palm on the left and a tall palm on the right.
            const Plant tree = plants.near[(i + (side > 0) * 3) % plants.near.size()];
            Place(mesh, ModelOf(tree).levels[0], foot, random.Range(0.f, 360.f), 0.85f);
        }
    }
    for (int i = -16; i <= 16; ++i) {
        const Vec3 foot{i * 7.f, 0, kFarTrees + random.Range(30.f, 70.f)};
        // These trees stand 78 to 118 m away and use levels[1], while the nearer plants use
        // levels[0].
        Place(mesh, ModelOf(i % 3 ? plants.far : plants.farAccent).levels[1], foot, random.Range(0.f, 360.f));
    }
}

/// On the paving beside the car, between the first lamps and benches, looking at it.
void AddSnowmen(MeshBuilder& mesh) {
    const MeshData snowman = Snowman();
    for (const float x : {-0.75f * kLampSpacing, 0.75f * kLampSpacing}) {
        // The yaw turns each one inwards from facing the camera: x = -5.25 gives 164.25 degrees, x
        // = 5.25 gives 195.75.
        Place(mesh, snowman, {x, 0.14f, kKerb + 2}, 180 + x * 3, 1.1f);
    }
}

void AddSkyline(MeshBuilder& mesh, Random& random) {
    constexpr std::array kFacades{Surface::GlassFacade, Surface::OfficeFacade, Surface::HotelFacade};
    constexpr std::array kColors{0xffffffu, 0xffe3c2u, 0xcfe6ffu, 0xffd2c8u};
    for (int i = -14; i <= 14; ++i) {
        // Towers peak in the middle of the town: the random extra can reach about 37 m at i = 0
        // but only 1.3 m at i = 14 or -14.
        const float height = random.Range(20.f, 34.f) + 260 / (7.f + i * i) * random.Value();
        const auto at = mesh.Push({i * 19.f, 0, kTown + random.Range(0.f, 90.f)}, {0, 24, 0});
        Use(mesh, random.Pick(kFacades), Color::Hex(random.Pick(kColors)));
        mesh.tileSize = 14;
        Pillar(mesh, {}, {14, height, 14});
        mesh.tileSize = 0;
        Paint(mesh, 0xe4e8ef);
        Pillar(mesh, {0, height, 0}, {15, 1, 15});
        Pillar(mesh, {0, height, 0}, {7, 4, 7});
    }
    Paint(mesh, 0x5f9f62);
    for (int i = -5; i <= 5; ++i) mesh.Sphere({i * 170.f, 0, kHills}, {170, random.Range(40.f, 75.f), 90}, 20, 12);
}

}  // namespace

void Build(Object& parent, float clearRadius, bool isFestive, bool isWinter) {
    // The fixed seed gives the same square each time. A draw added early changes everything drawn
    // after it.
    Random random(12);
    MeshBuilder mesh;
    AddGround(mesh);
    AddSkyline(mesh, random);
    AddMesh(parent.AddChild("Ground"), mesh.Build(), SurfaceMaterials()).castsShadows = false;

    AddPromenade(mesh, isFestive);
    AddPark(mesh, random, isWinter ? kWinterPark : kSummerPark);
    if (isWinter) AddSnowmen(mesh);
    // BuildResultStage raises the car by kPodiumHeight in the festive case only, so the two
    // choices must stay in step.
    if (isFestive) {
        AddPodium(mesh, clearRadius);
    } else {
        AddCones(mesh, clearRadius);
    }
    AddMesh(parent.AddChild("Square"), mesh.Build(), SurfaceMaterials());
}

}  // namespace result_square
