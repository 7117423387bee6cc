/*
 * Draws routes by walking the road network backwards at random, from a possible finish to a
 * fitting start. Draw collects a few walks that pass its checks, takes the one with the best mix
 * of fresh lanes and wished length, and reserves it. The reserved junctions and lane visits carry
 * over from one draw to the next, so existing routes must be reserved before the first draw.
 */
#include "route_search.h"

#include "game/level/course/route_steps.h"

namespace {

constexpr int kWalks = 60'000;
constexpr int kCandidates = 12;
constexpr float kRoomBehindStart = 14, kRoomAheadOfStart = 40;  // Metres.

std::vector<int> LanesOf(const Route& route) {
    std::vector<int> lanes;
    for (const Route::Leg& leg : route.Legs()) lanes.push_back(leg.lane);
    return lanes;
}

// One entry for each leg, in driving order. Routes with equal lists count as the same, even where
// their lanes differ.
std::vector<int> JunctionsOf(const Route& route) {
    std::vector<int> junctions;
    for (int lane : LanesOf(route)) junctions.push_back(route.Network().lanes[lane].junction);
    return junctions;
}

/// The feature that explains how to take a connector; empty when it needs none.
std::vector<std::string> LessonsFor(const RoadNetwork& network, const Lane& connector) {
    const Lane& next = network.lanes[connector.successors.front()];
    const RoadKind kind = network.roads[next.road].profile.kind;
    // A ring is one lesson by itself: signs and turns at its entry are not asked for. Elsewhere
    // lessons add up, so a left turn at a stop sign onto an ordinary road needs both "stop_sign"
    // and "left_turn".
    if (kind == RoadKind::Ring) return {"roundabout"};
    std::vector<std::string> lessons;
    if (kind == RoadKind::Highway || kind == RoadKind::Ramp) lessons.push_back("minimum_speed");
    if (connector.control == ArmControl::Stop) lessons.push_back("stop_sign");
    if (connector.control == ArmControl::Yield) lessons.push_back("yield_sign");
    if (connector.control == ArmControl::Signal) lessons.push_back("traffic_light");
    if (connector.turn != Turn::Straight) lessons.push_back(connector.turn == Turn::Left ? "left_turn" : "right_turn");
    return lessons;
}

bool IsKnown(const RoadNetwork& network, const Lane& connector, const RouteWish& wish) {
    return !wish.taught || std::ranges::all_of(LessonsFor(network, connector),
                                               [&](const auto& lesson) { return wish.taught->contains(lesson); });
}

// Keeps sites out of the car's way at the start: one from 100 to 110 m rules out starts between 60
// and 124 m. The curvature limit of 0.005 asks for a bend radius above 200 m.
bool CanStartAt(const RoadNetwork& network, const Lane& lane, float distance) {
    const auto isNear = [&](const LaneSite& site) {
        return distance > site.from - kRoomAheadOfStart && distance < site.to + kRoomBehindStart;
    };
    const RoadKind kind = network.roads[lane.road].profile.kind;
    return lane.index == 0 && kind != RoadKind::Ramp && kind != RoadKind::Ring && distance >= kRoomBehindStart &&
           distance <= lane.Length() - kRoomAheadOfStart && std::abs(lane.path.PoseAt(distance).forward.y) < 0.02f &&
           std::abs(lane.path.CurvatureAt(distance)) < 0.005f && std::ranges::none_of(lane.sites, isNear);
}

}  // namespace

// The record must lay out without throwing; FillChapter checks this first, and Draw calls it once
// the record is filled in.
void RouteSearch::Reserve(const LevelRecord& record) {
    const Route route = Course::LayOut(record).Way();
    taken.insert(JunctionsOf(route));
    for (int lane : LanesOf(route)) ++visits[lane];
}

std::vector<LanePoint> RouteSearch::FinishPlaces(FinishKind kind) const {
    std::vector<LanePoint> places;
    for (const Lane& lane : network.lanes) {
        if (lane.IsConnector() || lane.index > 0 || network.roads[lane.road].profile.kind == RoadKind::Ramp) continue;
        std::vector<float> distances;
        for (float distance = 0; distance < lane.Length(); distance += 10) distances.push_back(distance);
        for (const Lot& lot : network.roads[lane.road].lots) {
            // Bays seldom lie on the 10 m grid, so the point beside each is tried as well. It is
            // rounded to 0.1 m as Draw rounds the end, so the place tested here is the one
            // recorded.
            for (const PathPose& bay : lot.bays)
                distances.push_back(std::round(lane.path.Project(bay.position).distance * 10) / 10);
        }
        for (float distance : distances) {
            if (FinishSpot::At(network, {lane.id, distance}, kind)) places.push_back({lane.id, distance});
        }
    }
    return places;
}

