#include "world/cars/car_model.h"

#include <map>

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

MeshRenderer& AddDoor(Object& root, std::string_view name, const Sculpt& door, Vec3 hinge, float side,
                      const MaterialSet& materials) {
    MeshBuilder mesh;
    const Vec3 mirror(side, 1, 1);
    const auto aroundHinge = mesh.Push(-hinge * mirror, Vec3(0), mirror);
    mesh.Append(door.Data());
    return AddMesh(root.AddChild(name, hinge * mirror), mesh.Build(), materials);
}

void BuildBody(Object& root, Coachwork& work, const MaterialSet& materials, CarModel& model) {
    const DoorFrame frame = DoorOf(work.car, work.body, work.cabin);
    const Sculpt door = CutDoor(work, frame);
    Sculpt body;
    AssembleBody(body, work);
    ShadeSills(body, work.car);
    model.body = AddMesh(root.AddChild("Body"), body.Build(), materials);

    const Vec3 hinge(work.body.HalfWidth(frame.high.x), 0, frame.high.x);
    model.leftDoor = AddDoor(root, "LeftDoor", door, hinge, -1, materials);
    model.rightDoor = AddDoor(root, "RightDoor", door, hinge, 1, materials);
    // The body casts the shadow of the whole car, doors and tyres too, from the far shape: far fewer triangles and,
    // but for a few texels of the shadow map, the same outline. The spoiler, which can be swapped, casts its own.
    model.body->shadowMesh = ShadowCasterOf(work.car);
    model.leftDoor->castsShadows = model.rightDoor->castsShadows = false;
}

void BuildWheels(Object& root, const Coachwork& work, const MaterialSet& materials, CarModel& model) {
    Sculpt tyre, rim;
    ShapeTyre(tyre, work.car.wheels, work.car.Has("whitewalls"));
    ShapeRim(rim, work.car.wheels);
    const MeshPtr tyreMesh = tyre.Build(), rimMesh = rim.Build();

    Object& wheels = root.AddChild("Wheels");
    const auto addWheel = [&](std::string_view name, float side, float z) -> Object& {
        Object& wheel = wheels.AddChild(name, {side * model.dimensions.halfTrack, work.car.wheels.radius, z});
        const Vec3 outwards(0, side > 0 ? 0 : 180, 0);
        AddMesh(wheel.AddChild("RimHolder", {}, outwards).AddChild("Rim"), rimMesh, materials).castsShadows = false;
        AddMesh(wheel.AddChild("Tyre", {}, outwards), tyreMesh, materials).castsShadows = false;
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

CarModel BuildCarModel(Object& root, const CarDescription& car) {
    Coachwork work(car, Detail::Near);
    const MaterialSet materials = Materials(car.paint);
    CarModel model;
    model.dimensions = MeasureCar(car);
    BuildInterior(root, work, materials, model);
    BuildBody(root, work, materials, model);
    BuildWheels(root, work, materials, model);
    BuildLights(root, work, model);
    BuildSpoiler(root, work, materials, model);
    BuildAnchors(root, work, model);
    model.shadow = AddGroundShadow(root, car);
    return model;
}
