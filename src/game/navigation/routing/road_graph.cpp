/*
 * Turns lanes into a directed graph, searches it for routes a few nodes per frame, and answers
 * small geometric questions about it. `FromNetwork` builds nodes and one-way connections; the path
 * finder then takes requests into a queue and works on the front one. `Update` drives that search:
 * `Begin` picks the end nodes and seeds the open list, `Advance` expands nodes, and `Waypoints`
 * turns the chain found into points for the callback. A search keeps its progress between frames
 * as arrays indexed by node id, so it depends on the graph it began with.
 */
#include "game/navigation/routing/road_graph.h"

#include <limits>
#include <queue>

#include <stdexcept>
#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/physics/physics.h"
#include "world/roads/road_network.h"

namespace {

// Stands for a node not reached yet: the first finite cost or distance is smaller and replaces it.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kDebugStepWait = 0.25f;    ///< Seconds after each expanded node, in debug.
constexpr float kDebugDeliverWait = 1.0f;  ///< Seconds before a debug search delivers.
constexpr std::string_view kGroundLayer = "Terrain And Road";
constexpr float kGroundRayLift = 3;       ///< Metres: a point just under the road still finds it.
constexpr float kGroundRayLength = 1000;  ///< Metres.

/// Points every `spacing` metres strictly between two distances along a path.
std::vector<Vec3> PointsBetween(const Path& path, float from, float to, float spacing) {
    // The range is cut into equal steps no longer than `spacing`, and both ends are left out
    // because the nodes supply them. From 0 to 18 with spacing 8 gives ceil(2.25) = 3 steps, so
    // points at 6 and 12. A range no longer than the spacing gives none.
    std::vector<Vec3> points;
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / spacing)));
    for (int step = 1; step < steps; ++step) points.push_back(path.PointAt(from + (to - from) * step / steps));
    return points;
}

// A weight relative to a limit of 30: a limit of 60 gives 2 and halves the cost of a metre. The
// floor of 0.2 applies below a limit of 6 and keeps a limit of 0 from causing a division by zero
// in the search.
float Speed(const Lane& lane) {
    return std::max(0.2f, static_cast<float>(lane.speedLimit) / 30.f);
}

}  // namespace

// The connection stores only the id of its far node, so the caller passes both end positions.
// Without points in between this is the straight distance.
float RoadGraph::Connection::Length(Vec3 from, Vec3 end) const {
    float length = 0;
    Vec3 at = from;
    for (const Vec3& point : points) {
        length += glm::distance(at, point);
        at = point;
    }
    return length + glm::distance(at, end);
}

std::shared_ptr<const RoadGraph> RoadGraph::FromNetwork(const RoadNetwork& roads) {
    auto graph = std::make_shared<RoadGraph>();
    // Both tables are indexed by lane id, so ids must be below the number of lanes; -1 marks a
    // lane that got no nodes.
    std::vector<int> startNode(roads.lanes.size(), -1), endNode(roads.lanes.size(), -1);
    // A node's id is its index in `nodes`, which every later lookup by id relies on. An id is
    // returned instead of a reference because the next push may move the nodes in memory.
    auto add = [&](Vec3 position) {
        const int id = static_cast<int>(graph->nodes.size());
        graph->nodes.push_back({id, position, {}});
        return id;
    };
    // Road lanes: a chain of nodes in the driving direction.
    for (const Lane& lane : roads.lanes) {
        // Turns become connections further down, and a lane without length has no chain to build;
        // both keep -1 in the tables.
        if (lane.IsConnector() || lane.Length() <= 0) continue;
        const float length = lane.Length();
        // A lane of 40 m gives ceil(40 / 18) = 3 pieces of about 13.3 m and so four nodes. A short
        // lane still gets one piece, with a node at each end.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / kNodeSpacing)));
        int previous = add(lane.path.PointAt(0));
        startNode.at(lane.id) = previous;
        for (int piece = 1; piece <= pieces; ++piece) {
            // Both distances are worked out from the whole length, so rounding does not add up
            // from piece to piece.
            const float from = length * (piece - 1) / pieces, to = length * piece / pieces;
            const int next = add(lane.path.PointAt(to));
            // `previous` is looked up only after `add` has run, since adding can reallocate the
            // node vector. There is no connection back, which is what makes the lane one-way.
            graph->nodes.at(previous).connections.push_back(
                {next, false, Speed(lane), PointsBetween(lane.path, from, to, kPointSpacing)});
            previous = next;
        }
        endNode.at(lane.id) = previous;
    }
    // Turns: from the end of the road lane before to the start of the one after.
    for (const Lane& turn : roads.lanes) {
        // This needs a second pass, because a turn may name lanes that come later in the list and
        // their nodes must exist first.
        if (!turn.IsConnector()) continue;
        for (const int before : turn.predecessors) {
            for (const int after : turn.successors) {
                // Each pairing gets its own connection: two lanes before and two after give four,
                // all with the points of the same turn.
                const int from = endNode.at(before), to = startNode.at(after);
                if (from < 0 || to < 0) continue;
                graph->nodes.at(from).connections.push_back(
                    {to, false, Speed(turn), PointsBetween(turn.path, 0, turn.Length(), kPointSpacing)});
            }
        }
    }
    return graph;
}

