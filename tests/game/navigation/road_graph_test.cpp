/*
 * Tests the road search on small hand-made graphs, then on the graphs of two real cities. A
 * request carries an owner and a callback and waits in the finder; its answer comes only while
 * frames run. The tests therefore ask, run some frames, and read the answers in the order they
 * arrived. An answer is optional: without a value there is no way, with one it holds the points to
 * drive through.
 */
#include <set>

#include "game/navigation/routing/road_graph.h"
#include "support/engine_test.h"
#include "world/town/city.h"

namespace {

/// A small one-way town: 0 -> 1 -> 2 along the top, 0 -> 3 -> 2 round the bottom, and 2 -> 0 back.
std::shared_ptr<RoadGraph> Loop() {
    auto graph = std::make_shared<RoadGraph>();
    const std::vector<Vec3> at{{0, 0, 0}, {50, 0, 10}, {100, 0, 0}, {50, 0, -30}};
    // Each id equals the node's index. Connections name their end by that number, and it is used
    // directly to index nodes.
    for (int id = 0; id < 4; ++id) graph->nodes.push_back({id, at[id], {}});
    // The point between the ends bends this road slightly. The top way from 0 to 2 measures about
    // 102 m and the bottom way about 117 m, so the top wins as long as both are open and equally
    // fast.
    graph->nodes[0].connections.push_back({1, false, 1, {{25, 0, 5}}});
    graph->nodes[1].connections.push_back({2, false, 1, {}});
    graph->nodes[0].connections.push_back({3, false, 1, {}});
    graph->nodes[3].connections.push_back({2, false, 1, {{75, 0, -15}}});
    graph->nodes[2].connections.push_back({0, false, 1, {}});
    return graph;
}

class RoadGraphTest : public EngineTest {
protected:
    RoadGraphPathFinder* finder = nullptr;
    Object* owner = nullptr;
    std::vector<RoadGraphPathFinder::Result> results;

    void SetUp() override {
        LoadScene([this](Object& root) {
            finder = &root.AddChild("Graph").Add<RoadGraphPathFinder>();
            owner = &root.AddChild("Asker");
        });
    }

    void Ask(Vec3 from, Vec3 to) {
        // The callback is tied to the owner object, so a test can destroy the asker while its
        // request is still waiting.
        finder->Request(from, to,
                        {*owner, [this](const RoadGraphPathFinder::Result& result) { results.push_back(result); }});
    }
};

TEST_F(RoadGraphTest, SearchesArriveLaterInTheOrderAskedAndFollowTheDrivingDirection) {
    auto graph = Loop();
    finder->graph = graph;
    Ask({1, 0, 1}, {99, 0, 1});   // Along the top: the shorter way.
    Ask({99, 0, 0}, {49, 0, 9});  // From 2 to 1 there is no way back along the top: round by 0.
    EXPECT_TRUE(results.empty());
    RunFrames(3);
    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(*results[0], (std::vector<Vec3>{{0, 0, 0}, {25, 0, 5}, {50, 0, 10}, {100, 0, 0}}));
    ASSERT_TRUE(results[1]);
    EXPECT_EQ(*results[1], (std::vector<Vec3>{{100, 0, 0}, {0, 0, 0}, {25, 0, 5}, {50, 0, 10}}));

    // A closed road, or a slow one, sends the search round the bottom.
    graph->nodes[0].connections[0].disabled = true;
    Ask({1, 0, 1}, {99, 0, 1});
    // The answer must be in before the road is reopened below, since the search works on this same
    // graph and not on a snapshot taken when asked.
    RunFrames(2);
    graph->nodes[0].connections[0].disabled = false;
    // With the road open again, only the slowness of 1 -> 2 is left to outweigh the 15 m that the
    // bottom way costs extra.
    graph->nodes[1].connections[0].speed = 0.1f;
    Ask({1, 0, 1}, {99, 0, 1});
    RunFrames(2);
    ASSERT_EQ(results.size(), 4u);
    for (size_t i : {2u, 3u})
        EXPECT_EQ(*results[i], (std::vector<Vec3>{{0, 0, 0}, {50, 0, -30}, {75, 0, -15}, {100, 0, 0}}));
}

TEST_F(RoadGraphTest, NoGraphNoWayAndOneNodeAreAnsweredAsSuch) {
    // No graph is set yet, and the frames run before one is, so this request has to be answered
    // without any.
    Ask({0, 0, 0}, {10, 0, 0});
    RunFrames(2);
    auto graph = Loop();
    // Only node 0 keeps its roads, which makes 1, 2 and 3 dead ends.
    graph->nodes[2].connections.clear();
    graph->nodes[3].connections.clear();
    graph->nodes[1].connections.clear();
    finder->graph = graph;
    Ask({99, 0, 0}, {1, 0, 0});  // Node 2 has no road out.
    Ask({2, 0, 0}, {-3, 0, 1});  // Both ends nearest to node 0.
    RunFrames(3);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0]);
    EXPECT_FALSE(results[1]);
    ASSERT_TRUE(results[2]);
    // Start and goal on the same node count as a way found, with a single point, unlike the two
    // answers without a value above.
    EXPECT_EQ(*results[2], (std::vector<Vec3>{{0, 0, 0}}));
}

