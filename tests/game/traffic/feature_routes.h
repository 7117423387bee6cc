#pragma once

#include "game/traffic/course/course_rules.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

/// From the start of the road between the first two junctions to the end of that between the last two.
inline Route RouteThrough(const std::vector<std::string_view>& junctions) {
    static const City::Handle city = City::Acquire("roadsigns");
    const RoadNetwork& network = city->Roads();
    const Lane& first = *network.FindLane(junctions.at(0), junctions.at(1));
    const Lane& last = *network.FindLane(junctions.at(junctions.size() - 2), junctions.back());
    return network.FindRoute({first.id, 0}, {last.id, last.Length()}).value();
}

/// A short course with one feature: the lane that holds it, and a little of the roads before and after.
/// `skip` passes over that many suitable places. It has no features when there is no such place.
inline CoursePlan PlanTeaching(std::string_view name, int skip = 0) {
    static const City::Handle city = City::Acquire("roadsigns");
    const RoadNetwork& network = city->Roads();
    const CourseFeature& feature = *course_rules::FindFeature(name);
    for (const Lane& lane : network.lanes) {
        if (!course_rules::CanHold(network, lane, feature)) continue;
        const Lane& road = lane.IsConnector() ? network.lanes[lane.predecessors.front()] : lane;
        const Lane& in = network.lanes[road.predecessors.front()];
        const Lane& out = lane.IsConnector() ? lane : network.lanes[road.successors.front()];
        const Lane& before = network.lanes[in.predecessors.front()];
        const Route route(network, {before.id, in.id, road.id, out.id, out.successors.front()}, before.Length() - 20,
                          20);
        CoursePlan plan = course_rules::Plan(route, {{std::string(name)}});
        if (plan.Fits() && skip-- == 0) return plan;
    }
    return {};
}
