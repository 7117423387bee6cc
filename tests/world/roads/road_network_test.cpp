/*
 * Tests the rules that a road network must keep: lanes that connect and join smoothly, connectors
 * clear of the kerbs, right of way, routes, and footways that survive later growth. Most tests
 * walk one network, built from the "roadsigns" city on first use and then shared unchanged. The
 * last two build small networks from JSON text written in place, one to see bad descriptions
 * refused and one to compare a block before and after it grows.
 */
#include "world/roads/road_network.h"

#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "world/roads/city_file.h"

namespace {

// The network is built on the first call and lasts for the rest of the run, so references and
// pointers to its lanes stay valid in each test.
const RoadNetwork& Town() {
    static const RoadNetwork network(city_file::Open("roadsigns"));
    return network;
}

// Looks the junction up in the shared network, so pass only lanes that come from Town().
std::string Describe(const Lane& lane) {
    return (lane.IsConnector() ? "connector at " : "lane to ") + Town().junctions[lane.junction].name + " #" +
           std::to_string(lane.id);
}

TEST(RoadNetworkTest, EveryLaneCanBeReachedFromEveryOther) {
    // Lane 0 serves as a hub: if each lane can reach it and be reached from it, any pair is
    // joined. Lane 7 gets to lane 12 by way of 7 to 0 and 0 to 12, so two searches a lane do
    // instead of one for each pair.
    for (const Lane& lane : Town().lanes) {
        EXPECT_TRUE(Town().FindRoute({0, 0}, {lane.id, 0})) << Describe(lane);
        EXPECT_TRUE(Town().FindRoute({lane.id, 0}, {0, 0})) << Describe(lane);
    }
}

TEST(RoadNetworkTest, LanesJoinSmoothlyAndSuitABus) {
    for (const Lane& lane : Town().lanes) {
        for (int next : lane.successors) {
            const PathPose start = Town().lanes[next].path.Start();
            EXPECT_LT(glm::distance(lane.path.End().position, start.position), 0.05f) << Describe(lane);
            EXPECT_LT(Angle(lane.path.End().forward, start.forward), 9) << Describe(lane);
        }
        for (float distance = 0; distance < lane.Length(); distance += 2) {
            // Curvature is one over the radius, so this bound keeps bends wider than a 10 m
            // radius. The float divisor matters: 1 / 10 in integers is 0, which no curvature could
            // be below.
            ASSERT_LT(std::abs(lane.path.CurvatureAt(distance)), 1 / 10.f) << Describe(lane);
            ASSERT_LT(std::abs(lane.path.PoseAt(distance).forward.y), 0.09f) << Describe(lane);
        }
    }
}

TEST(RoadNetworkTest, ConnectorsKeepClearOfTheKerbs) {
    for (const Junction& junction : Town().junctions) {
        for (int id : junction.connectors) {
            const Lane& lane = Town().lanes[id];
            // A ceiling that the samples lower; what is left is the smallest gap from any sampled
            // point of this connector to the corner of any arm of its junction.
            float clearance = 100;
            for (float distance = 0; distance < lane.Length(); ++distance) {
                for (const JunctionArm& arm : junction.arms) {
                    clearance = std::min(clearance, arm.corner.Project(lane.path.PointAt(distance)).gap);
                }
            }
            EXPECT_GT(clearance, 3.2f) << Describe(lane);
        }
    }
}

TEST(RoadNetworkTest, TrafficKeepsRightAndMinorRoadsGiveWay) {
    const Lane& eastbound = *Town().FindLane("market_park", "market_palm");
    EXPECT_NEAR(eastbound.path.Start().position.z, -302, 0.01f);
    EXPECT_EQ(eastbound.control, ArmControl::Signal);
    EXPECT_EQ(Town().FindLane("bank_palm", "bank_union"), nullptr) << "against a one-way street";
    // A lane's control is the one it meets at its far end, so two lanes into the same junction can
    // differ: from market_union traffic stops, from ocean_river it runs free.
    EXPECT_EQ(Town().FindLane("market_union", "market_river")->control, ArmControl::Stop);
    EXPECT_EQ(Town().FindLane("ocean_river", "market_river")->control, ArmControl::Free);
    EXPECT_EQ(Town().FindLane("market_park", "circle_south")->control, ArmControl::Yield);
    EXPECT_EQ(Town().FindLane("grand_freight", "highway_entry")->control, ArmControl::Yield);

    for (const Lane& lane : Town().lanes) {
        for (const LaneConflict& conflict : lane.conflicts) {
            const Lane& other = Town().lanes[conflict.lane];
            // Fails only where a free lane gives way to one that is not free. Two free lanes may
            // still give way to each other, and a controlled lane may give way to anything.
            EXPECT_FALSE(conflict.givesWay && lane.control == ArmControl::Free && other.control != ArmControl::Free);
        }
    }
}

TEST(RoadNetworkTest, ARouteGoesRoundToAPlaceBehindItsStart) {
    const int lane = Town().FindLane("market_park", "market_palm")->id;
    EXPECT_FLOAT_EQ(Town().FindRoute({lane, 20}, {lane, 50})->Length(), 30);

    // The goal lies 30 m behind the start on the same lane, so the route has to leave the lane and
    // come round to it again, ending at 20 m along it.
    const Route round = *Town().FindRoute({lane, 50}, {lane, 20});
    EXPECT_GT(round.Length(), 300);
    EXPECT_NEAR(round.LanePointAt(round.Length()).distance, 20, 0.01f);
    for (float distance = 0; distance < round.Length(); distance += 7) {
        // A point pushed half a metre sideways off the route must project back to the distance it
        // came from with an offset of +0.5, so both calls have to agree on which side is positive.
        const PathProjection found = round.Project(round.PoseAt(distance).Shifted(0.5f).position, distance);
        EXPECT_NEAR(found.distance, distance, 0.2f);
        EXPECT_NEAR(found.offset, 0.5f, 0.05f);
    }
    // An infinite figure bars a lane from the search. With the connectors barred there is no way
    // out of the starting lane, so no route comes back.
    const auto barJunctions = [](const Lane& each) { return each.IsConnector() ? INFINITY : 0.f; };
    EXPECT_FALSE(Town().FindRoute({lane, 50}, {lane, 20}, barJunctions));
}

TEST(RoadNetworkTest, ABrokenDescriptionIsRefused) {
    const std::string start = R"({"profiles": {"p": {"kind": "Street", "marking": "None"}},
        "junctions": [{"name": "a", "at": [0, 0], "control": "None"}, {"name": "b", "at": [99, 0], "control": "None"}],
        "roads": )";
    // Each piece completes the text above into well-formed JSON, so the refusal comes from the
    // network and not the parser. In turn: no roads, an unnamed junction, an unknown profile, and
    // a lone road whose two ends lead nowhere further.
    for (const char* roads :
         {R"([]})", R"([{"profile": "p", "through": ["a", "nowhere"]}]})",
          R"([{"profile": "unknown", "through": ["a", "b"]}]})", R"([{"profile": "p", "through": ["a", "b"]}]})"}) {
        EXPECT_THROW(RoadNetwork{*Json::Parse(start + roads)}, std::runtime_error) << roads;
    }
}

