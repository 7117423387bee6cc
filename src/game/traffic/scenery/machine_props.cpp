/*
 * Models machines and vehicles out of simple coloured shapes. Each builder sets the mesh colour,
 * adds the shapes that take it, and has AddProp turn them into a renderer on one object. Parts
 * that must move apart from the rest, such as drum, platform and wheels, get objects of their own.
 * One MeshBuilder often serves several objects in turn, so the shapes of one must be handed to
 * AddProp before the next are begun.
 */
#include "engine/animation/animator.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/scenery/prop_mesh.h"

namespace hazard_props {
namespace {

using namespace prop_colors;

// The steel hub is half the tyre's radius but a tenth wider, so it shows on both faces: with a
// width of 0.2 the tyre ends at 0.1 from the middle and the hub at 0.11.
void AddWheel(MeshBuilder& mesh, Vec3 hub, float radius, float width) {
    mesh.color = kRubber;
    mesh.Cylinder(hub - kRight * width / 2.0f, hub + kRight * width / 2.0f, radius, radius);
    mesh.color = kSteel;
    mesh.Cylinder(hub - kRight * width * 0.55f, hub + kRight * width * 0.55f, radius / 2, radius / 2, 5);
}

void AddCrate(MeshBuilder& mesh, Vec3 foot, float side) {
    mesh.color = kTimber;
    mesh.Box(foot + kUp * side / 2.0f, Vec3(side));
    mesh.color = kTimber.Shaded(0.7f);
    // The bands stand out 2 cm on each side. For a side of 0.9 they are centred 0.09 and 0.81
    // above the foot; with a side under 0.5 the lower one would reach below the foot.
    for (float height : {0.1f, 0.9f}) mesh.Box(foot + kUp * side * height, {side + 0.04f, 0.1f, side + 0.04f});
}

// Nests the tyre in a second object so that a caller can steer the returned outer one while the
// animation rolls the inner one, a turn every two seconds. The hub's height doubles as the radius,
// which makes the tyre just touch the ground at height 0.
Object& AddSpinningWheel(Object& root, Vec3 hub) {
    Object& steering = root.AddChild("Wheel", hub);
    Object& tyre = steering.AddChild("Tyre");
    MeshBuilder mesh;
    AddWheel(mesh, Vec3(0), hub.y, 0.2f);
    AddProp(tyre, mesh);
    tyre.Add<Animator>().AddState("WheelRotate").Loop().Rotation(tyre, {{0, Vec3(0)}, {2, {360, 0, 0}, Ease::Linear}});
    return steering;
}

}  // namespace

Object& BuildMixer(Object& root) {
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        AddWheel(mesh, {0.45f, 0.2f, 0.3f}, 0.2f, 0.1f);
        mesh.color = kDarkSteel;
        mesh.Tube({{0.4f, 0.2f, 0.3f}, {0.3f, 0.8f, 0}, {0.4f, 0, -0.45f}}, 0.04f, 5);
    });
    AddProp(root, mesh);

    Object& drum = root.AddChild("Drum", {0, 0.75f, 0.1f}, {-35, 0, 0});
    mesh.color = kSafetyOrange;
    // The profile ends on the axis at 0.6, below the rim at 0.9, which leaves the mouth hollow.
    mesh.Lathe({{0, 0}, {0.35f, 0.02f}, {0.48f, 0.35f}, {0.48f, 0.35f}, {0.26f, 0.9f}, {0.26f, 0.9f}, {0, 0.6f}}, 10);
    mesh.color = kDarkSteel;
    // Reaches 4 cm past the drum's widest radius of 0.48 on either side, so the turning can be
    // seen.
    mesh.Box({0, 0.35f, 0}, {1.04f, 0.08f, 0.08f});
    AddProp(drum, mesh);
    return drum;
}

void BuildLift(Object& shaft, Object& platform) {
    MeshBuilder mesh;
    mesh.color = kSafetyYellow;
    for (float z : {-0.8f, 0.8f}) mesh.Box({0.6f, 1.3f, z}, {0.14f, 2.6f, 0.14f});
    mesh.Box({0.6f, 2.6f, 0}, {0.14f, 0.14f, 1.74f});
    AddProp(shaft, mesh);

    mesh.color = kDarkSteel;
    mesh.Box({0, 0.06f, 0}, {1.4f, 0.12f, 1.5f});
    // The crate stands on top of the deck, whose upper face is at 0.06 + 0.06 = 0.12, and rides
    // with the platform because it is in the same mesh.
    AddCrate(mesh, {0, 0.12f, 0}, 0.9f);
    AddProp(platform, mesh);
}