// Scans all nodes by distance alone, so the driving direction of the lane a node belongs to plays
// no part in the choice.
int RoadGraph::Nearest(Vec3 point) const {
    int best = -1;
    float bestDistance = kInfinity;
    for (const Node& node : nodes) {
        const float distance = glm::distance(node.position, point);
        if (distance < bestDistance) {
            best = node.id;
            bestDistance = distance;
        }
    }
    return best;
}

// The path finder.

struct RoadGraphPathFinder::Search {
    Vec3 origin{0}, target{0};
    Callback<const Result&> done;
    bool clampToEndNode = true, debug = false;

    // `Begin` fills in the two node ids; until then they are -1 and must not be used as an index.
    bool begun = false;
    int start = -1, end = -1;
    using Entry = std::pair<float, std::pair<int64_t, int>>;  ///< Estimate, then first in first out, then node.
    // `std::greater` puts the smallest entry on top. With equal estimates the lower push number
    // wins, so equal routes are settled the same way on each run.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // Cheapest known cost from the start, by node id. This and the next two arrays are sized
    // together in `Begin`.
    std::vector<float> cost;
    std::vector<int> cameFrom;
    std::vector<bool> closed;
    int64_t pushed = 0;
    // Stays false when the open list runs dry, and the asker then gets an empty result.
    bool found = false;
    double waitUntil = 0;  ///< Game time before which a debug search does nothing.
    bool ended = false;
};

void RoadGraphPathFinder::Request(Vec3 origin, Vec3 target, Callback<const Result&> done, bool clampToEndNode,
                                  bool debug) {
    auto search = std::make_shared<Search>();
    search->origin = origin;
    search->target = target;
    search->done = std::move(done);
    search->clampToEndNode = clampToEndNode;
    search->debug = debug;
    queue.push_back(std::move(search));
}

void RoadGraphPathFinder::Begin(Search& search) {
    search.begun = true;
    // Nothing can be searched, so the search ends with `found` still false, and `Update` delivers
    // the empty result in the same call.
    if (!graph || graph->nodes.empty()) {
        search.ended = true;
        return;
    }
    search.start = graph->Nearest(search.origin);
    search.end = graph->Nearest(search.target);
    const size_t count = graph->nodes.size();
    search.cost.assign(count, kInfinity);
    search.cameFrom.assign(count, -1);
    search.closed.assign(count, false);
    // The start has cost 0 and keeps -1 in `cameFrom`, which is where `Waypoints` stops walking
    // back.
    search.cost.at(search.start) = 0;
    const float estimate = glm::distance(graph->nodes.at(search.start).position, graph->nodes.at(search.end).position);
    search.open.push({estimate, {search.pushed++, search.start}});
}

