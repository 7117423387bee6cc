/*
 * Derives a route's traffic rules from the lanes it runs over. Plan walks the legs: road lanes
 * give speed limits and double lines, crossed connectors give signs, turns and wrong ways, and a
 * last pass counts the rules and lists their signs. Demands walks the legs on its own, without
 * reading a plan, and describes in route metres what the driver must do. Rules are kept in lane
 * metres instead, so AddAlong converts between the two.
 */
#include "game/traffic/course/town_rules.h"
#include "game/traffic/roadsigns.h"
#include "game/traffic/signals/signal_cycle.h"

namespace town_rules {
namespace {

using Kind = CoursePlan::TownRule::Kind;

// Metres.
constexpr float kSlowingRoom = 30;  // After the start of a lane, whose limit is posted there.
constexpr float kSwingRoom = 18;    // After a junction, where a long vehicle straightens out.
constexpr float kShortestZone = 10;
constexpr float kStopReach = 8;
constexpr float kBlinkerReach = 25;

constexpr float kYieldMph = 14;
constexpr float kStopTime = 0.5f;  // Seconds.

struct KindFacts {
    Kind kind;
    std::optional<Roadsigns> sign;
    bool counts;
};

// In the order in which their signs matter.
constexpr KindFacts kKinds[] = {
    {Kind::StopSign, Roadsigns::Stop, true},
    {Kind::YieldSign, Roadsigns::Yield, true},
    {Kind::Signal, Roadsigns::TrafficSignalAhead, true},
    {Kind::WrongWay, Roadsigns::DoNotEnter, true},
    {Kind::SpeedLimit, Roadsigns::SpeedLimitSingle, true},
    {Kind::DoubleLine, Roadsigns::DoubleSolidYellowLine, true},
    {Kind::Turn, std::nullopt, false},
};

// Kind and lane alone make two rules the same; the stretch is not compared. When a route comes
// back to a lane, the first stretch stays and the later one is dropped.
void AddOnce(CoursePlan& plan, CoursePlan::TownRule rule) {
    const auto same = [&](const CoursePlan::TownRule& other) {
        return other.kind == rule.kind && other.lane == rule.lane;
    };
    if (std::ranges::none_of(plan.townRules, same)) plan.townRules.push_back(rule);
}

bool DrivesAgainst(const Route& route, const Lane& lane) {
    return std::ranges::any_of(route.Legs(), [&](const Route::Leg& leg) {
        const Lane& other = route.Network().lanes[leg.lane];
        return other.road == lane.road && other.forward != lane.forward;
    });
}

/// The longest part of a stretch that nothing else has a claim on.
Stretch LongestFreePart(Stretch whole, std::vector<Stretch> taken) {
    // An empty claim at the end makes the loop measure the part behind the last real one too.
    taken.push_back({whole.to, whole.to});
    std::ranges::sort(taken, {}, &Stretch::from);
    Stretch best;
    for (const Stretch& other : taken) {
        // With 0 to 100 whole, and 20 to 30 and 25 to 60 taken, the parts are 0 to 20, then 30 to
        // 25, which is negative and loses, then 60 to 100, which wins.
        const Stretch part{whole.from, std::min(whole.to, other.from)};
        if (part.to - part.from > best.to - best.from) best = part;
        whole.from = std::max(whole.from, other.to);
    }
    return best;
}

void AddAlong(CoursePlan& plan, Kind kind, const Route::Leg& leg, Stretch onRoute) {
    if (onRoute.to - onRoute.from < kShortestZone) return;
    // A leg's start is where its lane's zero lies on the route. For a leg that starts at 200,
    // route metres 230 to 300 become lane metres 30 to 100.
    AddOnce(plan, {kind, leg.lane, {onRoute.from - leg.start, onRoute.to - leg.start}});
}

void PlanRoad(CoursePlan& plan, const Route::Leg& leg, const Lane& lane) {
    const float end = std::min(leg.end, plan.route.Length());
    AddAlong(plan, Kind::SpeedLimit, leg, {std::max(leg.start + kSlowingRoom, 0.0f), end});

    const CentreMarking marking = plan.route.Network().roads[lane.road].profile.marking;
    // The zone covers the oncoming side, so a route that also uses this road the other way would
    // drive through it itself.
    if (marking != CentreMarking::DoubleYellow || DrivesAgainst(plan.route, lane)) return;
    std::vector<Stretch> taken = plan.keepClear;
    for (const CoursePlan::Placed& placed : plan.features) {
        if (placed.feature->build) taken.push_back(placed.stretch);
    }
    // For a leg from 100 to 200 well inside the route, the line may run from 118 to 190 before the
    // claims are cut out.
    const Stretch line{std::max(leg.start + kSwingRoom, 0.0f), std::min(leg.end - kShortestZone, end)};
    AddAlong(plan, Kind::DoubleLine, leg, LongestFreePart(line, taken));
}

void PlanJunction(CoursePlan& plan, const Lane& connector) {
    const RoadNetwork& network = plan.route.Network();
    const Junction& junction = network.junctions[connector.junction];
    // Signs belong to the approach lane, so two connectors from one arm share a rule. No stretch
    // is given, as BuildStop measures from the lane's end.
    const int approach = junction.arms[connector.arm].lanesIn.front();
    if (connector.control == ArmControl::Stop) AddOnce(plan, {Kind::StopSign, approach});
    if (connector.control == ArmControl::Yield) AddOnce(plan, {Kind::YieldSign, approach});
    if (connector.control == ArmControl::Signal) AddOnce(plan, {Kind::Signal, approach});

    const bool flowing = junction.control == JunctionControl::Merge || junction.control == JunctionControl::Roundabout;
    if (connector.turn != Turn::Straight && !flowing) AddOnce(plan, {Kind::Turn, connector.id});
    for (int lane : WrongWayLanes(network, connector)) AddOnce(plan, {Kind::WrongWay, lane});
}

RoadDemand::Aspect AspectOf(const RoadNetwork& network, const Lane& lane) {
    switch (signal_cycle::LightAt(network, lane, clocks::TimeSinceSceneLoad())) {
        case signal_cycle::Light::Green: return RoadDemand::Aspect::Go;
        case signal_cycle::Light::Amber: return RoadDemand::Aspect::Caution;
        default: return RoadDemand::Aspect::Stop;
    }
}

void AddJunctionDemands(std::vector<RoadDemand>& demands, const RoadNetwork& network, const Route::Leg& leg) {
    using Demand = RoadDemand::Kind;
    const Lane& connector = network.lanes[leg.lane];
    const float from = leg.start - kStopReach;
    if (connector.control == ArmControl::Stop) demands.push_back({Demand::FullStop, from, leg.start, kStopTime});
    if (connector.control == ArmControl::Yield)
        demands.push_back({Demand::MaxSpeed, from, leg.start, MetresPerSecond(kYieldMph)});
    if (connector.control == ArmControl::Signal) {
        // The light is read anew at each call, through references into the network, which must
        // therefore outlive the demands.
        demands.push_back({Demand::Wait, from, leg.start, 0, [&] { return AspectOf(network, connector); }});
    }
    if (connector.turn == Turn::Straight) return;
    demands.push_back(
        {connector.turn == Turn::Left ? Demand::BlinkLeft : Demand::BlinkRight, leg.start - kBlinkerReach, leg.end});
}

// A connector that starts right at the beginning or the end of the route is not crossed, so its
// signs and turns are left out.
bool IsCrossed(const Route& route, const Route::Leg& connector) {
    return connector.start > 0 && connector.start < route.Length();
}

}  // namespace

std::vector<int> WrongWayLanes(const RoadNetwork& network, const Lane& connector) {
    const Junction& junction = network.junctions[connector.junction];
    std::vector<int> lanes;
    if (junction.control == JunctionControl::Merge) return lanes;
    for (const JunctionArm& arm : junction.arms) {
        if (arm.lanesOut.empty() && &arm != &junction.arms[connector.arm]) lanes.push_back(arm.lanesIn.front());
    }
    return lanes;
}

void Plan(CoursePlan& plan) {
    for (const Route::Leg& leg : plan.route.Legs()) {
        const Lane& lane = plan.route.Network().lanes[leg.lane];
        if (!lane.IsConnector()) {
            PlanRoad(plan, leg, lane);
        } else if (IsCrossed(plan.route, leg)) {
            PlanJunction(plan, lane);
        }
    }
    // Runs after the walk, when the rules are complete. Two stop signs and a turn add 2 to the
    // total and one Stop sign to the list, since a turn does not count and a sign is listed once.
    for (const KindFacts& facts : kKinds) {
        const auto count =
            static_cast<int>(std::ranges::count(plan.townRules, facts.kind, &CoursePlan::TownRule::kind));
        if (facts.counts) plan.ruleTotal += count;
        if (count > 0 && facts.sign && std::ranges::count(plan.signs, *facts.sign) == 0)
            plan.signs.push_back(*facts.sign);
    }
}

std::vector<RoadDemand> Demands(const Route& route) {
    std::vector<RoadDemand> demands;
    for (const Route::Leg& leg : route.Legs()) {
        const Lane& lane = route.Network().lanes[leg.lane];
        // The list is not sorted by start: a connector's own demands, added after its speed, reach
        // back 8 or 25 metres into the leg before.
        demands.push_back(
            {RoadDemand::Kind::MaxSpeed, leg.start, leg.end, MetresPerSecond(static_cast<float>(lane.speedLimit))});
        if (lane.IsConnector() && IsCrossed(route, leg)) AddJunctionDemands(demands, route.Network(), leg);
    }
    return demands;
}

}  // namespace town_rules