TEST_F(RoadGraphTest, TheBudgetSpreadsALongSearchOverFrames) {
    auto chain = std::make_shared<RoadGraph>();
    for (int id = 0; id < 40; ++id) {
        chain->nodes.push_back({id, {id * 10.f, 0, 0}, {}});
        if (id > 0) chain->nodes[id - 1].connections.push_back({id, false, 1, {}});
    }
    finder->graph = chain;
    // All 40 nodes lie in one line and have to be passed in turn. At ten a frame that takes about
    // four frames: nothing after three, the route after five.
    finder->searchBudget = 10;
    Ask({0, 0, 0}, {390, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(results.empty());
    RunFrames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->size(), 40u);
}

TEST_F(RoadGraphTest, AskersThatAreGoneAreNotCalled) {
    finder->graph = Loop();
    Ask({0, 0, 0}, {100, 0, 0});
    // No frame has run since the request, so it is still waiting when its owner goes.
    DestroyNow(*owner);
    RunFrames(3);
    EXPECT_TRUE(results.empty());
}

TEST(RoadGraphExtensionsTest, PolylineLengths) {
    using RoadGraphExtensions::GetVectorArrayDistance;
    // A 3-4-5 triangle's long side and then 12 m along z: 5 + 12 = 17, whereas the straight line
    // between the ends would be 13.
    EXPECT_FLOAT_EQ(GetVectorArrayDistance({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}), 17);
    EXPECT_FLOAT_EQ(GetVectorArrayDistance({{3, 4, 0}}), 0);
    EXPECT_FLOAT_EQ(GetVectorArrayDistance({}), 0);
}

TEST(RoadGraphExtensionsTest, ARoadIsAlignedByItsFirstStretchWithinTheLimit) {
    RoadGraph graph;
    // The two angles enclose the limit: 80 degrees off the given direction still counts as
    // aligned, 80.5 no longer does.
    const float at80 = glm::radians(80.f), at805 = glm::radians(80.5f);
    graph.nodes = {{0, {0, 0, 0}, {}},
                   {1, {std::sin(at80) * 10, 0, std::cos(at80) * 10}, {}},
                   {2, {std::sin(at805) * 10, 0, std::cos(at805) * 10}, {}},
                   {3, {-10, 0, 0}, {}}};
    const Vec3 ahead{0, 0, 1};
    graph.nodes[0].connections = {{2, false, 1, {}}};
    EXPECT_FALSE(RoadGraphExtensions::AreAnyNodeConnectionsAlignedWithGivenDirection(graph, 0, ahead));
    // One road within the limit is enough, even beside another that fails.
    graph.nodes[0].connections.push_back({1, false, 1, {}});
    EXPECT_TRUE(RoadGraphExtensions::AreAnyNodeConnectionsAlignedWithGivenDirection(graph, 0, ahead));
    // A road to node 3 (behind, to the left) that leaves straight ahead first.
    graph.nodes[0].connections = {{3, false, 1, {{0, 0, 5}}}};
    EXPECT_TRUE(RoadGraphExtensions::AreAnyNodeConnectionsAlignedWithGivenDirection(graph, 0, ahead));
    graph.nodes[0].connections.clear();
    EXPECT_FALSE(RoadGraphExtensions::AreAnyNodeConnectionsAlignedWithGivenDirection(graph, 0, ahead));
}

/// Every node of each city's graph reaches every other, its points lie close enough together for the off-track test,
/// and a route across the city is found within a few frames.
class CityGraphTest : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(CityGraphTest, EveryNodeReachesEveryOtherWithPointsCloseTogether) {
    const City::Handle city = City::Acquire(GetParam());
    const auto graph = RoadGraph::FromNetwork(city->Roads());
    ASSERT_GT(graph->nodes.size(), 100u);
    // Counts the nodes that can be reached from node 0, along the roads or, reversed, against
    // them. If both counts cover the graph, every node has a way to 0 and 0 has a way to every
    // node, so two walks prove it for all pairs.
    auto reached = [&](bool reversed) {
        std::vector<std::vector<int>> next(graph->nodes.size());
        for (const auto& node : graph->nodes)
            for (const auto& road : node.connections)
                (reversed ? next[road.to] : next[node.id]).push_back(reversed ? node.id : road.to);
        std::set<int> seen{0};
        std::vector<int> open{0};
        while (!open.empty()) {
            const int id = open.back();
            open.pop_back();
            for (int to : next[id])
                if (seen.insert(to).second) open.push_back(to);
        }
        return seen.size();
    };
    EXPECT_EQ(reached(false), graph->nodes.size());
    EXPECT_EQ(reached(true), graph->nodes.size());
    float widest = 0;
    for (const auto& node : graph->nodes) {
        for (const auto& road : node.connections) {
            Vec3 at = node.position;
            // glm::distance takes references, so its first argument is read after the exchange has
            // moved it on to the new point, while the second is the point before. Each step thus
            // measures one stretch and advances.
            for (const Vec3& point : road.points)
                widest = std::max(widest, glm::distance(at, std::exchange(at, point)));
            // The end node is not among the road's points, so the last stretch is measured apart;
            // for a road without points it is the whole road.
            widest = std::max(widest, glm::distance(at, graph->nodes[road.to].position));
        }
    }
    EXPECT_LE(widest, 20);

    RoadGraphPathFinder* finder = nullptr;
    LoadScene([&](Object& root) { finder = &root.Add<RoadGraphPathFinder>(); });
    finder->graph = graph;
    finder->searchBudget = 2000;
    const CityMap::Rectangle& land = city->Map().extent;
    // Two layers of optional: the outer one tells whether the callback has run, the inner one
    // whether a way was found.
    std::optional<RoadGraphPathFinder::Result> found;
    Object& asker = Object::Create("Asker");
    // The map's y is the world's z. The corners need not lie on a road, because a search runs
    // between the nodes nearest to its ends.
    finder->Request({land.min.x, 0, land.min.y}, {land.max.x, 0, land.max.y},
                    {asker, [&](const RoadGraphPathFinder::Result& result) { found = result; }});
    RunFrames(4);
    ASSERT_TRUE(found);
    ASSERT_TRUE(*found);
    EXPECT_GT(found->value().size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Cities, CityGraphTest, testing::Values("roadsigns", "washington"));

}  // namespace