bool RoadGraphPathFinder::Advance(Search& search) {
    const Vec3 goal = graph->nodes.at(search.end).position;
    // At least one node is expanded per call, so a budget of 0 or less cannot stall the queue.
    const int budget = search.debug ? 1 : std::max(1, searchBudget);
    for (int expanded = 0; expanded < budget; ++expanded) {
        if (search.open.empty()) return true;
        const int id = search.open.top().second.second;
        search.open.pop();
        // An open entry cannot be changed in place, so a node is pushed again when a cheaper way
        // to it turns up. The dearer copies surface after the node is closed and are skipped here.
        if (search.closed.at(id)) {
            --expanded;  // A stale entry is not an expansion.
            continue;
        }
        // The goal counts as reached when it is taken from the open list, not when first seen, so
        // a cheaper way found in the meantime can still replace the earlier one. If start and end
        // are the same node, the first entry ends the search.
        if (id == search.end) {
            search.found = true;
            return true;
        }
        search.closed.at(id) = true;
        const RoadGraph::Node& node = graph->nodes.at(id);
        for (const RoadGraph::Connection& connection : node.connections) {
            if (connection.disabled || search.closed.at(connection.to)) continue;
            const Vec3 to = graph->nodes.at(connection.to).position;
            // Length divided by weight: 18 m at speed 2 adds 9, the same as 9 m at speed 1.
            const float cost = search.cost.at(id) + connection.Length(node.position, to) / connection.speed;
            if (cost >= search.cost.at(connection.to)) continue;
            search.cost.at(connection.to) = cost;
            search.cameFrom.at(connection.to) = id;
            // Ordered by the cost so far plus the straight distance left to the goal, which pulls
            // the search towards the target.
            search.open.push({cost + glm::distance(to, goal), {search.pushed++, connection.to}});
        }
    }
    return false;
}

std::vector<Vec3> RoadGraphPathFinder::Waypoints(const Search& search) const {
    std::vector<int> chain;
    // Follows `cameFrom` back from the end node, so it needs a search that found its goal; the
    // chain is then reversed into driving order.
    for (int id = search.end; id >= 0; id = search.cameFrom.at(id)) chain.push_back(id);
    std::reverse(chain.begin(), chain.end());
    std::vector<Vec3> points{graph->nodes.at(chain.front()).position};
    for (size_t i = 1; i < chain.size(); ++i) {
        const RoadGraph::Node& from = graph->nodes.at(chain[i - 1]);
        // Of two connections to the same node the cheaper was taken.
        const RoadGraph::Connection* best = nullptr;
        const Vec3 to = graph->nodes.at(chain[i]).position;
        // `cameFrom` remembers the node but not the connection used, so the connection is chosen
        // again. The cost formula and the test for disabled ones must match those in `Advance`, or
        // the points could belong to another way.
        for (const RoadGraph::Connection& connection : from.connections) {
            if (connection.to != chain[i] || connection.disabled) continue;
            if (!best ||
                connection.Length(from.position, to) / connection.speed < best->Length(from.position, to) / best->speed)
                best = &connection;
        }
        if (best) points.insert(points.end(), best->points.begin(), best->points.end());
        points.push_back(to);
    }
    if (!search.clampToEndNode) points.push_back(search.target);
    return points;
}

