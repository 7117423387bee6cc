/*
 * Builds people from a look: six meshes for the body's parts, and a tree of objects that lets a
 * Figure bend them at the joints. BuildFigure asks MeshesOf for the meshes, which come from the
 * cache or are made by MakeMeshes, then hangs head, arms and legs on the hips. Each mesh has its
 * joint at its own origin, so turning an object swings the part about that joint. The cache keeps
 * its meshes until ReleaseUnusedFigureMeshes finds that nobody else holds them.
 */
#include <algorithm>
#include <array>
#include <deque>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "world/figures/figure.h"

namespace {

using Hair = FigureLook::Hair;
using Hat = FigureLook::Hat;

// Lengths of a person of the default height, in metres.
constexpr float kThigh = 0.41f, kShin = 0.39f, kUpperArm = 0.27f, kForearm = 0.24f;
constexpr float kShoulderHeight = 0.49f, kNeckHeight = 0.58f;
constexpr Vec3 kHeadCenter{0, 0.15f, 0.005f};
constexpr Color kInk = Color::Hex(0x241c1a);
constexpr float kDrawDistance = 130;

struct FigureMeshes {
    FigureLook look;
    MeshPtr torso, head, upperArm, forearm, thigh, shin;
};

/// A tapering limb that hangs from a round joint at the origin.
void ShapeLimb(MeshBuilder& mesh, Color color, float length, float top, float bottom) {
    mesh.color = color;
    mesh.Lathe({{0, -length - bottom * 0.6f}, {bottom, -length}, {top, 0}, {top * 0.7f, top * 0.7f}, {0, top}}, 7);
}

MeshPtr Torso(const FigureLook& look) {
    MeshBuilder mesh;
    mesh.color = look.skin;
    mesh.Cylinder({0, 0.5f, 0}, {0, kNeckHeight + 0.06f, 0}, 0.05f, 0.045f, 6, false);
    // Flattens what follows from front to back, for as long as this variable lives. The neck is
    // made before it and so stays round.
    const auto flattened = mesh.Push(Vec3(0), Vec3(0), {1, 1, 0.68f});
    mesh.color = look.top;
    mesh.Lathe({{0.178f, 0.08f}, {0.162f, 0.22f}, {0.19f, 0.4f}, {0.175f, 0.51f}, {0.06f, 0.575f}}, 10);
    mesh.color = look.bottom;
    if (look.skirt) {
        mesh.Lathe({{0, -0.3f}, {0.27f, -0.32f}, {0.27f, -0.32f}, {0.17f, 0.1f}}, 10);
    } else {
        mesh.Lathe({{0, -0.1f}, {0.17f, -0.05f}, {0.17f, 0.1f}}, 10);
    }
    return mesh.Build();
}

void ShapeHair(MeshBuilder& mesh, const FigureLook& look) {
    if (look.hair == Hair::Bald) return;
    mesh.color = look.hairColor;
    const float volume = look.hair == Hair::Curly ? 1.2f : 1;
    mesh.Sphere({0, 0.045f * volume, -0.028f * volume}, Vec3(0.139f, 0.128f, 0.14f) * volume, 10, 6);
    if (look.hair == Hair::Long) mesh.Sphere({0, -0.07f, -0.07f}, {0.145f, 0.18f, 0.1f}, 8, 5);
    if (look.hair == Hair::Ponytail) mesh.Sphere({0, -0.03f, -0.18f}, {0.05f, 0.13f, 0.055f}, 6, 4);
    if (look.hair == Hair::Bun) mesh.Sphere({0, 0.17f, -0.09f}, Vec3(0.065f), 6, 4);
}

void ShapeHat(MeshBuilder& mesh, const FigureLook& look) {
    if (look.hat == Hat::None) return;
    const auto onCrown = mesh.Push({0, 0.065f, -0.012f});
    mesh.color = look.hatColor;
    if (look.hat == Hat::Peaked) {
        mesh.Cylinder(Vec3(0), {0, 0.12f, 0}, 0.145f, 0.175f, 10);
        mesh.color = kInk;
    } else {
        mesh.Lathe({{0.157f, 0}, {0.14f, 0.07f}, {0.08f, 0.12f}, {0, 0.13f}}, 10);
    }
    // One disc serves as brim or peak. For a helmet it is nearly centred with a radius of 0.176,
    // so it shows all round; otherwise it has a radius of 0.12 and sits 10 cm forward.
    const float peak = look.hat == Hat::Helmet ? 0.02f : 0.1f;
    mesh.Cylinder({0, -0.008f, peak}, {0, 0.008f, peak}, 0.19f - peak * 0.7f, 0.19f - peak * 0.7f, 10);
}

void ShapeFace(MeshBuilder& mesh, const FigureLook& look) {
    mesh.color = look.skin.Shaded(0.93f);
    mesh.Sphere({0, -0.02f, 0.125f}, Vec3(0.02f), 5, 3);
    mesh.Mirrored([&] {
        const Vec3 facing = Normalized(Vec3(0.35f, 0, 1)), eye(0.048f, 0.012f, 0.122f);
        if (look.glasses) {
            mesh.color = kInk;
            // The discs of glasses, eye and pupil sit 2, 4 and 7 mm out along the same direction,
            // so that each covers the one behind without flickering. The white disc leaves a 9 mm
            // dark frame.
            mesh.Disc(eye + facing * 0.002f, facing, 0.04f, 8);
        }
        mesh.color = kWhite;
        mesh.Disc(eye + facing * 0.004f, facing, look.glasses ? 0.031f : 0.021f, 8);
        mesh.color = kInk;
        mesh.Disc(eye + facing * 0.007f, facing, 0.014f, 6);
    });
    mesh.color = Color::Hex(0x9c3f3a);
    mesh.Polygon(
        {{-0.036f, -0.056f, 0.116f}, {0.036f, -0.056f, 0.116f}, {0.018f, -0.076f, 0.112f}, {-0.018f, -0.076f, 0.112f}},
        kForward);
}

MeshPtr Head(const FigureLook& look) {
    MeshBuilder mesh;
    const auto centered = mesh.Push(kHeadCenter);
    mesh.color = look.skin;
    mesh.Sphere(Vec3(0), {0.125f, 0.145f, 0.13f}, 10, 7);
    ShapeFace(mesh, look);
    ShapeHair(mesh, look);
    ShapeHat(mesh, look);
    return mesh.Build();
}

FigureMeshes MakeMeshes(const FigureLook& look) {
    const Color legs = look.skirt ? look.skin : look.bottom;
    MeshBuilder upperArm, forearm, thigh, shin;
    ShapeLimb(upperArm, look.top, kUpperArm, 0.062f, 0.05f);
    ShapeLimb(forearm, look.longSleeves ? look.top : look.skin, kForearm, 0.046f, 0.037f);
    forearm.color = look.skin;
    forearm.Sphere({0, -kForearm - 0.04f, 0}, {0.04f, 0.056f, 0.046f}, 6, 4);
    ShapeLimb(thigh, legs, kThigh, 0.088f, 0.066f);
    ShapeLimb(shin, legs, kShin, 0.066f, 0.048f);
    shin.color = look.shoes;
    shin.Sphere({0, -kShin - 0.01f, 0.045f}, {0.06f, 0.052f, 0.125f}, 6, 4);
    return {look, Torso(look), Head(look), upperArm.Build(), forearm.Build(), thigh.Build(), shin.Build()};
}

/// By look: people who look alike share their meshes.
std::deque<FigureMeshes>& Cache() {
    // A deque, because adding at its end leaves references to its elements valid, and MeshesOf
    // hands those out. Erasing does not, so a reference must not be kept across
    // ReleaseUnusedFigureMeshes.
    static std::deque<FigureMeshes> cache;
    return cache;
}

const FigureMeshes& MeshesOf(const FigureLook& look) {
    std::deque<FigureMeshes>& cache = Cache();
    const auto known = std::ranges::find(cache, look, &FigureMeshes::look);
    return known != cache.end() ? *known : cache.emplace_back(MakeMeshes(look));
}

Object& AddPart(Object& parent, std::string_view name, Vec3 joint, const MeshPtr& mesh) {
    // One material serves all parts of all figures, since the colours are set in the meshes.
    static const MaterialPtr material = Material::Lit();
    Object& part = parent.AddChild(name, joint);
    AddMesh(part, mesh, material).drawDistance = kDrawDistance;
    return part;
}

}  // namespace

