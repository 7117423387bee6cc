/*
 * Joins the pieces of a coachwork into finished meshes: the body, the whole car with its wheels,
 * and the lit lenses with their halos. Much of the coachwork describes one side only, so the
 * functions here mirror it and add the centre parts once. The lights and the ground shadow become
 * child objects that cast no shadow and use materials common to all cars.
 */
#include "world/cars/parts/assembly.h"

#include "engine/render/halo.h"
#include "world/cars/parts/wheel.h"

namespace coach {
namespace {

// Index of the billboard material in the list of `AddLight`; the two must stay in step.
constexpr int kHaloSlot = 1;

/// Dark under the car, fading out past its edges.
MaterialPtr ShadowMaterial() {
    const TexturePtr patch = Texture::Generate(32, 64, [](Vec2 uv) {
        // Measured from the centre, the patch is fully dark up to 0.5 across and 0.74 along, then
        // fades to nothing at the edge. At 0.75 across, `beyond` is 0.5, density is 0.5 and the
        // smoothed alpha is 0.35.
        const Vec2 beyond = glm::max(glm::abs(uv * 2.f - 1.f) - Vec2(0.5f, 0.74f), Vec2(0)) / Vec2(0.5f, 0.26f);
        const float density = Clamp01(1 - glm::length(beyond));
        return Color{0, 0, 0, 0.7f * density * density * (3 - 2 * density)};
    });
    MaterialPtr material = Material::Unlit(kWhite, patch, Blend::Alpha);
    material->depthBias = 3;
    return material;
}

}  // namespace

MeshPtr LightMesh(Coachwork& work, std::initializer_list<Glow> glows, Sides sides) {
    std::vector<float> mirrors;
    if (sides != Sides::Left) mirrors.push_back(1);
    if (sides != Sides::Right) mirrors.push_back(-1);

    MeshBuilder lenses;
    for (const float mirror : mirrors) {
        const auto side = lenses.Push(Vec3(0), Vec3(0), {mirror, 1, 1});
        for (const Glow& glow : glows) {
            lenses.color = glow.color;
            lenses.Append(work.Lit(glow.lamp).lenses.Data());
        }
    }
    MeshData data = lenses.Data();
    for (const float mirror : mirrors) {
        for (const Glow& glow : glows) {
            // The halos are added after the builder's mirroring has ended, so their centres are
            // mirrored by hand.
            for (const Vec3& center : work.Lit(glow.lamp).centers)
                AppendHalo(data, center * Vec3(mirror, 1, 1), glow.haloSize, glow.color.WithAlpha(0.5f), kHaloSlot);
        }
    }
    return Mesh::Create(std::move(data));
}

Object& AddLight(Object& parent, std::string_view name, MeshPtr mesh) {
    static const std::vector<MaterialPtr> materials{Material::Unlit(), Material::Billboard()};
    Object& light = parent.AddChild(name).SetActive(false);
    AddMesh(light, std::move(mesh), materials).castsShadows = false;
    return light;
}

void AssembleBody(Sculpt& mesh, const Coachwork& work) {
    // Works on a copy, so the coachwork stays unchanged and can be assembled again.
    Sculpt half = work.half;
    for (const Skin* skin : {&work.bodySkin, &work.cabinSkin, &work.glass, &work.decals}) half.Wrap(*skin);
    mesh.With(kPaint).Mirrored([&] { mesh.Append(half.Data()); });
    // Parts that span both sides stay outside the mirroring, which would double them.
    mesh.Append(work.whole.Data());
}

void ShadeSills(Sculpt& mesh, const CarDescription& car) {
    mesh.ShadeBase(car.body.clearance, 0.4f, 0.3f);
}

MeshPtr AssembleWholeCar(const Coachwork& work, Spoiler spoiler) {
    const CarDescription& car = work.car;
    Sculpt mesh(work.detail);
    AssembleBody(mesh, work);
    ShadeSills(mesh, car);
    mesh.Mirrored([&] {
        if (spoiler == Spoiler::With) mesh.With(kPaint).Append(work.spoiler.Data());
        for (const float z : work.body.axles) {
            // The shift lasts until the end of the loop body. A car 1.8 wide with wheels 0.2 wide
            // has its hubs at 0.8, so the tyres end flush with the body at 0.9.
            const auto hub = mesh.Push({(car.body.width - car.wheels.width) / 2, car.wheels.radius, z});
            ShapeWholeWheel(mesh, car, car.wheels, work.detail);
        }
    });
    return mesh.Build();
}

Object& AddGroundShadow(Object& root, const CarDescription& car) {
    static const MaterialPtr material = ShadowMaterial();
    Object& shadow = root.AddChild("Shadow", {0, 0.025f, 0}, {90, 0, 0});
    // The quad is pitched to lie flat, so its local Y runs along the car and takes the length. The
    // extra size leaves room for the fade.
    shadow.SetLocalScale({car.body.width * 1.4f, car.body.length * 1.14f, 1});
    AddMesh(shadow, Mesh::Quad(), material).castsShadows = false;
    return shadow;
}

}  // namespace coach
