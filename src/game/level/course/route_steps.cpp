/*
 * Turns a written route into lane ids and back. Both directions rest on one function that words a
 * step for a lane: resolving does not parse a step, but words each lane that leaves the current
 * junction and takes the first whose text is the same. The junction that lane leads to is where
 * the next step starts.
 */
#include "game/level/course/route_steps.h"

#include <stdexcept>

#include "engine/base/strings.h"

namespace {

std::string StepOf(const RoadNetwork& network, const Lane& lane) {
    const Road& road = network.roads.at(lane.road);
    // The two ends are sorted before the comparison, so a road laid from B to A still counts as
    // running alongside one from A to B.
    const auto runsAlongside = [&](const Road& other) {
        return other.id != road.id && std::minmax(other.from, other.to) == std::minmax(road.from, road.to);
    };
    std::string step = network.junctions.at(lane.junction).name;
    // The match is exact, so a road name given where a single road leads there is refused, as is "
    // lane 1": index 0 gets no suffix and index 1 reads " lane 2".
    if (std::ranges::any_of(network.roads, runsAlongside)) step += " by " + road.name;
    if (lane.index > 0) step += Format(" lane {0}", lane.index + 1);
    return step;
}

const Lane& LaneOf(const RoadNetwork& network, const Junction& from, const std::string& step) {
    for (const JunctionArm& arm : from.arms) {
        for (int lane : arm.lanesOut) {
            if (StepOf(network, network.lanes[lane]) == step) return network.lanes[lane];
        }
    }
    throw std::runtime_error(Format("no road leads from {0} to \"{1}\"", from.name, step));
}

int ConnectorBetween(const RoadNetwork& network, const Lane& from, const Lane& to) {
    for (int connector : from.successors) {
        // Only the first successor is looked at, so a connector must lead to exactly one lane.
        if (network.lanes[connector].successors.front() == to.id) return connector;
    }
    throw std::runtime_error(
        Format("there is no turn from \"{0}\" to \"{1}\"", StepOf(network, from), StepOf(network, to)));
}

}  // namespace

int OriginOf(const RoadNetwork& network, const Lane& lane) {
    const Road& road = network.roads.at(lane.road);
    return lane.forward ? road.from : road.to;
}

std::vector<int> ResolveRoute(const RoadNetwork& network, const std::vector<std::string>& steps) {
    // The size is checked first because `front` must not be called on an empty list.
    const Junction* junction = steps.size() > 1 ? network.FindJunction(steps.front()) : nullptr;
    if (!junction) throw std::runtime_error("a route needs two known junctions or more");
    std::vector<int> lanes;
    for (size_t i = 1; i < steps.size(); ++i) {
        const Lane& lane = LaneOf(network, *junction, steps[i]);
        // The last id is a road lane here, since each pass ends by adding one. Three steps give
        // lane, connector, lane.
        if (!lanes.empty()) lanes.push_back(ConnectorBetween(network, network.lanes[lanes.back()], lane));
        lanes.push_back(lane.id);
        junction = &network.junctions.at(lane.junction);
    }
    return lanes;
}

std::vector<std::string> DescribeRoute(const RoadNetwork& network, const std::vector<int>& lanes) {
    // `lanes` must not be empty, and its first id must be a road lane, as its origin becomes the
    // first step.
    std::vector<std::string> steps{network.junctions.at(OriginOf(network, network.lanes.at(lanes.front()))).name};
    for (int id : lanes) {
        if (!network.lanes.at(id).IsConnector()) steps.push_back(StepOf(network, network.lanes[id]));
    }
    return steps;
}
