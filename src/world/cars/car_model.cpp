#include "world/cars/car_model.h"

#include <map>

#include "engine/render/frustum.h"
#include "world/cars/parts/assembly.h"
#include "world/cars/parts/cockpit.h"
#include "world/cars/parts/wheel.h"

using namespace coach;

namespace {

using MaterialSet = std::vector<MaterialPtr>;

constexpr Ink kDoorCard = Matte(Color::Hex(0x4a4e58));
constexpr Ink kDoorCardInset = Matte(Color::Hex(0x6b6f78));
constexpr Ink kArmrest = Matte(Color::Hex(0x8a5636));

/// The inside of the right front door as the open door shows it: a trimmed card with a body-coloured cap along the
/// window, an inset panel, an armrest with its pull, a handle and a pocket, inside the narrowest point of `shell`.
void AddDoorCard(Sculpt& door, const Coachwork& work, const DoorFrame& frame, const Skin& shell) {
    const float rear = frame.low.x, front = frame.high.x, sill = frame.low.y;
    const Seating seating(work.car, work.body, work.cabin);
    const float belt = Clamp(seating.dashTop - 0.04f, sill + 0.35f, frame.high.y - 0.04f);
    const float bottom = sill + 0.1f, room = belt - bottom;
    float x = work.body.HalfWidth((rear + front) / 2);
    for (const float z : {rear + 0.05f, (rear + front) / 2, front - 0.05f}) {
        for (const float y : {bottom, bottom + room / 2, belt}) {
            if (const auto corner = shell.Probe(View::Side(0), {z, y})) x = std::min(x, corner->position.x);
        }
    }
    x -= 0.012f;
    const auto at = [&](float fromX, float fromY, float fromZ, float toX, float toY, float toZ) {
        return std::pair(Vec3(x - fromX, fromY, fromZ), Vec3(x - toX, toY, toZ));
    };
    const auto block = [&](Ink ink, std::pair<Vec3, Vec3> corners, float radius) {
        door.With(ink).Block(corners.first, corners.second, radius);
    };
    block(kDoorCard, at(0.07f, bottom, rear + 0.03f, 0, belt, front - 0.03f), 0.02f);
    block(kPaint, at(0.09f, belt - 0.035f, rear + 0.02f, 0, belt + 0.012f, front - 0.02f), 0.012f);
    block(kDoorCardInset, at(0.085f, bottom + room * 0.42f, rear + 0.1f, 0.06f, belt - 0.07f, front - 0.12f), 0.02f);
    block(kArmrest, at(0.15f, belt - room * 0.42f, rear + 0.08f, 0.06f, belt - room * 0.3f, front - 0.2f), 0.025f);
    block(kChrome, at(0.1f, belt - 0.14f, front - 0.3f, 0.075f, belt - 0.1f, front - 0.17f), 0.008f);
    block(kPlastic, at(0.13f, bottom + 0.03f, rear + 0.08f, 0.06f, bottom + room * 0.28f, front - 0.1f), 0.015f);
    block(kVoid, at(0.135f, bottom + room * 0.28f - 0.012f, rear + 0.1f, 0.11f, bottom + room * 0.28f, front - 0.12f),
          0);
}

/// Takes the right front door out of the skins, and leaves a dark doorway in its place. Seen from inside, the door
/// keeps its window and shows its card.
Sculpt CutDoor(Coachwork& work, const DoorFrame& frame) {
    const View view =
        View::Side(std::max(work.cabin.RoofHalfWidth() * 0.9f, work.cabin.HalfWidth(frame.high.x) - 0.16f));
    const Outline outline = Rectangle(frame.low, frame.high);
    Skin shell = work.bodySkin.Cut(view, outline);
    shell.Add(work.cabinSkin.Cut(view, outline));
    Skin panel = shell;
    Skin glass;
    if (!work.IsOpen()) {
        glass = work.glass.Cut(view, outline);
        panel.Add(glass);
    }
    work.bodySkin.Add(Skin(panel).Dye(kVoid).Lift(-0.012f));

    Sculpt door;
    door.Wrap(Skin(shell).Dye(kDoorCard).Lift(-0.005f).Flip());
    door.Wrap(glass.Lift(-0.005f).Flip());
    door.Wrap(panel);
    door.Wrap(work.decals.Cut(view, outline));
    AddDoorCard(door, work, frame, shell);
    ShadeSills(door, work.car);
    return door;
}

/// The door, moved so that its hinge lies at its origin, and mirrored to the left for a negative side.
MeshPtr DoorMesh(const Sculpt& door, Vec3 hinge, float side) {
    MeshBuilder mesh;
    const Vec3 mirror(side, 1, 1);
    const auto aroundHinge = mesh.Push(-hinge * mirror, Vec3(0), mirror);
    mesh.Append(door.Data());
    return mesh.Build();
}

/// The body and the two front doors that fit it, from one coachwork.
struct Panels {
    MeshPtr body, leftDoor, rightDoor;
};

Panels BuildPanels(Coachwork& work, const DoorFrame& frame, Vec3 hinge) {
    const Sculpt door = CutDoor(work, frame);
    Sculpt body(work.detail);
    AssembleBody(body, work);
    ShadeSills(body, work.car);
    return {body.Build(), DoorMesh(door, hinge, -1), DoorMesh(door, hinge, 1)};
}

/// Hands the renderer its simpler mesh for the chase camera of a low-quality device and anything farther away.
void AddSimplerLevel(MeshRenderer& renderer, MeshPtr mesh) {
    renderer.levels.push_back({kSimplerCarFrom, std::move(mesh)});
}

void BuildBody(Object& root, Coachwork& work, Coachwork& simpler, const MaterialSet& materials, CarModel& model) {
    const DoorFrame frame = DoorOf(work.car, work.body, work.cabin);
    const Vec3 hinge(work.body.HalfWidth(frame.high.x), 0, frame.high.x);
    const Panels panels = BuildPanels(work, frame, hinge);
    // The simpler doors are cut from the simpler skins, so that they line up with the simpler body around them.
    const Panels simplerPanels = BuildPanels(simpler, frame, hinge);

    model.body = AddMesh(root.AddChild("Body"), panels.body, materials);
    model.leftDoor = AddMesh(root.AddChild("LeftDoor", hinge * Vec3(-1, 1, 1)), panels.leftDoor, materials);
    model.rightDoor = AddMesh(root.AddChild("RightDoor", hinge), panels.rightDoor, materials);
    AddSimplerLevel(*model.body, simplerPanels.body);
    AddSimplerLevel(*model.leftDoor, simplerPanels.leftDoor);
    AddSimplerLevel(*model.rightDoor, simplerPanels.rightDoor);
    // The body casts the shadow of the whole car, doors and tyres too, from the far shape: far fewer triangles and,
    // but for a few texels of the shadow map, the same outline. The spoiler, which can be swapped, casts its own.
    model.body->shadowMesh = CarShadowCaster(work.car);
    model.leftDoor->castsShadows = model.rightDoor->castsShadows = false;
}

void BuildWheels(Object& root, const Coachwork& work, const MaterialSet& materials, CarModel& model) {
    const auto shape = [&](Detail detail) {
        Sculpt tyre(detail), rim(detail);
        ShapeTyre(tyre, work.car.wheels, work.car.Has("whitewalls"));
        ShapeRim(rim, work.car.wheels);
        return std::pair(tyre.Build(), rim.Build());
    };
    const auto [tyreMesh, rimMesh] = shape(Detail::Near);
    const auto [simplerTyre, simplerRim] = shape(Detail::Middle);

    Object& wheels = root.AddChild("Wheels");
    const auto addWheel = [&](std::string_view name, float side, float z) -> Object& {
        Object& wheel = wheels.AddChild(name, {side * model.dimensions.halfTrack, work.car.wheels.radius, z});
        const Vec3 outwards(0, side > 0 ? 0 : 180, 0);
        MeshRenderer& rim = AddMesh(wheel.AddChild("RimHolder", {}, outwards).AddChild("Rim"), rimMesh, materials);
        MeshRenderer& tyre = AddMesh(wheel.AddChild("Tyre", {}, outwards), tyreMesh, materials);
        rim.castsShadows = tyre.castsShadows = false;
        AddSimplerLevel(rim, simplerRim);
        AddSimplerLevel(tyre, simplerTyre);
        return wheel;
    };
    const std::vector<float>& axles = work.body.axles;
    model.frontLeft = addWheel("FrontLeft", -1, axles.front());
    model.frontRight = addWheel("FrontRight", 1, axles.front());
    model.backLeft = addWheel("BackLeft", -1, axles.back());
    model.backRight = addWheel("BackRight", 1, axles.back());
    for (size_t i = 1; i + 1 < axles.size(); ++i) {
        model.secondaryWheels.push_back(addWheel("MiddleLeft", -1, axles[i]));
        model.secondaryWheels.push_back(addWheel("MiddleRight", 1, axles[i]));
    }
}

void BuildLights(Object& root, Coachwork& work, CarModel& model) {
    Object& lights = root.AddChild("Lights");
    model.headLights = AddLight(lights, "Head", LightMesh(work, {kHeadGlow}, Sides::Both));
    model.tailLights = AddLight(lights, "Tail", LightMesh(work, {kTailGlow}, Sides::Both));
    model.brakeLights = AddLight(lights, "Brake", LightMesh(work, {kBrakeGlow}, Sides::Both));
    model.reverseLights = AddLight(lights, "Reverse", LightMesh(work, {kReverseGlow}, Sides::Both));
    // Just clear of the tail lights, which share their lenses.
    model.brakeLights->SetLocalPosition(kForward * -0.001f);
    model.hiddenFromInside.push_back(lights);

    Object& blinkers = root.AddChild("Blinkers");
    for (const Glow& glow : {kFrontSignalGlow, kRearSignalGlow}) {
        model.leftBlinkers.push_back(AddLight(blinkers, "Left", LightMesh(work, {glow}, Sides::Left)));
        model.rightBlinkers.push_back(AddLight(blinkers, "Right", LightMesh(work, {glow}, Sides::Right)));
    }
}

void BuildSpoiler(Object& root, const Coachwork& work, const MaterialSet& materials, CarModel& model) {
    const bool hasBoot = work.cabin.rear - work.body.rear > 0.25f;
    const Vec3 anchor = hasBoot ? work.OnTop(0, work.body.rear + 0.3f) : work.OnRoof(0, work.cabin.roofRear + 0.1f);
    model.spoilerAnchor = root.AddChild("SpoilerAnchor", anchor);
    model.hiddenFromInside.push_back(model.spoilerAnchor);
    if (work.spoiler.VertexCount() == 0) return;

    MeshBuilder mesh;
    mesh.Mirrored([&] { mesh.Append(work.spoiler.Data()); });
    model.defaultSpoiler = model.spoilerAnchor->AddChild("DefaultSpoiler", -anchor);
    AddMesh(*model.defaultSpoiler, mesh.Build(), materials);
}

void BuildAnchors(Object& root, const Coachwork& work, CarModel& model) {
    const float screenZ = work.cabin.front;
    model.bonnetPoint = root.AddChild("BonnetPoint", work.OnTop(0, screenZ) + Vec3(0, 0.36f, 0.12f), {3, 0, 0});
    model.beamAnchor = root.AddChild("BeamAnchor", {0, work.car.body.nose - 0.1f, work.body.front});
    model.neonAnchor = root.AddChild("NeonAnchor", {0, 0.03f, 0});
    model.policeLightAnchor = root.AddChild("PoliceLightAnchor", work.OnRoof(0, work.AlongRoof(0.42f)));
}

}  // namespace

