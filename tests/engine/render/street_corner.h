#pragma once

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/halo.h"
#include "engine/render/light.h"
#include "engine/render/static_batch.h"

/// A street of about 50,000 triangles with the kinds of surface that a lesson has, made from the engine alone.
namespace street_corner {

inline TexturePtr Windows(Color wall, Color pane) {
    return Texture::Generate(128, 128, [=](Vec2 uv) {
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

inline void AddBlocks(Object& street) {
    const MaterialPtr facade = Material::Lit(kWhite, Windows(kWhite, Color::Hex(0x38506e)));
    facade->SetTexture("_NightTex", Windows(kBlack, Color::Hex(0xe8b060)));
    const MaterialPtr plain = Material::Lit();
    auto& lamps = street.Add<LampPools>();
    Random random(5);
    StaticBatch batch;
    for (float z = -12; z < 340; z += 16) {
        for (float side : {-1.f, 1.f}) {
            MeshBuilder lot;
            const float height = 3.f * random.Range(2, 7);
            lot.color = Color::Hsv(random.Value(), 0.3f, 0.95f);
            lot.tileSize = 6;
            lot.Box({side * 19, height / 2, z}, {12, height, 13});
            lot.slot = 1;
            lot.color = Color::Hex(0x4f9a3c);
            lot.Cylinder({side * 9, 0, z}, {side * 9, 3, z}, 0.2f, 0.15f);
            lot.Sphere({side * 9, 4.2f, z}, {2, 1.7f, 2}, 28, 20);
            batch.Add(lot.Data(), {facade, plain});
        }
        lamps.pools.push_back({{4, 7, z * 2}});
    }
    batch.Build(street);
}

inline void AddCar(Object& street, Vec3 position, Color color, Finish finish) {
    MeshBuilder car;
    car.RoundedBox({0, 0.6f, 0}, {1.8f, 0.7f, 4.3f}, 0.3f, 4);
    car.slot = 1;
    car.RoundedBox({0, 1.05f, -0.2f}, {1.5f, 0.8f, 2.3f}, 0.38f, 4);
    AddMesh(street.AddChild("Car", position), car.Build(), {Material::Paint(color, finish), Material::Glass()});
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
    street.AddChild("Camera", {2, 2.8f, -7}, {8, 0, 0}).Add<Camera>();
}

}  // namespace street_corner
