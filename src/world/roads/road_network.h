#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/roads/lane.h"
#include "world/roads/route.h"

class Json;

/// The land enclosed by roads.
struct Block {
    std::vector<Vec3> outline;  ///< Along the back of the pavement, clockwise.
    bool enclosed = true;       ///< False for the land outside the outermost roads.
};

/// A stretch of pavement that people may walk along. It crosses no road.
struct Footway {
    Path path;            ///< On the pavement's surface, with the road on its left.
    bool closed = false;  ///< It goes right round a block, so its end is its start.
    int growth = 0;       ///< The latest growth of the roads that it runs beside.
};

/// A city's roads as pure geometry: what is drawn, what traffic drives on and what routes are planned on.
/// Traffic keeps to the right. The file format is described in assets/cities/README.md; a `City` owns the network
/// of its file.
class RoadNetwork {
public:
    static constexpr float kKerbHeight = 0.13f;  ///< Metres.

    /// Throws `std::runtime_error` for a description that cannot be built.
    explicit RoadNetwork(const Json& city);

    std::vector<Junction> junctions;
    std::vector<Road> roads;
    std::vector<Lane> lanes;  ///< Road lanes first, then connectors.
    std::vector<Site> sites;
    std::vector<Block> blocks;
    std::vector<Footway> footways;
    Path railway;  ///< The middle of the track, from inside one shed to inside the other. Empty without a railway.

    /// Each is null when the name is unknown.
    const Junction* FindJunction(std::string_view name) const;
    const Site* FindSite(std::string_view name) const;
    const Lot* FindLot(std::string_view name) const;
    /// The lane of the road that leads straight from one junction to the other; `index` 0 is kerbside.
    const Lane* FindLane(std::string_view fromJunction, std::string_view toJunction, int index = 0) const;

    PathPose PoseAt(LanePoint point) const { return lanes.at(point.lane).path.PoseAt(point.distance); }
    /// The distance along a road lane that is level with `roadDistance` along its road.
    float LaneDistance(const Lane& lane, float roadDistance) const;
    /// The nearest place on any road lane.
    LanePoint NearestLane(Vec3 position) const;
    /// The nearest place on a road lane that runs roughly the way of `forward`.
    LanePoint NearestLane(Vec3 position, Vec3 forward) const;

    /// Extra metres that a lane counts for in a search; infinity bars it.
    using LaneCost = std::function<float(const Lane&)>;
    /// The shortest way between two places; none only when `extraCost` bars every way.
    std::optional<Route> FindRoute(LanePoint from, LanePoint to, const LaneCost& extraCost = {}) const;
};