CarDimensions MeasureCar(const CarDescription& car) {
    const BodySurface body(car);
    const CabinSurface cabin(car, body);
    const Seating seating(car, body, cabin);
    const DoorFrame door = DoorOf(car, body, cabin);
    const float loadHeight = car.body.end < 1 && car.load != "tractor" ? 0.5f : 0;
    return {
        .size = {car.body.width, car.cabin.height + loadHeight, car.body.length},
        .clearance = car.body.clearance,
        .beltHeight = car.body.cowl,
        .wheelRadius = car.wheels.radius,
        .wheelWidth = car.wheels.width,
        .frontAxleZ = body.axles.front(),
        .rearAxleZ = body.axles.back(),
        .halfTrack = (car.body.width - car.wheels.width) / 2,
        .driverSeat = seating.hips,
        .eye = seating.eye,
        .doorFrontZ = door.high.x,
        .doorRearZ = door.low.x,
    };
}

void PlaceSimplerLevels(Object& car, Vec3 eye) {
    // At medium a part gives way 40% beyond where it lies from the camera, at low (where distances count double) 30%
    // short of it: a camera that swings in while braking or falls back while speeding up keeps its level.
    constexpr float kBeyond = 1.4f;
    const Mat4 toCar = glm::inverse(car.WorldMatrix());
    for (MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>(true)) {
        if (renderer->levels.empty() || !renderer->mesh) continue;
        const Bounds bounds = renderer->mesh->LocalBounds().Transformed(toCar * renderer->Self().WorldMatrix());
        for (MeshRenderer::DistanceLevel& level : renderer->levels) level.from = kBeyond * DistanceTo(bounds, eye);
    }
}

void KeepFullDetail(Object& car) {
    for (MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>(true)) renderer->levels.clear();
}

CarModel BuildCarModel(Object& root, const CarDescription& car) {
    Coachwork work(car, Detail::Near), simpler(car, Detail::Middle);
    const MaterialSet materials = Materials(car.paint);
    CarModel model;
    model.dimensions = MeasureCar(car);
    BuildInterior(root, work, materials, model);
    BuildBody(root, work, simpler, materials, model);
    BuildWheels(root, work, materials, model);
    BuildLights(root, work, model);
    BuildSpoiler(root, work, materials, model);
    BuildAnchors(root, work, model);
    model.shadow = AddGroundShadow(root, car);
    return model;
}