void BuildTowDolly(Object& root) {
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        AddWheel(mesh, {0.85f, 0.3f, -0.4f}, 0.3f, 0.2f);
        mesh.color = kSignalRed;
        mesh.RoundedBox({0.85f, 0.62f, -0.4f}, {0.28f, 0.12f, 0.8f}, 0.05f);
        mesh.color = kDarkSteel;
        mesh.Box({0.48f, 0.32f, -0.6f}, {0.42f, 0.06f, 1.4f});
        // Both mirrored bars end on the centre line, where the ball of the coupling covers the
        // joint.
        mesh.Tube({{0.48f, 0.34f, 0}, {0, 0.42f, 1.8f}}, 0.05f, 5);
    });
    mesh.color = kSafetyYellow;
    mesh.Sphere({0, 0.44f, 1.8f}, Vec3(0.11f), 8, 4);
    AddProp(root, mesh);
}

std::vector<Ref<Object>> BuildForklift(Object& root) {
    MeshBuilder mesh;
    mesh.color = kSafetyYellow;
    mesh.RoundedBox({0, 0.5f, -0.1f}, {0.9f, 0.6f, 1.6f}, 0.12f);
    mesh.color = kDarkSteel;
    mesh.RoundedBox({0, 0.75f, -0.75f}, {0.92f, 0.7f, 0.45f}, 0.14f);
    mesh.RoundedBox({0, 1.05f, -0.35f}, {0.5f, 0.55f, 0.14f}, 0.05f);
    mesh.Box({0, 1.9f, -0.1f}, {0.9f, 0.05f, 1});
    mesh.Mirrored([&] {
        for (float z : {-0.55f, 0.35f}) mesh.Box({0.41f, 1.35f, z}, {0.05f, 1.1f, 0.05f});
        mesh.Box({0.25f, 1.1f, 0.78f}, {0.08f, 2, 0.08f});
        mesh.Box({0.25f, 0.3f, 1.2f}, {0.1f, 0.04f, 0.85f});
    });
    // The forks are centred at 0.3 and 0.04 thick, so their top, at 0.32, is the crate's foot.
    AddCrate(mesh, {0, 0.32f, 1.24f}, 0.75f);
    AddProp(root, mesh);

    std::vector<Ref<Object>> wheels;
    // The order is part of the result: front left, front right, back left, back right.
    for (float z : {0.45f, -0.6f}) {
        for (float x : {-0.45f, 0.45f}) wheels.emplace_back(AddSpinningWheel(root, {x, 0.25f, z}));
    }
    return wheels;
}

void BuildBicycle(Object& root) {
    const Vec3 backHub{0, 0.34f, -0.55f}, frontHub{0, 0.34f, 0.58f};
    const Vec3 crank{0, 0.3f, -0.05f}, saddle{0, 0.86f, -0.22f}, stem{0, 0.88f, 0.4f};
    MeshBuilder mesh;
    mesh.color = kRubber;
    for (Vec3 hub : {backHub, frontHub}) {
        // Turns the ring upright for as long as this local lives, so the next wheel and the saddle
        // are not turned by it.
        const auto upright = mesh.Push(hub, {0, 0, 90});
        mesh.Torus(Vec3(0), 0.31f, 0.035f, 16, 4);
    }
    mesh.RoundedBox(saddle, {0.16f, 0.06f, 0.28f}, 0.025f);
    mesh.Tube({stem + Vec3(-0.28f, 0.15f, 0), stem + Vec3(0.28f, 0.15f, 0)}, 0.02f, 5);
    mesh.color = kSignalRed;
    const std::pair<Vec3, Vec3> tubes[] = {{backHub, crank}, {backHub, saddle}, {crank, saddle},
                                           {crank, stem},    {saddle, stem},    {frontHub, stem + kUp * 0.15f}};
    for (const auto& [from, to] : tubes) mesh.Tube({from, to}, 0.025f, 5);
    AddProp(root, mesh);
}

}  // namespace hazard_props