void RoadGraphPathFinder::Update() {
    // A search whose asker has gone (its scene was unloaded) is dropped unsearched.
    while (!queue.empty() && !queue.front()->done) queue.pop_front();
    if (queue.empty()) return;
    Search& search = *queue.front();
    // Outside debug the time stays 0. The search behind a waiting one waits as well, since only
    // the front is served.
    if (search.waitUntil > clocks::Time()) return;
    if (!search.begun) Begin(search);
    // In debug a finished search is marked ended and left in the queue; once the wait is over,
    // `Advance` is skipped and the result goes out below.
    if (!search.ended && Advance(search)) {
        search.ended = true;
        if (search.debug) {
            search.waitUntil = clocks::Time() + kDebugDeliverWait;
            return;
        }
    } else if (!search.ended && search.debug) {
        search.waitUntil = clocks::Time() + kDebugStepWait;
    }
    if (!search.ended) return;
    // This copy keeps the search alive after the pop. It leaves the queue before its callback
    // runs, so a callback that makes a new request finds the queue already settled.
    const std::shared_ptr<Search> finished = queue.front();
    queue.pop_front();
    Result result;
    if (finished->found) result = Waypoints(*finished);
    finished->done(result);
}

// Questions about the graph.

namespace VNLPackages::DynamicArrowSystem::Utils {

bool RoadGraphExtensions::AreAnyNodeConnectionsAlignedWithGivenDirection(const RoadGraph& graph, int nodeIdToCheck,
                                                                         Vec3 direction, float AngleLimit) {
    const RoadGraph::Node& node = graph.nodes.at(nodeIdToCheck);
    for (const RoadGraph::Connection& connection : node.connections) {
        const Vec3 toward =
            connection.points.empty() ? graph.nodes.at(connection.to).position : connection.points.front();
        const Vec3 way = toward - node.position;
        // A connection or direction of zero length has no angle and keeps 0, which passes any
        // limit of 0 or more.
        float angle = 0;
        if (glm::length(way) > 0 && glm::length(direction) > 0) {
            // Rounding can push the product slightly past 1, where `acos` would give NaN.
            const float cosine = glm::clamp(glm::dot(glm::normalize(way), glm::normalize(direction)), -1.f, 1.f);
            angle = glm::degrees(std::acos(cosine));
        }
        if (angle <= AngleLimit) {
            LogInfo(Format("Angle between lanes: {0}-{1}: _{2}", node.id, connection.to, angle));
            return true;
        }
    }
    return false;
}

bool RoadGraphExtensions::AreAnyNodeConnectionsAlignedWithGivenDirection(const RoadGraphPathFinder& finder,
                                                                         int nodeIdToCheck, Vec3 direction,
                                                                         float AngleLimit) {
    if (!finder.graph) throw std::out_of_range("The path finder has no graph");
    return AreAnyNodeConnectionsAlignedWithGivenDirection(*finder.graph, nodeIdToCheck, direction, AngleLimit);
}

float RoadGraphExtensions::GetVectorArrayDistance(const std::vector<Vec3>& vector3Array) {
    float length = 0;
    for (size_t i = 1; i < vector3Array.size(); ++i) length += glm::distance(vector3Array[i - 1], vector3Array[i]);
    return length;
}

Vec3 RoadGraphExtensions::GetGroundPosition(Vec3 position) {
    physics::Filter ground;
    ground.layers = LayerMask(kGroundLayer);
    // The ray starts 3 m up and is 1000 m long, so it finds ground down to 997 m below the point.
    // The layer filter keeps objects on other layers from being taken for ground.
    const auto hit = physics::Raycast(position + kUp * kGroundRayLift, -kUp, kGroundRayLength, ground);
    return hit ? hit->point : position;
}

void RoadGraphExtensions::CheckandPutAllNodesOnGround(RoadGraphPathFinder& finder) {
    Object* nodes = finder.Self().FindChild("Nodes");
    Object* connections = finder.Self().FindChild("Connections");
    // Checked before the first move, so a missing child leaves all points where they were.
    if (!nodes || !connections) throw std::out_of_range("The road graph needs its \"Nodes\" and \"Connections\"");
    for (Object* node : nodes->Children()) node->SetPosition(GetGroundPosition(node->Position()));
    for (Object* connection : connections->Children()) {
        for (Object* point : connection->Children()) point->SetPosition(GetGroundPosition(point->Position()));
    }
}

}  // namespace VNLPackages::DynamicArrowSystem::Utils
