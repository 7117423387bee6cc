#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

class RoadNetwork;

/// A city's roads as the directed graph that route guidance searches: nodes where lanes meet and along long lanes,
/// joined by connections in the driving direction, each with its points in between, never more than
/// `kPointSpacing` apart.
struct RoadGraph {
    static constexpr float kPointSpacing = 8;  ///< Metres between the points of a connection.
    static constexpr float kNodeSpacing = 18;  ///< Metres between the nodes along a lane.

    struct Connection {
        int to = -1;
        bool disabled = false;
        float speed = 1;           ///< Weight: a connection's cost is its length divided by this.
        std::vector<Vec3> points;  ///< In driving order, between the two nodes.
        float Length(Vec3 from, Vec3 to) const;
    };
    struct Node {
        int id = -1;
        Vec3 position{0};
        std::vector<Connection> connections;
    };

    std::vector<Node> nodes;  ///< By id.

    /// One node at each end of every road lane and along it; a junction's turns join the end of one road lane to the
    /// start of the next.
    static std::shared_ptr<const RoadGraph> FromNetwork(const RoadNetwork& roads);

    /// The node nearest to a point in a straight line, the first of equals; -1 without nodes.
    int Nearest(Vec3 point) const;
};

/// Serves route searches over a city's road graph, one at a time, in the order asked, and spreads each over frames:
/// after `searchBudget` expanded nodes it waits for the next frame. Results come from its own update, never from
/// inside a request. One stands in each city's minimap scene.
class RoadGraphPathFinder : public Component {
public:
    /// The waypoints from the node nearest the origin to the node nearest the target; none when there is no way.
    using Result = std::optional<std::vector<Vec3>>;

    static inline Ref<RoadGraphPathFinder> instance;

    std::shared_ptr<const RoadGraph> graph;
    int searchBudget = 50;

    /// `clampToEndNode` leaves the target itself out of the waypoints (the only way it is used). In `debug` the search
    /// waits 0.25 s after every expanded node and 1 s before it delivers.
    void Request(Vec3 origin, Vec3 target, Callback<const Result&> done, bool clampToEndNode = true,
                 bool debug = false);
    /// Searches waiting, the one under way included.
    size_t Pending() const { return queue.size(); }

    void OnCreate() override { instance = this; }
    void Update() override;

private:
    struct Search;
    void Begin(Search& search);
    /// Expands up to the budget; true when the search has ended.
    bool Advance(Search& search);
    std::vector<Vec3> Waypoints(const Search& search) const;

    std::deque<std::shared_ptr<Search>> queue;
};

/// Small questions about the road graph.
namespace VNLPackages::DynamicArrowSystem::Utils::RoadGraphExtensions {
/// Whether a road leaves the node within `AngleLimit` degrees of `direction`, measured towards each connection's
/// first point (its far node when it has none). An id missing from the node table throws.
bool AreAnyNodeConnectionsAlignedWithGivenDirection(const RoadGraph& graph, int nodeIdToCheck, Vec3 direction,
                                                    float AngleLimit = 80);
bool AreAnyNodeConnectionsAlignedWithGivenDirection(const RoadGraphPathFinder& finder, int nodeIdToCheck,
                                                    Vec3 direction, float AngleLimit = 80);
/// The length of a polyline; 0 for fewer than two points.
float GetVectorArrayDistance(const std::vector<Vec3>& vector3Array);

/// The road or terrain under a point, looking down from 3 m above it; the point itself when there is none.
Vec3 GetGroundPosition(Vec3 position);
/// Puts the authored points of a graph on the ground: the children of the path finder's "Nodes" and the points
/// under each child of its "Connections". A graph already built from them keeps its old positions. An authoring step;
/// a path finder without those children throws.
void CheckandPutAllNodesOnGround(RoadGraphPathFinder& finder);
}  // namespace VNLPackages::DynamicArrowSystem::Utils::RoadGraphExtensions

namespace RoadGraphExtensions = VNLPackages::DynamicArrowSystem::Utils::RoadGraphExtensions;
