/*
 * Assembles cars from child objects, colliders and behaviours. `BuildBody` makes what both kinds
 * share, and the dimensions of the model it returns place everything added afterwards.
 * `BuildTrafficCar` adds paint, a stop trigger and `TrafficCar`; `BuildScripted` adds trigger
 * boxes and `WaypointCar`, then either beacons and a siren or a choice of colours. Names and tags
 * of the objects link the parts, so they can't be changed freely.
 */
#include "game/traffic/ai/ai_cars.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_builder.h"
#include "engine/text/world_text.h"
#include "game/traffic/ai/ai_looks.h"
#include "game/traffic/ai/ai_markers.h"
#include "game/traffic/lanes/road_user.h"
#include "game/traffic/lanes/traffic_agents.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/traffic_sounds.h"
#include "world/cars/fleet.h"

namespace ai_cars {
namespace {

constexpr float kLabelDrawDistance = 32;  // Metres.

// Made at the first call and then shared, so cars use the same materials instead of each having
// its own set.
const std::vector<MaterialPtr>& StreetPaints() {
    static const std::vector<MaterialPtr> paints = [] {
        std::vector<MaterialPtr> made;
        for (Color color : fleet::StreetColors()) made.push_back(Material::Paint(color));
        made.push_back(Material::Paint(kWhite));
        return made;
    }();
    return paints;
}

void AddNameLabel(Object& root, float roofHeight) {
    static const MeshPtr flagMesh = [] {
        MeshBuilder mesh;
        mesh.Quad({-0.21f, 0, 0}, {-0.21f, 0.28f, 0}, {0.21f, 0.28f, 0}, {0.21f, 0, 0});
        return mesh.Build();
    }();
    static const MaterialPtr flagMaterial = Material::Unlit();

    Object& label = root.AddChild("Name", {0, roofHeight + 0.45f, 0});
    AIName& name = label.Add<AIName>();
    name.aiName = label.Add<WorldText>();
    name.aiName->size = 0.32f;
    name.aiName->outlined = true;
    name.aiName->drawDistance = kLabelDrawDistance;
    name.flag = AddMesh(label.AddChild("Flag", {0, 0.24f, 0}), flagMesh, flagMaterial);
    name.flag->drawDistance = kLabelDrawDistance;
    name.flag->castsShadows = false;
}

AIBehaviour& AddDetector(Object& root, std::string_view name, Vec3 size, Vec3 position) {
    Object& detector = root.AddChild(name, position);
    // Raised by half its height, so that `position` is the middle of the box's base, not its
    // centre.
    AddTriggerBox(detector, size, kUp * size.y / 2.0f);
    return detector.Add<AIBehaviour>();
}

}  // namespace

FarCarModel BuildBody(Object& root, const CarDescription& description) {
    AddKinematicBody(root);
    Object& look = root.AddChild("Model");
    const FarCarModel model = BuildFarCarModel(look, description);
    const Vec3 size = model.dimensions.size;
    root.Add<RoadUser>().size = size;

    Object& body = look.AddChild("body");
    body.tag = "Obstacles";
    // Slightly smaller than the car and lifted off the road: for a height of 1.5 the box is 1.3
    // high around 0.85, so it reaches from 0.2 up to the roof.
    body.Add<BoxCollider>(size - Vec3(0.1f, 0.2f, 0.1f), Vec3(0, size.y / 2 + 0.1f, 0));
    return model;
}

void BuildTrafficCar(Object& root, const CarDescription& description, bool hasLivery) {
    const FarCarModel model = BuildBody(root, description);
    root.Require<Body>().interpolate = false;
    const Vec3 size = model.dimensions.size;
    AddNameLabel(root, size.y);

    // Relies on the names "Model" and "body" given in `BuildBody`; the result is dereferenced
    // unchecked.
    Object& body = *root.FindChild("Model/body");
    // A half-metre cube at the middle of the car's nose. As a child of the body it moves along
    // with the car.
    Object& stop = body.AddChild("Stop", {0, 0.6f, size.z / 2});
    stop.tag = "AI_Stop";
    AddTriggerBox(stop, Vec3(0.5f));

    AiColorSwitch& paint = root.Add<AiColorSwitch>();
    paint.body = model.body;
    // A livery is kept by offering it as the only choice. This needs a model with at least one
    // material, as `front` of an empty list is undefined.
    paint.myMaterials = hasLivery ? std::vector{model.body->materials.front()} : StreetPaints();
    paint.HeadLight = model.nightLights;

    TrafficCar& car = root.Add<TrafficCar>();
    car.driver.footprint.size = size;
    car.model = model;
    car.solid = body;
}

WaypointCar& BuildScripted(Object& root, const CarDescription& description, const Script& script) {
    const FarCarModel model = BuildBody(root, description);
    const Vec3 size = model.dimensions.size;
    WaypointCar& car = root.Add<WaypointCar>();
    car.size = size;
    AddNameLabel(root, size.y);
    AddDetector(root, "Wake-up", {24, 3, 2}, script.wakeOffset);

    // Reaches from the front bumper to 5 metres ahead: a car 4 long has its nose at 2 and the
    // box's centre at 4.5, so it covers 2 to 7. It is 0.3 narrower on either side than the car,
    // which keeps it off things that are merely alongside.
    AIBehaviour& front = AddDetector(root, "Front detector", {size.x - 0.6f, 1.5f, 5}, {0, 0.3f, size.z / 2 + 2.5f});
    front.Self().tag = "FrontDetector";
    front.isFrontDetector = true;
    front.isEmergencyVehicle = script.isEmergency;

    if (script.isEmergency) {
        hazard_props::BuildFlashers(root.AddChild("Beacons", {0, size.y + 0.05f, size.z / 4}), 1.2f);
        AudioSource& siren = traffic_sounds::AddLoop(root.AddChild("Siren"), traffic_sounds::kSiren);
        Animator& duty = siren.Self().Add<Animator>();
        // The single state serves as a poll: each update turns the siren on between the car's
        // activation and its arrival, and off otherwise. The lambda holds references to both
        // components, so they must live as long as this animator.
        duty.AddState("on call").OnUpdate(
            [&siren, &car](Animator&) { siren.SetEnabled(car.isActivated && !car.HasArrived()); });
        // Keeps it silent until the first update has run.
        siren.SetEnabled(false);
    } else {
        AiCustomizeSwitch& livery = root.Add<AiCustomizeSwitch>();
        livery.materialSwitches = {{model.body}};
        livery.colorOptions = fleet::StreetColors();
    }
    return car;
}

}  // namespace ai_cars