Figure& BuildFigure(Object& root, const FigureLook& look) {
    const FigureMeshes& meshes = MeshesOf(look);
    const float scale = look.height / FigureLook{}.height;
    // The scale sits on a child between `root` and the hips, so joints and poses can use the
    // default lengths and `root` keeps its own scale. At 1.1 times the default height, a build of
    // 1.2 gives 1.32 in x and z and 1.1 in y.
    Object& body = root.AddChild("Figure").SetLocalScale(Vec3(scale * look.build, scale, scale * look.build));
    Object& hips = AddPart(body, "Hips", {0, Figure::kHipHeight, 0}, meshes.torso);

    Figure& figure = root.Add<Figure>();
    figure.hips = hips;
    figure.head = AddPart(hips, "Head", {0, kNeckHeight, 0}, meshes.head);
    for (int side = 0; side < 2; ++side) {
        const float outwards = side == 0 ? -1.f : 1.f;
        Figure::Limb &arm = figure.arms[side], &leg = figure.legs[side];
        arm.upper = AddPart(hips, "UpperArm", {0.205f * outwards, kShoulderHeight, 0}, meshes.upperArm);
        // The elbow lies at the lower end of the upper arm. As its child, the forearm follows when
        // the shoulder turns.
        arm.lower = AddPart(*arm.upper, "Forearm", -kUp * kUpperArm, meshes.forearm);
        leg.upper = AddPart(hips, "Thigh", {0.088f * outwards, 0, 0}, meshes.thigh);
        leg.lower = AddPart(*leg.upper, "Shin", -kUp * kThigh, meshes.shin);
    }
    return figure;
}

int ReleaseUnusedFigureMeshes() {
    // The cache itself holds one reference to each mesh, so a count of 1 means that no one else
    // does. All six must be free: a look with even one part still in use stays whole.
    const auto unused = [](const FigureMeshes& meshes) {
        return std::ranges::all_of(
            std::array{&meshes.torso, &meshes.head, &meshes.upperArm, &meshes.forearm, &meshes.thigh, &meshes.shin},
            [](const MeshPtr* mesh) { return mesh->use_count() == 1; });
    };
    return static_cast<int>(std::erase_if(Cache(), unused));
}

int SharedFigureMeshCount() {
    return static_cast<int>(Cache().size());
}
