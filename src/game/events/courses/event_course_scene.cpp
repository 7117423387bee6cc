#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/scene_names.h"
#include "game/events/courses/event_courses.h"
#include "game/events/courses/speed_run_layout.h"
#include "game/events/scene/open_world_event_check_points.h"
#include "game/freedrive/safepoints/ow_safe_point.h"
#include "game/level/course/route_steps.h"
#include "game/level/scenes/target_layout.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/town/parked_cars.h"
#include "game/theme/palette.h"
#include "game/traffic/course/course_rules.h"
#include "game/vehicle/spawning/initialize_car_position.h"
#include "game/vehicle/vehicle_control.h"
#include "world/props/obstacle.h"

namespace event_courses {
namespace {

// Metres.
constexpr float kClearOfJunctions = 16;  ///< Props stay this far from either end of a road lane.
constexpr float kClearOfTargets = 12;
constexpr float kRampRun = 4.5f;  ///< Along the lane, for each slope of a hump.
constexpr float kRampTop = 2;     ///< The flat of a hump.
constexpr float kRampHeight = 0.45f;
constexpr float kKickerRun = 5;
constexpr float kKickerHeight = 0.7f;
constexpr float kSlabThickness = 0.25f;
constexpr float kPropRoom = 14;  ///< Along the route, for one ramp or kicker with its run-in.
constexpr float kSlalomRoom = 40;
constexpr float kStuntGateSpacing = 190;
constexpr float kConeSpacing = 9;
constexpr float kConeOffset = 1.7f;  ///< From the lane's middle to a cone of the slalom.
constexpr float kSpawnClearance = 14;
constexpr float kSafePointDepth = 2, kSafePointHeight = 4;
constexpr float kMph = 0.44704f;   ///< Metres a second.
constexpr float kSpeedMargin = 1;  ///< Metres a second above the target that the driver is asked to hold.

/// The stretches of the route where props may go: on road lanes, clear of junctions, targets and road works.
std::vector<Stretch> FreeStretches(const Plan& plan) {
    const Route& route = plan.course.Way();
    std::vector<Stretch> free;
    for (const Route::Leg& leg : route.Legs()) {
        if (route.Network().lanes.at(static_cast<size_t>(leg.lane)).IsConnector()) continue;
        Stretch room{std::max(leg.start + kClearOfJunctions, 30.f),
                     std::min(leg.end - kClearOfJunctions, route.Length() - 45)};
        if (room.to - room.from > kPropRoom) free.push_back(room);
    }
    // Cut out what the targets and road works need.
    std::vector<Stretch> taken;
    for (float distance : plan.checkpoints) taken.push_back({distance - kClearOfTargets, distance + kClearOfTargets});
    for (const Stretch& cut : taken) {
        std::vector<Stretch> kept;
        for (const Stretch& room : free) {
            if (!room.Overlaps(cut)) {
                kept.push_back(room);
                continue;
            }
            if (cut.from - room.from > kPropRoom) kept.push_back({room.from, cut.from});
            if (room.to - cut.to > kPropRoom) kept.push_back({cut.to, room.to});
        }
        free = std::move(kept);
    }
    return free;
}

/// Places for props that need the given room each, in that order along the free stretches: no stretch takes more
/// than its share, and the props of a stretch stand evenly in it. A prop that finds no room is left out.
std::vector<float> Spread(const std::vector<Stretch>& free, const std::vector<float>& rooms) {
    std::vector<float> places;
    if (free.empty()) return places;
    const size_t share = (rooms.size() + free.size() - 1) / free.size();
    size_t next = 0;
    for (const Stretch& stretch : free) {
        float used = 0;
        size_t count = 0;
        while (next + count < rooms.size() && count < share && used + rooms[next + count] <= stretch.to - stretch.from)
            used += rooms[next + count++];
        const float gap = (stretch.to - stretch.from - used) / static_cast<float>(count + 1);
        float at = stretch.from;
        for (size_t i = 0; i < count; ++i) {
            at += gap;
            places.push_back(at + rooms[next + i] / 2);
            at += rooms[next + i];
        }
        next += count;
    }
    return places;
}

/// Gates across the route from `first` on, `spacing` apart, the last at the route's end.
std::vector<float> Gates(const Route& route, float first, float spacing) {
    std::vector<float> gates;
    for (float at = first; at < route.Length() - spacing / 2; at += spacing) gates.push_back(at);
    gates.push_back(route.Length());
    return gates;
}

MaterialPtr RampMaterial() {
    static const MaterialPtr material = Material::Lit();
    return material;
}

/// One slab of a ramp, from `from` to `to` metres along the ramp's own +Z, rising from `rise.x` to `rise.y`.
void AddSlab(Object& ramp, float width, float from, float to, Vec2 rise, bool striped) {
    const float run = to - from;
    const float climb = rise.y - rise.x;
    const float length = std::sqrt(run * run + climb * climb);
    const float pitch = -glm::degrees(std::atan2(climb, run));
    Object& slab = ramp.AddChild("Slab", {0, (rise.x + rise.y) / 2 - kSlabThickness / 2, (from + to) / 2});
    slab.SetLocalEuler({pitch, 0, 0});
    MeshBuilder mesh;
    mesh.color = Color::Hex(0x3b3f4a);
    mesh.Box({0, 0, 0}, {width, kSlabThickness, length});
    if (striped) {
        // Chevrons of warning paint across the slope, as a course builder would spray them.
        const int stripes = std::max(2, static_cast<int>(length / 0.9f));
        for (int i = 0; i < stripes; i += 2) {
            mesh.color = theme::kAmber;
            const float z = -length / 2 + (static_cast<float>(i) + 0.5f) * length / static_cast<float>(stripes);
            mesh.Box({0, kSlabThickness / 2 + 0.005f, z}, {width - 0.2f, 0.01f, length / static_cast<float>(stripes)});
        }
    }
    AddMesh(slab, mesh.Build(), RampMaterial()).drawDistance = 220;
    slab.Add<BoxCollider>(Vec3{width, kSlabThickness, length});
}

/// A hump: up, a flat top and down again, across the lane.
void AddHump(Object& parent, const Route& route, float distance) {
    const PathPose pose = route.PoseAt(distance);
    const float width = route.LaneAt(distance).width + 0.6f;
    Object& ramp = parent.AddChild("Ramp");
    ramp.SetPose(pose.ToPose());
    const float half = kRampRun + kRampTop / 2;
    AddSlab(ramp, width, -half, -kRampTop / 2, {0, kRampHeight}, true);
    AddSlab(ramp, width, -kRampTop / 2, kRampTop / 2, {kRampHeight, kRampHeight}, false);
    AddSlab(ramp, width, kRampTop / 2, half, {kRampHeight, 0}, true);
}

/// A kicker: a steeper slope that ends in the air, with a row of cones to either side of the landing.
void AddKicker(Object& parent, const Route& route, float distance) {
    const PathPose pose = route.PoseAt(distance);
    const float width = route.LaneAt(distance).width + 0.6f;
    Object& jump = parent.AddChild("Jump");
    jump.SetPose(pose.ToPose());
    AddSlab(jump, width, -kKickerRun, 0, {0, kKickerHeight}, true);
    // Its open back: a low wall under the lip, so that a car that rolls off falls on the road, not through the slab.
    Object& lip = jump.AddChild("Lip", {0, kKickerHeight / 2, -0.15f});
    MeshBuilder mesh;
    mesh.color = Color::Hex(0x2a2d35);
    mesh.Box({0, 0, 0}, {width, kKickerHeight, 0.3f});
    AddMesh(lip, mesh.Build(), RampMaterial()).drawDistance = 220;
    lip.Add<BoxCollider>(Vec3{width, kKickerHeight, 0.3f});
    for (float side : {-1.f, 1.f}) {
        for (float along : {3.f, 6.f}) {
            const PathPose at = route.PoseAt(distance + along).Shifted(side * (width / 2 + 0.5f));
            props::AddObstacle(parent, props::Furniture::Cone, at.ToPose(), 4);
        }
    }
}

/// A slalom of cones and drums to either side of the lane's middle, which the driver weaves through.
void AddSlalom(Object& parent, const Route& route, float start, float firstSide, CourseRules& rules) {
    const float firstGate = start - kSlalomRoom / 2 + 8;
    Object& slalom = parent.AddChild("Slalom");
    for (int gate = 0; gate < 4; ++gate) {
        const float distance = firstGate + static_cast<float>(gate) * kConeSpacing;
        const float side = (gate % 2 == 0 ? 1.f : -1.f) * firstSide;
        const props::Furniture piece = gate % 2 == 0 ? props::Furniture::Drum : props::Furniture::Cone;
        props::AddObstacle(slalom, piece, route.PoseAt(distance).Shifted(side * kConeOffset).ToPose(), 6);
        props::AddObstacle(slalom, props::Furniture::Cone, route.PoseAt(distance).Shifted(side * 2.6f).ToPose(), 4);
        rules.demands.push_back({.kind = RoadDemand::Kind::KeepOffset,
                                 .from = distance - kConeSpacing / 2,
                                 .to = distance + 1,
                                 .value = -side * 0.9f});
    }
    rules.demands.push_back({.kind = RoadDemand::Kind::MaxSpeed,
                             .from = firstGate - 12,
                             .to = firstGate + 4 * kConeSpacing,
                             .value = Chicane::kSpeed});
}

void AddTargets(Object& root, OpenWorldEventCheckPoints& setUp, const Plan& plan) {
    Object& targets = root.AddChild("Targets");
    const Route& route = plan.course.Way();
    int number = 0;
    for (float distance : plan.checkpoints) {
        MainParker& target = target_layout::AddCheckpoint(targets, route, distance, number++);
        // What the compass points at: a point over the gate, seen above the traffic.
        target.myCheckPoint = target.Self().AddChild("CheckPoint", kUp * 2.5f);
        setUp.allParkings.emplace_back(target);
    }
    if (plan.record->kind == EventKindId::ValetParking) {
        MainParker& finish = target_layout::AddFinish(targets, route, plan.course.finish, number);
        finish.myCheckPoint = finish.Self().AddChild("CheckPoint", kUp * 2.5f);
        setUp.allParkings.emplace_back(finish);
    }
    // The first target waits; each later one comes when the one before it is reached.
    for (size_t i = 1; i < setUp.allParkings.size(); ++i) setUp.allParkings[i]->Self().SetActive(false);
}

void AddSpawn(Object& root, const Plan& plan) {
    const Pose spawn = plan.course.Way().PoseAt(0).ToPose();
    Object& placer = root.AddChild("InitializeCarPosition");
    InitializeCarPosition& position = placer.Add<InitializeCarPosition>();
    position.SpawnPoint = placer.AddChild("SpawnPoint").SetPose(spawn);
    parked_cars::KeepClear(placer, spawn.position, kSpawnClearance);
    if (plan.record->kind == EventKindId::SpeedControl) return;
    // A course that can be repaired or respawned starts its safe points where the car does.
    Object& safePoints = root.AddChild("SavePoints");
    Object& point = safePoints.AddChild("SavePoint", spawn.position);
    point.SetRotation(spawn.rotation);
    AddTriggerBox(point, {plan.course.Way().LaneAt(0).width, kSafePointHeight, kSafePointDepth},
                  kUp * (kSafePointHeight / 2));
    point.Add<OWSafePoint>();
}

}  // namespace

Plan PlanOf(const EventCourseRecord& record) {
    const std::string cityName =
        record.washington ? VNLGameConstants::cityNameWashington : VNLGameConstants::cityNameLA;
    City::Handle city = City::Acquire(cityName);
    const RoadNetwork& network = city->Roads();
    const Route route(network, ResolveRoute(network, record.way.route), record.way.start, record.way.end);
    Plan plan;
    plan.record = &record;
    if (record.kind == EventKindId::ValetParking) {
        // A valet course is laid out as a lesson is: rule zones on the way, a bay at the end.
        plan.course = Course::LayOut(record.way, route);
        plan.checkpoints = plan.course.checkpoints;
    } else {
        // The others run on the town's own rules and end on a gate that is driven through.
        plan.course.rules = course_rules::Plan(route);
        plan.checkpoints = record.kind == EventKindId::SpeedControl
                               ? Gates(route, kSpeedStartCheckpoint, kSpeedCheckpointSpacing)
                               : Gates(route, kStuntGateSpacing, kStuntGateSpacing);
    }
    plan.course.city = std::move(city);
    if (record.kind != EventKindId::Stunts) return plan;

    // Humps, slaloms and kickers take turns along the way.
    std::vector<char> order;
    for (int ramps = record.ramps, slaloms = record.way.obstacles, jumps = record.jumps; ramps + slaloms + jumps > 0;) {
        if (ramps-- > 0) order.push_back('r');
        if (slaloms-- > 0) order.push_back('s');
        if (jumps-- > 0) order.push_back('j');
    }
    std::vector<float> rooms;
    for (char prop : order) rooms.push_back(prop == 's' ? kSlalomRoom : kPropRoom);
    const std::vector<float> places = Spread(FreeStretches(plan), rooms);
    for (size_t i = 0; i < places.size(); ++i) {
        std::vector<float>& list = order[i] == 'r' ? plan.ramps : order[i] == 's' ? plan.slaloms : plan.jumps;
        list.push_back(places[i]);
    }
    return plan;
}

void Build(Object& root, const Plan& plan) {
    const EventCourseRecord& record = *plan.record;
    if (!plan.course.Problem().empty())
        LogError(Format("Event course {0}: {1}", record.SceneName(), plan.course.Problem()));
    root.Add<CityHolder>().city = plan.course.city;
    EventCourse& course = root.Add<EventCourse>();
    course.record = &record;
    course.plan = std::make_shared<const Plan>(plan);

    Object& setUpObject = root.AddChild("OpenWorldEventCheckPoints");
    OpenWorldEventCheckPoints& setUp = setUpObject.Add<OpenWorldEventCheckPoints>();
    setUp.trafficType = record.trafficType;
    setUp.isTrafficSignalEnable = record.isTrafficSignalEnable;
    AddTargets(root, setUp, plan);
    AddSpawn(root, plan);

    CourseRules& rules = course_rules::Build(root, plan.course.rules);
    const Route& route = plan.course.Way();
    if (record.kind == EventKindId::SpeedControl) {
        BuildSpeedRun(root, *setUp.allParkings.front());
        // Whoever drives the run holds a little over the target, as the speedometer reads it, from the first gate on.
        rules.demands.push_back(
            {.kind = RoadDemand::Kind::MinSpeed,
             .from = plan.checkpoints.front(),
             .to = route.Length(),
             .value = record.targetSpeedLimit / VehicleControl::kSpeedPerMetrePerSecond + kSpeedMargin});
    }
    Object& props = root.AddChild("Stunts");
    float side = 1;
    for (float distance : plan.slaloms) {
        AddSlalom(props, route, distance, side, rules);
        side = -side;
    }
    for (float distance : plan.ramps) AddHump(props, route, distance);
    for (float distance : plan.jumps) AddKicker(props, route, distance);
    for (float distance : plan.ramps) {
        rules.demands.push_back({.kind = RoadDemand::Kind::MaxSpeed,
                                 .from = distance - kPropRoom,
                                 .to = distance + kRampRun + kRampTop,
                                 .value = kRampSpeed});
    }
    for (float distance : plan.jumps) {
        rules.demands.push_back({.kind = RoadDemand::Kind::MaxSpeed,
                                 .from = distance - kPropRoom,
                                 .to = distance + 8,
                                 .value = kRampSpeed});
    }
    std::ranges::stable_sort(rules.demands, {}, &RoadDemand::from);
}

void RegisterScenes() {
    for (EventKindId kind : {EventKindId::SpeedControl, EventKindId::ValetParking, EventKindId::Stunts}) {
        for (const EventCourseRecord& record : Records(kind)) {
            scenes::Register(record.SceneName(), [&record](Object& root) { Build(root, PlanOf(record)); });
        }
    }
}

}  // namespace event_courses