/// A block of three streets and a hill road that has no pavement; the grown block has a street of a later growth
/// leading off where a street's pavement used to meet the hill road's kerb.
TEST(RoadNetworkTest, AStreetAddedLaterLeavesTheOlderFootwaysAsTheyWere) {
    // Left open inside the junctions array so that more can be appended; the roads text begins
    // with the bracket that closes it and is itself left open in the same way.
    const std::string block = R"({"profiles": {"street": {"kind": "Residential", "marking": "Dashed"},
                                               "hill": {"kind": "Hill", "marking": "DoubleYellow", "walkable": false}},
        "junctions": [{"name": "a", "at": [0, 0], "control": "None"}, {"name": "b", "at": [200, 0], "control": "None"},
                      {"name": "c", "at": [200, 200], "control": "None"}, {"name": "d", "at": [0, 200], "control": "None"})";
    const std::string roads = R"(], "roads": [{"profile": "street", "through": ["a", "b"]},
                                  {"profile": "hill", "through": ["b", "c"]},
                                  {"profile": "street", "through": ["c", "d"]}, {"profile": "street", "through": ["d", "a"]})";
    const RoadNetwork before(*Json::Parse(block + roads + "]}"));
    // Two streets join e and f, one straight and one bent, so the new part ends in a loop and not
    // in a dead end.
    const RoadNetwork after(*Json::Parse(
        block +
        R"(, {"name": "e", "at": [320, 0], "control": "None"}, {"name": "f", "at": [440, 0], "control": "None"})" +
        roads + R"(, {"growth": 1, "profile": "street", "through": ["b", "e"]},
                     {"growth": 1, "profile": "street", "through": ["e", "f"]},
                     {"growth": 1, "profile": "street", "through": ["e", [380, 80, 30], "f"]}]})"));

    std::vector<const Footway*> older;
    for (const Footway& footway : after.footways) {
        if (footway.growth == 0) older.push_back(&footway);
    }
    EXPECT_GT(after.footways.size(), older.size()) << "the new streets have footways of their own";
    // Footways are matched by index below, so the older ones must keep both their number and their
    // order. Stopping here keeps the loop from reading past the end.
    ASSERT_EQ(older.size(), before.footways.size());
    for (size_t i = 0; i < older.size(); ++i) {
        const std::vector<Vec3>& was = before.footways[i].path.Points();
        const std::vector<Vec3>& is = older[i]->path.Points();
        ASSERT_EQ(is.size(), was.size()) << "footway " << i;
        for (size_t point = 0; point < was.size(); ++point) {
            ASSERT_LT(glm::distance(is[point], was[point]), 0.001f) << "footway " << i << ", point " << point;
        }
        EXPECT_EQ(older[i]->closed, before.footways[i].closed) << "footway " << i;
    }
}

}  // namespace
