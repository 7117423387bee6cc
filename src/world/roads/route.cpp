/*
 * Lays lanes end to end on one distance scale whose zero is `from` metres into the first lane.
 * LanePointAt turns a route distance into a place on a lane, and the lane, pose and curvature
 * lookups build on it. Project goes the other way, from a point in the world to a route distance.
 */
#include "world/roads/route.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "world/roads/road_network.h"

Route::Route(const RoadNetwork& roads, const std::vector<int>& lanes, float from, float to) : network(&roads) {
    // With `from` 20, lanes of 50 and 80 metres and `to` 30, the legs run from -20 to 30 and from
    // 30 to 110, and the length is 60.
    float start = -from;
    for (int id : lanes) {
        if (!legs.empty() && std::ranges::count(roads.lanes.at(legs.back().lane).successors, id) == 0) {
            throw std::invalid_argument("a route's lanes must follow one another");
        }
        legs.push_back({id, start, start + roads.lanes.at(id).Length()});
        start = legs.back().end;
    }
    if (!legs.empty()) length = legs.back().start + to;
}

size_t Route::LegAt(float distance) const {
    // A distance exactly on a boundary belongs to the later leg.
    const size_t leg = std::ranges::upper_bound(legs, distance, {}, &Leg::end) - legs.begin();
    // On an empty route the subtraction wraps round and the result is 0, so `legs.at` in
    // LanePointAt throws.
    return std::min(leg, legs.size() - 1);
}

LanePoint Route::LanePointAt(float distance) const {
    const Leg& leg = legs.at(LegAt(distance));
    return {leg.lane, std::clamp(distance, leg.start, leg.end) - leg.start};
}

const Lane& Route::LaneAt(float distance) const {
    return network->lanes[LanePointAt(distance).lane];
}

PathPose Route::PoseAt(float distance) const {
    return network->PoseAt(LanePointAt(distance));
}

float Route::CurvatureAt(float distance) const {
    const LanePoint point = LanePointAt(distance);
    return network->lanes[point.lane].path.CurvatureAt(point.distance);
}

PathProjection Route::Project(Vec3 point, float near, float window) const {
    PathProjection best{.gap = std::numeric_limits<float>::max()};
    if (Empty()) return best;
    for (size_t i = LegAt(near - window), last = LegAt(near + window); i <= last; ++i) {
        PathProjection found = network->lanes[legs[i].lane].path.Project(point);
        found.distance += legs[i].start;
        if (found.gap < best.gap) best = found;
    }
    return best;
}
