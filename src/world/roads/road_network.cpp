/*
 * Builds a city's road network and answers questions about it by name, by position and by route.
 * The constructor passes the same half-built network through the reading and shaping steps in a
 * fixed order, with later steps using what earlier ones stored. Lookups then scan the finished
 * vectors and return pointers into them, which hold only while those vectors stay unchanged.
 * Routes are searched over lanes, following the successors of each.
 */
#include "world/roads/road_network.h"

#include <algorithm>
#include <limits>
#include <map>
#include <queue>

#include "world/roads/city_file.h"
#include "world/roads/network_steps.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Added to a lane's length in a search, so a way round that is less than 40 m longer beats one
// wide turn.
constexpr float kWideTurnCost = 40;  // Metres.

template <typename Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
    // The first of several equal names wins.
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

RoadNetwork::RoadNetwork(const Json& city) {
    city_file::ReadLayout(city, *this);
    network_steps::ShapeJunctions(*this);
    // Places are read only after the roads have been cut back to their junctions, and before
    // MarkKerbsides hands sites to lanes and bays to lots.
    city_file::ReadPlaces(city, *this);
    network_steps::LayLanes(*this);
    network_steps::AssignPriorities(*this);
    network_steps::ConnectLanes(*this);
    network_steps::FindConflicts(*this);
    network_steps::MarkKerbsides(*this);
    network_steps::TraceBlocks(*this);
}

const Junction* RoadNetwork::FindJunction(std::string_view name) const {
    return FindNamed(junctions, name);
}

const Site* RoadNetwork::FindSite(std::string_view name) const {
    return FindNamed(sites, name);
}

const Lot* RoadNetwork::FindLot(std::string_view name) const {
    for (const Road& road : roads) {
        if (const Lot* lot = FindNamed(road.lots, name)) return lot;
    }
    return nullptr;
}

const Lane* RoadNetwork::FindLane(std::string_view fromJunction, std::string_view toJunction, int index) const {
    const Junction* from = FindJunction(fromJunction);
    if (!from) return nullptr;
    for (const JunctionArm& arm : from->arms) {
        for (int id : arm.lanesOut) {
            const Lane& lane = lanes[id];
            if (lane.index == index && junctions[lane.junction].name == toJunction) return &lane;
        }
    }
    return nullptr;
}

float RoadNetwork::LaneDistance(const Lane& lane, float roadDistance) const {
    // Goes through a point on the centre line because a lane may run against its road, or be
    // longer or shorter in a bend.
    return lane.path.Project(roads.at(lane.road).centre.PointAt(roadDistance)).distance;
}

LanePoint RoadNetwork::NearestLane(Vec3 position) const {
    // A zero vector makes the heading test's dot product 0, so no lane is turned away.
    return NearestLane(position, Vec3{0});
}

LanePoint RoadNetwork::NearestLane(Vec3 position, Vec3 forward) const {
    LanePoint best;
    float bestGap = kInfinity;
    for (const Lane& lane : lanes) {
        // Relies on road lanes coming before connectors in `lanes`.
        if (lane.IsConnector()) break;
        const PathProjection found = lane.path.Project(position);
        // Lanes heading more than 90 degrees away from `forward` at their nearest point are passed
        // over. If none qualifies, the default LanePoint is returned.
        if (found.gap >= bestGap || glm::dot(lane.path.PoseAt(found.distance).forward, forward) < 0) continue;
        best = {lane.id, found.distance};
        bestGap = found.gap;
    }
    return best;
}

std::optional<Route> RoadNetwork::FindRoute(LanePoint from, LanePoint to, const LaneCost& extraCost) const {
    if (from.lane == to.lane && from.distance <= to.distance) {
        return Route{*this, {from.lane}, from.distance, to.distance};
    }

    // The first lane is left unvisited, so that a goal behind the start is reached by going round.
    std::vector<float> costs(lanes.size(), kInfinity);
    std::vector<int> previous(lanes.size(), kNoId);
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
    open.emplace(0, from.lane);
    // Stopping when the goal is first reached, not when it is taken from the queue, still finds
    // the cheapest way: a lane costs the same from any predecessor, and predecessors come out
    // cheapest first. This needs `extraCost` never to be so negative that a lane's total falls
    // below zero.
    while (!open.empty() && previous.at(to.lane) == kNoId) {
        const auto [cost, id] = open.top();
        open.pop();
        for (int next : lanes.at(id).successors) {
            const Lane& lane = lanes[next];
            const float total =
                cost + lane.Length() + (lane.swingsWide ? kWideTurnCost : 0) + (extraCost ? extraCost(lane) : 0);
            // Also drops barred lanes, as an infinite total is never below the stored cost.
            if (total >= costs[next]) continue;
            costs[next] = total;
            previous[next] = id;
            open.emplace(total, next);
        }
    }
    if (previous[to.lane] == kNoId) return std::nullopt;

    std::vector<int> way{to.lane};
    // The body must run before the test, since a route round to its own first lane starts with
    // `way` already ending in `from.lane`.
    do {
        way.push_back(previous[way.back()]);
    } while (way.back() != from.lane);
    std::ranges::reverse(way);
    return Route{*this, way, from.distance, to.distance};
}
