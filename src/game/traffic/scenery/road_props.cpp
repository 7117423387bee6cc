/*
 * Models the roadside props: cones, barriers, gates, signs and the like. Fixed shapes are gathered
 * in one mesh for the root, while whatever turns, flashes or is switched on sits in child objects,
 * some of which are returned for the caller to drive. Those references point to objects in the
 * root's tree and last no longer than they do. Fronts face -Z, towards the oncoming driver, and
 * moving leaves and arms are drawn from their own origin outwards, so that turning the object
 * swings them about the hinge.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/halo.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/scenery/prop_mesh.h"
#include "game/traffic/traffic_sounds.h"
#include "world/signs/sign_post.h"

namespace hazard_props {

using namespace prop_colors;

void BuildCone(Object& root) {
    MeshBuilder mesh;
    mesh.color = kRubber;
    mesh.Box({0, 0.025f, 0}, {0.5f, 0.05f, 0.5f});
    mesh.glow = 0.3f;
    mesh.color = kSafetyOrange;
    mesh.Cylinder({0, 0.05f, 0}, {0, 0.85f, 0}, 0.19f, 0.04f, 10);
    mesh.color = kChalk;
    // The band follows the cone's taper about 7 mm outside it: the cone's radius is 0.121 at a
    // height of 0.42, and the band's is 0.128. At the same radius the two surfaces would coincide.
    mesh.Cylinder({0, 0.42f, 0}, {0, 0.6f, 0}, 0.128f, 0.094f, 10, false);
    AddProp(root, mesh);
}

void BuildBarricade(Object& root, float width) {
    MeshBuilder mesh;
    for (float height : {0.5f, 0.9f, 1.3f})
        AddStripedBar(mesh, {0, height, -0.05f}, {width, 0.24f, 0.05f}, kSafetyOrange);
    // Keeps posts at most 3 apart. A width of 4 gives two spans and posts at -1.75, 0 and 1.75, a
    // quarter of a metre in from the ends. The width must be above zero, since the spans divide
    // the place of each post.
    const int spans = static_cast<int>(std::ceil(width / 3));
    for (int post = 0; post <= spans; ++post) {
        const float x = (width - 0.5f) * (static_cast<float>(post) / static_cast<float>(spans) - 0.5f);
        mesh.color = kSteel;
        mesh.Box({x, 0.75f, 0}, {0.08f, 1.5f, 0.06f});
        mesh.Box({x, 0.04f, 0}, {0.1f, 0.08f, 0.9f});
        mesh.color = kSafetyYellow;
        mesh.glow = 1;
        mesh.Sphere({x, 1.6f, 0}, {0.12f, 0.12f, 0.06f}, 8, 4);
        mesh.glow = 0;
    }
    AddProp(root, mesh);
}

void BuildTape(Object& root, float width) {
    MeshBuilder mesh;
    AddStripedBar(mesh, {0, 0.75f, 0}, {width, 0.1f, 0.01f}, kSignalRed);
    AddProp(root, mesh);
    for (float side : {-0.5f, 0.5f}) BuildCone(root.AddChild("Cone", kRight * side * width));
}

void BuildIsland(Object& root, float length) {
    const float end = length / 2;
    MeshBuilder mesh;
    mesh.color = kSafetyYellow;
    mesh.RoundedBox({0, 0.04f, 0}, {1.1f, 0.3f, length}, 0.14f);
    mesh.color = Color::Hex(0x5fa648);
    mesh.Box({0, 0.19f, 0}, {0.75f, 0.03f, length - 0.5f});
    mesh.color = Color::Hex(0x3f8a45);
    // Leaves the first 3 metres on the driver's side bare. With a length of 10 the bushes stand at
    // -2, -0.5, 1, 2.5 and 4; an island of 3.5 or less has none.
    for (float z = 3 - end; z < end - 0.5f; z += 1.5f) mesh.Sphere({0, 0.42f, z}, {0.4f, 0.36f, 0.6f}, 7, 4);
    AddProp(root, mesh);
    root.tag = "Street";
    // Slightly narrower than the kerb that is drawn, 1 against 1.1.
    root.Add<BoxCollider>(Vec3(1, 0.3f, length));
}

void BuildPuddle(Object& root, Random& random) {
    static const MaterialPtr water = [] {
        MaterialPtr material = Material::Glass({0.36f, 0.5f, 0.66f, 0.8f});
        // Favours the water in the depth test, as it lies only 3 cm above the ground.
        material->depthBias = 3;
        return material;
    }();
    constexpr int kCorners = 24;
    const Vec2 radii{random.Range(0.9f, 1.4f), random.Range(1.6f, 2.6f)};
    const float phase = random.Range(0.0f, 2 * kPi);
    MeshBuilder::Ring outline;
    for (int corner = 0; corner < kCorners; ++corner) {
        const float angle = 2 * kPi * static_cast<float>(corner) / kCorners;
        // The waves repeat a whole number of times in a circle, so the last corner joins the first
        // smoothly. Together they change the reach by at most 0.24, which keeps it between 0.76
        // and 1.24, and the outline cannot cross itself.
        const float reach = 1 + 0.16f * std::sin(3 * angle + phase) + 0.08f * std::sin(5 * angle);
        outline.emplace_back(std::cos(angle) * radii.x * reach, 0.03f, std::sin(angle) * radii.y * reach);
    }
    MeshBuilder mesh;
    mesh.Polygon(outline, kUp);
    AddMesh(root, mesh.Build(), water).castsShadows = false;
}

void BuildRock(Object& root, float radius, Random& random) {
    MeshBuilder mesh;
    mesh.color = Color::Hex(0x9a8f80).Shaded(random.Range(0.8f, 1.05f));
    // Centred on the origin, so half of it would be below ground unless the caller raises the
    // object.
    mesh.Sphere(Vec3(0), Vec3(random.Range(0.9f, 1.2f), 0.85f, random.Range(0.8f, 1.1f)) * radius, 6, 4);
    mesh.SmoothNormals(10);
    AddProp(root, mesh);
}

void BuildFlashers(Object& root, float spacing) {
    static const MaterialPtr lens = Material::Unlit(Color::Hex(0xff4a3a));
    // The animation belongs to the root and not to the lamps, because it has to keep running while
    // it switches a lamp off.
    AnimatorState& flashing = root.Add<Animator>().AddState("flashing", 0.7f).Loop();
    for (float side : {-0.5f, 0.5f}) {
        Object& lamp = root.AddChild("Lamp", kRight * side * spacing);
        MeshBuilder mesh;
        mesh.Sphere(Vec3(0), {0.15f, 0.15f, 0.09f}, 10, 4);
        AddMesh(lamp, mesh.Build(), lens).castsShadows = false;
        AddHalo(lamp, {0, 0, -0.15f}, 1.5f, Color::Hex(0xff2a1a));
        // The left lamp is on for the first half of the 0.7 seconds and the right one for the
        // second. At 0.2 the left compares true with true and lights, while the right compares
        // true with false and goes dark; at 0.5 both results are reversed.
        flashing.Sample([&lamp, side](float time) { lamp.SetActive((time < 0.35f) == (side < 0)); });
    }
}

Object& BuildSpeedCamera(Object& root) {
    MeshBuilder mesh;
    mesh.color = kSteel;
    mesh.Cylinder(Vec3(0), {0, 3, 0}, 0.1f, 0.08f, 8);
    mesh.color = kSafetyYellow;
    mesh.RoundedBox({0, 3.4f, 0}, {0.9f, 0.9f, 0.8f}, 0.08f);
    mesh.color = kWindow;
    // The lens starts at -0.46, so it stands 6 cm out of the housing, whose front is at -0.4.
    mesh.Cylinder({-0.18f, 3.3f, -0.46f}, {-0.18f, 3.3f, -0.3f}, 0.17f, 0.17f);
    mesh.color = kChalk;
    mesh.Box({0.2f, 3.6f, -0.4f}, {0.3f, 0.2f, 0.04f});
    AddProp(root, mesh);
    Object& flash = root.AddChild("Flash").SetActive(false);
    // Sits 0.4 in front of the white plate, at the same height and side, and is seen only when the
    // caller activates the object.
    AddHalo(flash, {0.2f, 3.6f, -0.8f}, 9, kWhite);
    return flash;
}

void BuildPaddle(Object& root) {
    MeshBuilder mesh;
    mesh.color = kSteel;
    mesh.Cylinder(Vec3(0), {0, 1.9f, 0}, 0.025f, 0.025f, 6);
    AddProp(root, mesh);
    signs::AddFace(root, {0, 2.4f, -0.03f}, "Stop", 1.2f);
    // Turned half round so that it reads from behind; the faces lie 6 cm apart with the pole
    // between them.
    signs::AddFace(root, {0, 2.4f, 0.03f}, "Slow", 1.2f).SetLocalEuler({0, 180, 0});
}

Barrier BuildBarrier(Object& root, float armLength) {
    constexpr float kLampHeight = 2.5f;
    MeshBuilder mesh;
    mesh.color = kSafetyYellow;
    mesh.RoundedBox({0, 0.6f, 0}, {0.5f, 1.3f, 0.45f}, 0.06f);
    mesh.color = kSteel;
    mesh.Cylinder({0, 1.2f, 0}, {0, kLampHeight, 0}, 0.06f, 0.06f, 8);
    mesh.Box({0, kLampHeight, 0}, {0.8f, 0.08f, 0.08f});
    mesh.color = kRubber;
    for (float x : {-0.4f, 0.4f}) mesh.Cylinder({x, kLampHeight, -0.08f}, {x, kLampHeight, 0.04f}, 0.26f, 0.26f);
    AddProp(root, mesh);

    // Far enough back for the arm to pass the post: its thickest part begins at 0.32 - 0.07 =
    // 0.25, and the post ends at 0.225.
    Object& arm = root.AddChild("Arm", {0, 1, 0.32f});
    AddStripedBar(mesh, {-armLength / 2, 0, 0}, {armLength, 0.2f, 0.08f}, kSignalRed);
    mesh.color = kDarkSteel;
    // The short end beyond the pivot, which sinks as the long arm rises.
    mesh.Box({0.35f, 0, 0}, {0.7f, 0.32f, 0.14f});
    AddProp(arm, mesh);

    Object& lights = root.AddChild("Lights", {0, kLampHeight, -0.1f}).SetActive(false);
    // A spacing of 0.8 puts the lamps at -0.4 and 0.4, in front of the two dark discs. Lamps and
    // bell share one parent, so activating it starts both.
    BuildFlashers(lights, 0.8f);
    traffic_sounds::AddLoop(lights, traffic_sounds::kBell);
    return {arm, lights};
}

Object& BuildGateLeaf(Object& hinge, float width) {
    MeshBuilder mesh;
    mesh.color = kSafetyYellow;
    mesh.Cylinder(Vec3(0), {0, 1.9f, 0}, 0.09f, 0.09f, 8);
    // The post is drawn on the hinge object itself, so it stays still while the leaf turns.
    AddProp(hinge, mesh);

    Object& leaf = hinge.AddChild("Leaf");
    AddStripedBar(mesh, {width / 2, 1.6f, 0}, {width, 0.16f, 0.06f}, kSignalRed);
    mesh.color = kDarkSteel;
    mesh.Box({width / 2, 0.25f, 0}, {width, 0.07f, 0.06f});
    // Bars are set from the free edge back towards the post and stop before they reach it. A width
    // of 2 gives eight, from 1.97 down to 0.22.
    for (float x = width - 0.03f; x > 0.1f; x -= 0.25f) mesh.Box({x, 0.9f, 0}, {0.04f, 1.3f, 0.04f});
    AddProp(leaf, mesh);
    return leaf;
}

Object& BuildBridgeLeaf(Object& hinge, float width, float length) {
    Object& leaf = hinge.AddChild("Leaf");
    MeshBuilder mesh;
    mesh.color = Color::Hex(0x66707c);
    mesh.Box({0, -0.15f, length / 2}, {width, 0.4f, length});
    mesh.color = kDarkSteel;
    // The lines lie 1 cm above the deck, whose top is at 0.05, and end short of the striped edge
    // that takes up the last 0.6 metres.
    for (float z = 0.6f; z < length - 0.8f; z += 0.9f) mesh.Ground({0, 0.06f, z}, {width, 0.12f});
    AddStripedBar(mesh, {0, 0.05f, length - 0.3f}, {width, 0.02f, 0.6f}, kSignalRed);
    mesh.color = Color::Hex(0xc8452f);
    mesh.Mirrored([&] {
        const float x = width / 2 - 0.15f;
        mesh.Box({x, 1.2f, length / 2}, {0.16f, 0.16f, length});
        // Each bay of 1.5 metres has one brace up to the rail and one back down. A length of 6
        // gives bays at 0, 1.5, 3 and 4.5, the last ending exactly at the tip.
        for (float z = 0; z < length - 1; z += 1.5f) {
            mesh.Tube({{x, 0, z}, {x, 1.2f, z + 0.75f}}, 0.06f, 4);
            mesh.Tube({{x, 1.2f, z + 0.75f}, {x, 0, z + 1.5f}}, 0.06f, 4);
        }
    });
    AddProp(leaf, mesh);
    return leaf;
}

}  // namespace hazard_props
