/*
 * Assembles a three-car freight train from simple solids and makes it one moving obstacle.
 * BuildTrain calls AddCar for the engine, the boxcar and the tank car; each gets its chassis and
 * trim in one mesh and its shell in a second, on a child object. Only the shells' renderers go to
 * the TrainColorChange, so a new livery leaves wheels, windows and lamp as they are. The collider
 * and the RoadUser share one size that spans all three cars.
 */
#include "game/traffic/scenery/train.h"

#include "engine/physics/body.h"
#include "game/traffic/lanes/road_user.h"
#include "game/traffic/scenery/prop_mesh.h"
#include "game/traffic/scenery/scenery_switches.h"

namespace {

using namespace prop_colors;

// Metres.
constexpr float kCarLength = 12.5f;
// Between the centres of neighbouring cars. With cars of 12.5 m this leaves gaps of 0.8 m.
constexpr float kPitch = 13.3f;
constexpr float kWidth = 2.9f;
// Top of the chassis, on which the shells stand.
constexpr float kDeck = 1.3f;

void AddChassis(MeshBuilder& mesh) {
    mesh.color = kDarkSteel;
    mesh.Box({0, kDeck - 0.15f, 0}, {kWidth, 0.3f, kCarLength});
    // As long as the pitch rather than the car, so that the beams of neighbouring cars meet in the
    // gap.
    mesh.Box({0, kDeck - 0.35f, 0}, {0.3f, 0.25f, kPitch});
    for (float bogie : {-4.2f, 4.2f}) {
        mesh.color = kRubber;
        mesh.Box({0, 0.65f, bogie}, {2.1f, 0.35f, 2.6f});
        mesh.color = kSteel;
        for (float axle : {-0.9f, 0.9f})
            mesh.Cylinder({-0.95f, 0.55f, bogie + axle}, {0.95f, 0.55f, bogie + axle}, 0.48f, 0.48f, 10);
    }
}

void ShapeEngineShell(MeshBuilder& mesh) {
    mesh.RoundedBox({0, kDeck + 1.2f, -1.9f}, {2.2f, 2.4f, 8.2f}, 0.25f);
    mesh.RoundedBox({0, kDeck + 1.5f, 3.2f}, {kWidth, 3, 2.6f}, 0.35f);
    mesh.RoundedBox({0, kDeck + 0.8f, 5.2f}, {2.3f, 1.6f, 1.9f}, 0.35f);
}

void ShapeEngineTrim(MeshBuilder& mesh) {
    mesh.color = kSafetyYellow;
    // At 2.34 m against the hood's 2.2 m, the stripe stands out 0.07 m on each side instead of
    // sharing its faces.
    mesh.Box({0, kDeck + 0.7f, 0}, {2.34f, 0.3f, 11.8f});
    mesh.Box({0, kDeck + 0.7f, 3.2f}, {kWidth + 0.04f, 0.3f, 2.3f});
    mesh.Mirrored([&] { mesh.Tube({{1.4f, kDeck, -6}, {1.4f, kDeck + 1, -5.9f}, {1.4f, kDeck + 1, 1.9f}}, 0.04f, 4); });
    mesh.color = kWindow;
    mesh.Box({0, kDeck + 2.2f, 3.2f}, {kWidth + 0.04f, 0.7f, 1.5f});
    mesh.Box({0, kDeck + 2.2f, 3.2f}, {2.1f, 0.7f, 2.64f});
    mesh.color = kDarkSteel;
    for (float z : {-4.8f, -3.2f, -1.6f, 0.0f}) mesh.Box({0, kDeck + 1.6f, z}, {2.24f, 0.7f, 1.1f});
    for (float z : {-4.5f, -2.8f}) mesh.Cylinder({0, kDeck + 2.3f, z}, {0, kDeck + 2.6f, z}, 0.6f, 0.6f, 10);
    mesh.color = kChalk;
    // Stays set on the builder for whatever is added next, so the lamp comes last.
    mesh.glow = 1;
    mesh.Sphere({0, kDeck + 1.15f, 6.15f}, {0.25f, 0.25f, 0.1f}, 8, 4);
}

void ShapeBoxcarShell(MeshBuilder& mesh) {
    mesh.RoundedBox({0, kDeck + 1.45f, 0}, {kWidth - 0.1f, 2.9f, kCarLength - 0.3f}, 0.15f);
    mesh.color = kWhite.Shaded(0.75f);
    // Eleven ribs, from -5.5 to 5.5. The limit of 5.6 keeps rounding in the sum from dropping the
    // last one.
    for (float z = -5.5f; z < 5.6f; z += 1.1f) mesh.Box({0, kDeck + 1.4f, z}, {kWidth, 2.6f, 0.12f});
}

void ShapeBoxcarTrim(MeshBuilder& mesh) {
    mesh.color = kSteel;
    mesh.Box({0, kDeck + 1.3f, 0}, {kWidth + 0.06f, 2.3f, 2.4f});
}

void ShapeTankShell(MeshBuilder& mesh) {
    mesh.Capsule({0, kDeck + 1.35f, -4.7f}, {0, kDeck + 1.35f, 4.7f}, 1.35f, 14);
}

void ShapeTankTrim(MeshBuilder& mesh) {
    mesh.color = kDarkSteel;
    mesh.Cylinder({0, kDeck + 2.5f, 0}, {0, kDeck + 3, 0}, 0.5f, 0.5f, 10);
    for (float z : {-3.5f, 3.5f})
        mesh.Cylinder({0, kDeck + 1.35f, z - 0.1f}, {0, kDeck + 1.35f, z + 0.1f}, 1.39f, 1.39f, 14);
}

/// Returns the shell, which takes the livery.
MeshRenderer& AddCar(Object& train, float place, void (*shell)(MeshBuilder&), void (*trim)(MeshBuilder&),
                     uint32_t livery) {
    Object& car = train.AddChild("Car", kForward * place * kPitch);
    MeshBuilder details;
    AddChassis(details);
    trim(details);
    AddProp(car, details);

    MeshBuilder body;
    shell(body);
    return AddMesh(car.AddChild("Shell"), body.Build(), Material::Lit(Color::Hex(livery)));
}

}  // namespace

void BuildTrain(Object& root) {
    TrainColorChange& repaint = root.Add<TrainColorChange>();
    repaint.mat1 = Material::Lit(Color::Hex(0x23805a));
    repaint.mat2 = Material::Lit(Color::Hex(0xe8d9b0));
    repaint.ren1 = {AddCar(root, 1, ShapeEngineShell, ShapeEngineTrim, 0xd2402f)};
    repaint.ren2 = {AddCar(root, 0, ShapeBoxcarShell, ShapeBoxcarTrim, 0x2f6db5),
                    AddCar(root, -1, ShapeTankShell, ShapeTankTrim, 0xe6e6e0)};

    const Vec3 size{kWidth, 4, 3 * kPitch};
    root.tag = "Obstacles";
    AddKinematicBody(root).interpolate = false;
    // Centred at 4 / 2 + 0.3 = 2.3 m, the box spans 0.3 to 4.3 m above the root.
    root.Add<BoxCollider>(size, kUp * (size.y / 2 + 0.3f));
    root.Add<RoadUser>().size = size;
}
