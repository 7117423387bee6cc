/*
 * Builds a fixed scene for drawing tests and benchmarks, and switches it between day and night.
 * Build puts the ground, blocks, cars, sun and camera under one new root, so a second call would
 * add a second street. The random numbers have fixed seeds, which keeps the layout the same from
 * run to run. SetTime comes after Build, since it changes the shared environment and a light that
 * must already exist.
 */
#pragma once

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/halo.h"
#include "engine/render/light.h"
#include "engine/render/static_batch.h"

/// A street with the kinds of surface that a lesson has, made from the engine alone. At medium quality about 22,000
/// triangles are in view, and 19,000 more cast the shadows.
namespace street_corner {

inline TexturePtr Windows(Color wall, Color pane) {
    return Texture::Generate(128, 128, [=](Vec2 uv) {
        // Two cells each way, measured from a cell's centre: uv (0.25, 0.25) gives (0, 0), a pane,
        // and uv (0, 0) gives (0.5, 0.5), wall. A pane fills half a cell's width and 0.6 of its
        // height.
        const Vec2 inCell = glm::abs(glm::fract(uv * 2.f) - 0.5f);
        return inCell.x < 0.25f && inCell.y < 0.3f ? pane : wall;
    });
}

inline void AddGround(Object& street) {
    Random grain(3);
    const TexturePtr gravel = Texture::Generate(128, 128, [&](Vec2) { return kWhite.Shaded(grain.Range(0.9f, 1.f)); });
    const MaterialPtr asphalt = Material::Lit(Color::Hex(0x565a64), gravel);
    asphalt->getsWet = true;
    const MaterialPtr paint = Material::Lit();
    // The stripes lie in the same plane as the asphalt, so their depth needs a bias to win over
    // it.
    paint->depthBias = 1;

    MeshBuilder ground;
    ground.tileSize = 4;
    ground.Ground({0, 0, 200}, {12, 600});
    ground.slot = 1;
    ground.Mirrored([&] { ground.Ground({306, 0, 200}, {600, 600}); });
    ground.slot = 2;
    for (float z = -20; z < 300; z += 8) ground.Ground({0, 0, z}, {0.2f, 3});
    AddMesh(street, ground.Build(), {asphalt, Material::Lit(Color::Hex(0x6fae4a), gravel), paint});
}

/// One lot: a building and a tree before it, in as many segments as its distance calls for.
inline void AddLot(MeshBuilder& lot, Random& random, float side, float z, int treeSegments) {
    const float height = 3.f * random.Range(2, 7);
    lot.color = Color::Hsv(random.Value(), 0.3f, 0.95f);
    // The facade has two window cells to a tile, so a cell is 3 units, the same 3 that scales the
    // height.
    lot.tileSize = 6;
    lot.Box({side * 19, height / 2, z}, {12, height, 13});
    // The slot stays at 1 afterwards, so each lot needs a new builder; a second building in this
    // one would get the tree's material.
    lot.slot = 1;
    lot.color = Color::Hex(0x4f9a3c);
    // 28 segments give a trunk of 12 sides and a crown of 28 by 20; 10 give 6, and 10 by 7.
    lot.Cylinder({side * 9, 0, z}, {side * 9, 3, z}, 0.2f, 0.15f, std::min(12, treeSegments / 2 + 1));
    lot.Sphere({side * 9, 4.2f, z}, {2, 1.7f, 2}, treeSegments, treeSegments * 5 / 7);
}

/// Buildings and trees, batched by block as a town is, with stand-ins of fewer segments beyond 60 m.
inline void AddBlocks(Object& street) {
    const MaterialPtr facade = Material::Lit(kWhite, Windows(kWhite, Color::Hex(0x38506e)));
    // The same layout as by day, so the lit panes fall exactly on the dark ones.
    facade->SetTexture("_NightTex", Windows(kBlack, Color::Hex(0xe8b060)));
    const MaterialPtr plain = Material::Lit();
    auto& lamps = street.Add<LampPools>();
    StaticBatch batch, standIns;
    for (const auto& [target, segments] : {std::pair{&batch, 28}, std::pair{&standIns, 10}}) {
        Random random(5);
        for (float z = -12; z < 340; z += 16) {
            for (float side : {-1.f, 1.f}) {
                MeshBuilder lot;
                AddLot(lot, random, side, z, segments);
                target->Add(lot.Data(), {facade, plain});
            }
        }
    }
    for (float z = -12; z < 340; z += 16) lamps.pools.push_back({{4, 7, z * 2}});

    Object& scratch = Object::Create("Stand-ins");
    const std::vector<MeshRenderer*> blocks = batch.Build(street), far = standIns.Build(scratch);
    for (std::size_t block = 0; block < blocks.size(); ++block) blocks[block]->levels = {{60, far.at(block)->mesh}};
    // Only now, as far points to renderers under this object. Left alive, they would be drawn over
    // the full blocks.
    DestroyNow(scratch);
}

inline void AddCar(Object& street, Vec3 position, Color color, Finish finish) {
    MeshBuilder car;
    car.RoundedBox({0, 0.6f, 0}, {1.8f, 0.7f, 4.3f}, 0.3f, 4);
    car.slot = 1;
    car.RoundedBox({0, 1.05f, -0.2f}, {1.5f, 0.8f, 2.3f}, 0.38f, 4);
    car.slot = 2;
    for (float side : {-1.f, 1.f}) car.Box({side * 0.68f, 0.75f, -2.16f}, {0.34f, 0.14f, 0.04f});
    const MaterialPtr lamp = Material::Lit(Color::Hex(0x8a1010));
    Object& body = street.AddChild("Car", position);
    AddMesh(body, car.Build(), {Material::Paint(color, finish), Material::Glass(), lamp});

    // The tail lights glow once it is dark.
    MeshData glow;
    // The lamp boxes end at z = -2.18, so the halos at -2.25 stand just behind them, clear of the
    // body.
    for (float side : {-1.f, 1.f}) AppendHalo(glow, {side * 0.68f, 0.75f, -2.25f}, 0.9f, Color::Hex(0xff3020));
    const MaterialPtr halo = Material::Billboard();
    halo->nightOnly = true;
    AddMesh(body.AddChild("Tail lights"), Mesh::Create(std::move(glow)), halo).castsShadows = false;
}

/// Day or a clear night: the same street under a navy sky, its windows and lamps lit and the moon for a sun.
inline void SetTime(bool night) {
    Environment& environment = Atmosphere::Current();
    // Starting from the defaults clears whatever an earlier night set, so day needs only the sun
    // put back.
    environment = Environment();
    // The last light listed is taken for the sun. Its direction is left alone, so the moon shines
    // from the same side.
    Light* sun = Light::All().empty() ? nullptr : Light::All().back();
    if (!night) {
        if (sun) sun->intensity = 1, sun->color = Light().color;
        return;
    }
    environment.night = 1;
    environment.sky = {.zenith = Color::Hex(0x050b1e),
                       .horizon = Color::Hex(0x1c2a4c),
                       .cloudLight = Color::Hex(0x33405e),
                       .cloudShade = Color::Hex(0x151c30),
                       .cloudCover = 0.25f,
                       .stars = 1};
    environment.ambientSky = Color::Hex(0x2a3658);
    environment.ambientEquator = Color::Hex(0x222a40);
    environment.ambientGround = Color::Hex(0x16161c);
    // The horizon's own colour, so the far street fades into the sky without an edge.
    environment.fogColor = Color::Hex(0x1c2a4c);
    if (sun) sun->intensity = 0.28f, sun->color = Color::Hex(0x9fb4ff);
}

inline void Build() {
    Object& street = Object::Create("Street");
    AddGround(street);
    AddBlocks(street);
    AddCar(street, {2, 0, 0}, Color::Hex(0xd8232a), Finish::Glossy);
    AddCar(street, {-1.5f, 0, 3}, Color::Hex(0x2060d0), Finish::Metallic);
    AddCar(street, {4.8f, 0, 4}, Color::Hex(0xe0e0e0), Finish::Chrome);
    AddCar(street, {-4.5f, 0, 6}, Color::Hex(0xf0a020), Finish::Matte);
    street.Add<Atmosphere>();
    street.AddChild("Sun", {0, 50, 0}, {50, 50, 0}).Add<Light>();
    // Behind the first car and looking along +z, so the tail lights face the camera.
    street.AddChild("Camera", {2, 2.8f, -7}, {8, 0, 0}).Add<Camera>();
}

}  // namespace street_corner
