/*
 * Stages the features in which the driver has to deal with others on the road: a bus, a cyclist, a
 * truck, a van, an ambulance and a walker. Each clears the traffic or parked cars that would be in
 * the way, places its figure, and sets the zones or wake point ahead of it, so that the
 * approaching car starts the scene. Scripted vehicles follow waypoints laid in the order they are
 * driven. Demands then tell what a careful driver does meanwhile, and where one waits for a
 * figure, its condition also passes once the figure is gone.
 */
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/traffic/ai/ai_cars.h"
#include "game/traffic/ai/ai_markers.h"
#include "game/traffic/course/features/features.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/walkers/walker_figures.h"
#include "game/traffic/zones/area_zones.h"
#include "game/traffic/zones/scenery_triggers.h"
#include "game/traffic/zones/timed_zones.h"
#include "world/cars/fleet.h"
#include "world/signs/sign_post.h"

namespace features {
namespace {

constexpr float kCrawlMph = 12;
constexpr float kSlowVanMph = 9;  ///< Slow enough to tempt a driver to pass where it may not.

struct Waypoint {
    float distance, offset;  ///< Metres.
};

WaypointsContainer& AddWay(const LaneStage& stage, const std::vector<Waypoint>& waypoints) {
    Object& way = stage.root.AddChild("Way");
    for (const Waypoint& waypoint : waypoints) stage.Place("Waypoint", waypoint.distance, waypoint.offset, 0, &way);
    return way.Add<WaypointsContainer>();
}

/// Ends the walk of a `PedestrianRoadSign`.
void AddStop(const LaneStage& stage, Stretch along, Band across) {
    stage.Volume("Stop", along, across).tag = "Stop";
}

/// An arm with a stop sign that swings out from the bus's side and folds back when the bus has done.
Animator& AddStopArm(Object& bus, Vec3 hinge) {
    Object& arm = bus.AddChild("Stop arm", hinge, {0, -88, 0});
    signs::AddFace(arm, {-0.5f, 0, 0}, "Stop", 0.9f);
    Animator& animator = arm.Add<Animator>();
    const Vec3 folded{0, -88, 0};
    // Swings out by 0.7 s, stays out until 9.3 s and is folded again at 10 s. SchoolBus times its
    // release of the driver by this, so the two must change together.
    animator.AddState("signal").Rotation(arm, {{0, folded}, {0.7f, Vec3(0)}, {9.3f, Vec3(0)}, {10, folded}});
    // Starts disabled, so the arm stays folded until the animator is switched on.
    animator.SetEnabled(false);
    return animator;
}

}  // namespace

void SchoolBus(FeatureBuilder& stage) {
    stage.Announce();
    stage.CloseRoad();
    // The start of the stretch is the stop line; the bus, the children and the triggers are all
    // measured from it.
    const float line = stage.stretch.from;
    Object& bus = stage.Place("School bus", line + 10, stage.Strip().Middle() + 0.1f);
    const Vec3 size = ai_cars::BuildBody(bus, fleet::ForRole("schoolBus")).dimensions.size;
    walker_figures::BuildStandingChild(stage.Place("Child", line + 13, stage.WholeRoad().right + 1.2f, -90), true);
    walker_figures::BuildStandingChild(stage.Place("Child", line + 12, stage.WholeRoad().right + 1.7f, -60), false);

    auto& trigger = stage.AddZone<BusStopTrigger>("Bus trigger", {line - 30, line - 29}, stage.WholeRoad());
    // Negative x is the left side of the bus and negative z its rear, so the first arm hangs near
    // the tail and the second near the front.
    trigger.stop1 = AddStopArm(bus, {-size.x / 2, 1.9f, -size.z / 2 + 0.8f});
    trigger.stop2 = AddStopArm(bus, {-size.x / 2, 1.9f, size.z / 2 - 2.5f});
    Object& lights = bus.AddChild("Warning lights", {0, size.y - 0.3f, -size.z / 2 - 0.1f}).SetActive(false);
    hazard_props::BuildFlashers(lights, size.x - 0.7f);
    trigger.tailLights = lights;
    // Kept inactive at first and handed to the trigger, like the warning lights, so that neither
    // is in force before the bus signals.
    trigger.colliderBus = stage.AddZone<ColliderGeneric>("Beside the bus", {line + 2, line + 14}, stage.WholeRoad())
                              .Self()
                              .SetActive(false);

    // Releases the driver 0.3 s after the arm has folded. The lambda keeps its own copy of the
    // reference, and a missing arm lets the driver go rather than hold the car for good.
    stage.AskToWait(line, [arm = trigger.stop1] { return !arm || arm->StateTime() > 10.3f; });
}

void Cyclist(FeatureBuilder& stage) {
    stage.Announce();
    const auto [from, to] = stage.stretch;
    const Band bikeLane{stage.Strip().left + 0.7f, stage.Strip().right - 0.1f};
    stage.Paint(stage.stretch, bikeLane, road_paint::kGreen);
    stage.PaintLine(stage.stretch, bikeLane.left - 0.15f, road_paint::kWhite);
    stage.PaintWords("Road.Bike", from + 3, bikeLane);
    // The last metre of the bike lane ends the ride that starts 6 m into the stretch.
    AddStop(stage, {to - 1, to}, bikeLane);

    Object& cyclist = stage.Place("Cyclist", from + 6, bikeLane.Middle());
    walker_figures::BuildCyclist(cyclist);
    Object& room = cyclist.AddChild("Room");
    // The box is a child of the cyclist and moves along, keeping 2.4 m by 3.5 m around the rider.
    AddTriggerBox(room, {2.4f, 2, 3.5f}, kUp);
    room.Add<ColliderGeneric>().isCycling = true;

    auto& hold = stage.AddZone<BikeStopTrigger>("Cyclist waits", {from - 24, from - 22}, stage.WholeRoad());
    // BuildCyclist has to come first: the components fetched here and below are looked up on the
    // cyclist, not added.
    hold.myObject = cyclist.Get<MoveForward>();
    hold.myObjectAnime = cyclist.Get<Animator>();
    // Lies just before the waiting zone, so an approaching car crosses this one first.
    stage.AddZone<PedestrianTrigger>("Cyclist sets off", {from - 26, from - 25}, stage.WholeRoad()).myPedestrian =
        cyclist.Get<PedestrianRoadSign>();
}

void TruckBlindSpot(FeatureBuilder& stage) {
    stage.Announce();
    stage.CloseCarriageway();
    const auto [from, to] = stage.stretch;
    const float kerbside = stage.Strip().Middle() + 0.1f;
    Object& truck = stage.Place("Truck", from + 4, 0);
    // The wake point is 26 m behind the truck, which is 22 m before the stretch.
    WaypointCar& car = ai_cars::BuildScripted(truck, fleet::ForRole("lorry"), {.wakeOffset = {0, 0, -26}});
    // The truck starts at from + 4 in the middle of the lane and is at the kerb by to - 16. The
    // stretch must be longer than 30 m, or the first waypoint would lie behind the truck.
    car.waypointsContainer =
        AddWay(stage, {{to - 26, 0}, {to - 16, kerbside}, {to - 10, kerbside}, {to - 4, kerbside}});
    car.topSpeed = MetresPerSecond(kCrawlMph + 3);

    // It pauses once it is out of the way, before it creeps up to its space.
    stage.Volume("Delivery stop", {to + 2, to + 3}, stage.Strip().Inset(0.5f)).Add<RuleAbidingAICar>().isStopSign =
        true;

    // The box is 3 m long and centred 1.5 m behind the tail, so it reaches from the tail to 3 m
    // behind it and travels with the truck.
    Object& blindSpot = truck.AddChild("Blind spot", {0, 0, -car.size.z / 2 - 1.5f});
    AddTriggerBox(blindSpot, {2, 2, 3}, kUp);
    blindSpot.Add<NoZoneTrigger>();
    // This is 3 mph below the truck's own top speed, so the gap can grow, and it ends where the
    // truck has reached the kerb.
    stage.AskAtMost(kCrawlMph, {from - 20, to - 16});
}

void SlowVanAhead(FeatureBuilder& stage) {
    constexpr float kWaypointStep = 4;  // Metres: close enough for the van to keep to its lane in a bend.
    stage.CloseCarriageway();
    const auto [from, to] = stage.stretch;
    const float kerbside = stage.Strip().Middle() + 0.1f;
    // Out of the way once the line ends, where it pulls in at the kerb and stays.
    stage.ClearParking({to - 4, to + 24}, stage.Strip());
    std::vector<Waypoint> way;
    // Stops short of `to`, which the pull-in adds itself, so no point is laid twice. For a stretch
    // from 100 to 120 the points are 92, 96 and so on to 116, then 120, 126, 132 and 138.
    for (float along = from - 8; along < to; along += kWaypointStep) way.push_back({along, 0});
    for (const Waypoint& pullIn :
         {Waypoint{to, 0}, Waypoint{to + 6, kerbside / 2}, Waypoint{to + 12, kerbside}, Waypoint{to + 18, kerbside}})
        way.push_back(pullIn);
    Object& van = stage.Place("Slow van", from - 12, 0);
    WaypointCar& car = ai_cars::BuildScripted(van, fleet::ForRole("van"), {.wakeOffset = {0, 0, -20}});
    car.waypointsContainer = AddWay(stage, way);
    car.topSpeed = MetresPerSecond(kSlowVanMph);
}

void EmergencyVehicle(FeatureBuilder& stage) {
    stage.Announce();
    stage.CloseRoad();
    const auto [from, to] = stage.stretch;
    const float oncoming = stage.Oncoming().Middle();
    const Band farStrip{stage.WholeRoad().left, stage.Oncoming().left};
    // Frees the far kerb where the last two waypoints take the ambulance.
    stage.ClearParking({from - 24, from + 4}, farStrip);

    // Turned by 180 degrees, it drives against the lane's distances, which is why its waypoints
    // count down.
    Object& ambulance = stage.Place("Ambulance", to + 8, oncoming, 180);
    // The offset points ahead of the ambulance, towards the driver. With a stretch from 100 to 140
    // it stands at 148 and the offset is 68, so the wake point is at 80, which is 20 m before the
    // stretch.
    WaypointCar& car = ai_cars::BuildScripted(ambulance, fleet::ForRole("ambulance"),
                                              {.wakeOffset = {0, 0, to - from + 28}, .isEmergency = true});
    car.waypointsContainer =
        AddWay(stage, {{from + 2, oncoming}, {from - 8, farStrip.Middle()}, {from - 18, farStrip.Middle()}});
    car.topSpeed = MetresPerSecond(30);

    stage.AddZone<EmergencySignal>("Emergency lane", stage.stretch, stage.Oncoming().Inset(0.9f));
    stage.AskAtMost(kCrawlMph + 5, stage.stretch);
}

void PedestrianCrossing(FeatureBuilder& stage) {
    stage.Announce();
    stage.CloseRoad();
    const float line = stage.stretch.from;
    const float crossing = line + 6;
    const Band road = stage.WholeRoad();
    stage.ClearParking({line - 12, crossing + 8}, road);
    // Stripes of 0.65 m with gaps of 0.6 m, laid side by side from kerb to kerb.
    for (float left = road.left + 0.4f; left < road.right - 0.6f; left += 1.25f) {
        stage.Paint({crossing - 1.8f, crossing + 1.8f}, {left, left + 0.65f}, road_paint::kWhite);
    }
    // Lies on the far pavement, so the walk ends only after the whole road has been crossed.
    AddStop(stage, {crossing - 2, crossing + 2}, {road.left - 2, road.left - 1.2f});

    Object& walker = stage.Place("Pedestrian", crossing, road.right + 0.4f, -90);
    walker_figures::BuildCrossingWalker(walker, static_cast<uint32_t>(stage.lane.id));
    auto& trigger = stage.AddZone<PedestrianTrigger>("Pedestrian sets off", {line - 32, line - 31}, road);
    trigger.myPedestrian = walker.Get<PedestrianRoadSign>();

    // A point 2.5 m beyond the left edge of the driver's own side. The walk goes from right to
    // left, so past it the driver's lanes are free though the walker may still be on the road.
    const PathPose clear = stage.PoseAt(crossing, stage.Carriageway().left - 2.5f);
    stage.AskToWait(line, [walker = Ref(walker), clear] {
        // The dot product is the walker's distance to the right of that point. With the point at
        // -4.25, a walker at 4 gives 8.25 and the car waits; at -4.3 it gives -0.05 and the car
        // may go.
        return !walker || !walker->IsActive() || glm::dot(walker->Position() - clear.position, clear.Right()) < 0;
    });
}

}  // namespace features
