#include "world/cars/car_model.h"

#include <map>

#include "engine/render/frustum.h"
#include "world/cars/parts/assembly.h"
#include "world/cars/parts/cockpit.h"
#include "world/cars/parts/wheel.h"

using namespace coach;

namespace {

using MaterialSet = std::vector<MaterialPtr>;

/// Shared by every car of one description, as the far meshes are.
MeshPtr ShadowCasterOf(const CarDescription& car) {
    static std::map<std::string, MeshPtr, std::less<>> cache;
    MeshPtr& mesh = cache[car.id];
    if (!mesh) mesh = AssembleWholeCar(Coachwork(car, Detail::Far), Spoiler::Without);
    return mesh;
}

/// Takes the right front door out of the skins, and leaves a dark doorway in its place.
Sculpt CutDoor(Coachwork& work, const DoorFrame& frame) {
    const View view =
        View::Side(std::max(work.cabin.RoofHalfWidth() * 0.9f, work.cabin.HalfWidth(frame.high.x) - 0.16f));
    const Outline outline = Rectangle(frame.low, frame.high);
    Skin panel = work.bodySkin.Cut(view, outline);
    panel.Add(work.cabinSkin.Cut(view, outline));
    if (!work.IsOpen()) panel.Add(work.glass.Cut(view, outline));
    work.bodySkin.Add(Skin(panel).Dye(kVoid).Lift(-0.012f));

    Sculpt door;
    door.Wrap(Skin(panel).Dye(kPlastic).Lift(-0.005f).Flip());
    door.Wrap(panel);
    door.Wrap(work.decals.Cut(view, outline));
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
    model.body->shadowMesh = ShadowCasterOf(work.car);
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
