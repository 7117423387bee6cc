#pragma once

#include <vector>

#include "world/roads/lane.h"

class RoadNetwork;

/// A way through the lane graph, measured from its own start. The network must outlive it.
class Route {
public:
    /// One lane of the route.
    struct Leg {
        int lane = kNoId;
        /// The route distance of the lane's start and end; the first start may be negative and the last end may lie
        /// past the route's.
        float start = 0, end = 0;
    };

    Route() = default;
    /// Starts `from` metres along the first lane and ends `to` metres along the last. Throws
    /// `std::invalid_argument` unless every lane succeeds the one before it.
    Route(const RoadNetwork& network, const std::vector<int>& lanes, float from, float to);

    bool Empty() const { return legs.empty(); }
    float Length() const { return length; }
    const std::vector<Leg>& Legs() const { return legs; }
    const RoadNetwork& Network() const { return *network; }

    /// Distances beyond either end go on along the first or the last lane, as far as it reaches.
    size_t LegAt(float distance) const;
    LanePoint LanePointAt(float distance) const;
    const Lane& LaneAt(float distance) const;
    PathPose PoseAt(float distance) const;
    /// One over the turning radius in metres; positive bends to the right.
    float CurvatureAt(float distance) const;
    /// The nearest place on the lanes within `window` metres of route distance `near`, so that a route that
    /// crosses itself is still followed in order.
    PathProjection Project(Vec3 point, float near, float window = 30) const;

private:
    const RoadNetwork* network = nullptr;
    std::vector<Leg> legs;
    float length = 0;
};