// Returns nothing when a walk hits a dead choice; Draw then simply tries another. Example: a
// finish at 120 m with length 500 begins at -380. A connector of 20 m and a lane of 400 m bring
// the start to 40, which is enough room to stop.
std::optional<Route> RouteSearch::WalkBack(LanePoint finish, float length, const RouteWish& wish,
                                           Random& random) const {
    std::vector<int> lanes{finish.lane};
    std::set<int> crossed{network.lanes[finish.lane].junction};
    float start = finish.distance - length;  // Along the first lane; below 0 while the route is too short.
    while (start < kRoomBehindStart) {
        const Lane& first = network.lanes[lanes.front()];
        const Lane& connector = network.lanes[random.Pick(first.predecessors)];
        // No junction may be entered twice, which also guarantees that the walk ends.
        if (!crossed.insert(connector.junction).second || !IsKnown(network, connector, wish)) return {};
        // Wide swings stay rare: each one survives one time in ten.
        if (connector.swingsWide && !random.Chance(0.1f)) return {};
        // Both go in at the front, lane before connector, so the list stays in driving order.
        lanes.insert(lanes.begin(), {connector.predecessors.front(), connector.id});
        start += connector.Length() + network.lanes[lanes.front()].Length();
    }
    const Lane& first = network.lanes[lanes.front()];
    // Moving the start back to leave room ahead makes the route longer: 390 on a 400 m lane
    // becomes 360. On a 50 m lane it becomes 10, which CanStartAt refuses.
    start = std::floor(std::min(start, first.Length() - kRoomAheadOfStart));
    if (!CanStartAt(network, first, start)) return {};
    return Route(network, lanes, start, finish.distance);
}

bool RouteSearch::Passes(const Route& route, const std::string& place) const {
    if (place.empty()) return true;
    const Lane& last = route.LaneAt(route.Length());
    if (const Lot* lot = network.FindLot(place)) {
        // A lot counts only on the last road and on the driver's right: the road's right side for
        // a forward lane, its left for the other direction.
        return lot->road == last.road && (lot->side == Side::Right) == last.forward;
    }
    // Steps of 5 m with a tolerance just under 5 leave no gap between samples: a site at 23 m is
    // met from both 20 and 25.
    for (float distance = 20; distance < route.Length(); distance += 5) {
        const LanePoint point = route.LanePointAt(distance);
        const Lane& lane = network.lanes[point.lane];
        if (!lane.IsConnector() && network.roads[lane.road].name == place) return true;
        for (const LaneSite& site : lane.sites) {
            if (network.sites[site.site].name == place && std::abs(point.distance - site.from) < 5) return true;
        }
    }
    return false;
}

// Looks at each feature alone, so two may rely on the same leg; the full layout in Draw has the
// last word. An unknown feature throws, which ends the whole run before the file is written.
bool RouteSearch::CouldHold(const Route& route, const std::vector<std::string>& features) const {
    return std::ranges::all_of(features, [&](const std::string& name) {
        const CourseFeature* feature = course_rules::FindFeature(name);
        if (!feature) throw std::runtime_error("there is no feature \"" + name + "\"");
        return std::ranges::any_of(route.Legs(), [&](const Route::Leg& leg) {
            return course_rules::CanHold(network, network.lanes[leg.lane], *feature);
        });
    });
}

// The mean over the legs, so that long routes are not worse for being long: visits of 2, 0 and 1
// give 1.
float RouteSearch::Wear(const Route& route) const {
    float total = 0;
    for (int lane : LanesOf(route)) total += visits.contains(lane) ? visits.at(lane) : 0;
    return total / route.Legs().size();
}

bool RouteSearch::Draw(LevelRecord& record, const RouteWish& wish, uint64_t seed) {
    Random random(seed);
    const std::vector<LanePoint> finishes = FinishPlaces(record.finish);
    std::vector<Route> found;
    for (int walk = 0; walk < kWalks && std::ssize(found) < kCandidates && !finishes.empty(); ++walk) {
        // The longer nothing fits, the further the length may stray from the wish.
        const float slack = 0.1f + 0.9f * walk / kWalks;
        // For a wish of 500 m the first walks aim at 475 to 550 m, the last at nearly 250 to 1000
        // m.
        const float length = wish.length * random.Range(1 - slack / 2, 1 + slack);
        const std::optional<Route> route = WalkBack(random.Pick(finishes), length, wish, random);
        if (!route || taken.contains(JunctionsOf(*route)) || !Passes(*route, wish.place)) continue;
        if (CouldHold(*route, record.features) && Course::LayOut(record, *route).Problem().empty())
            found.push_back(*route);
    }
    // The record is still untouched here.
    if (found.empty()) return false;

    // Being 10% off the wished length costs 1, as much as one earlier visit to every lane of the
    // route.
    const Route& best = *std::ranges::min_element(
        found, {}, [&](const Route& route) { return Wear(route) + 10 * std::abs(route.Length() / wish.length - 1); });
    record.route = DescribeRoute(network, LanesOf(best));
    record.start = std::round(best.LanePointAt(0).distance);
    record.end = std::round(best.LanePointAt(best.Length()).distance * 10) / 10;
    Reserve(record);
    return true;
}
