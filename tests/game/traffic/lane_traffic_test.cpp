#include "game/traffic/lanes/lane_traffic.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "game/traffic/overlap.h"
#include "game/traffic/signals/signal_cycle.h"
#include "support/grown_town.h"
#include "world/town/city.h"

namespace {

constexpr float kFrame = 1 / 30.0f;
constexpr Vec3 kCarSize{1.95f, 1.5f, 4.9f};

class LaneTrafficTest : public testing::Test {
protected:
    void Fill(size_t count) {
        Random random(5);
        while (drivers.size() < count) {
            const Lane& lane = random.Pick(network.lanes);
            TryAdd({lane.id, random.Range(0.0f, lane.Length())});
        }
    }

    bool TryAdd(LanePoint place) {
        if (traffic.Add(drivers.emplace_back(LaneDriver{.footprint = {.size = kCarSize}}), place)) return true;
        drivers.pop_back();
        return false;
    }

    void Step(const std::optional<Footprint>& player = {}) { traffic.Step(kFrame, now += kFrame, player); }

    const City::Handle city = City::Acquire("roadsigns");
    const RoadNetwork& network = city->Roads();
    LaneTraffic traffic{network, 1};
    std::deque<LaneDriver> drivers;
    float now = 0;
};

TEST_F(LaneTrafficTest, TenBusyMinutesPassWithoutCrashGridlockOrRedLight) {
    Fill(90);
    for (int frame = 0; now < 600; ++frame) {
        Step();
        if (frame % 6 != 0) continue;
        for (const LaneDriver& driver : drivers) {
            const Lane& lane = network.lanes[driver.lanes[0]];
            ASSERT_LT(driver.standingTime, 90) << "lane " << lane.id << " at " << now;
            ASSERT_LT(lane.path.Project(driver.footprint.centre).gap, 0.6f);
            const bool justOverLine = lane.IsConnector() && driver.distance < 0.5f;
            const auto isRed = [&](float time) {
                return signal_cycle::LightAt(network, lane, time) == signal_cycle::Light::Red;
            };
            ASSERT_FALSE(justOverLine && isRed(now) && isRed(now - 1)) << "lane " << lane.id << " at " << now;
            for (const LaneDriver& other : drivers) {
                if (&other == &driver || glm::distance(other.footprint.centre, driver.footprint.centre) > 6) continue;
                ASSERT_FALSE(HasCornerIn(driver.footprint, other.footprint))
                    << "lanes " << lane.id << " and " << other.lanes[0] << " at " << now;
            }
        }
    }
}

TEST_F(LaneTrafficTest, WaitsBehindThePlayerAndGoesOnAfterwards) {
    const Lane& lane = *network.FindLane("market_palm", "market_union");
    ASSERT_TRUE(TryAdd({lane.id, 26}));
    const PathPose ahead = lane.path.PoseAt(70);
    while (now < 20) Step(Footprint{ahead.position, ahead.forward, kCarSize});
    EXPECT_EQ(drivers[0].speed, 0);
    EXPECT_NEAR(70 - drivers[0].distance - kCarSize.z, 7, 2);

    while (now < 22) Step(Footprint{ahead.Shifted(3.5f).position, ahead.forward, kCarSize});
    EXPECT_GT(drivers[0].speed, 3);
}

TEST_F(LaneTrafficTest, NobodyEntersAClosedLane) {
    const int closed = network.FindLane("market_palm", "market_union")->id;
    traffic.CloseLanes({closed});
    Fill(60);
    while (now < 200) {
        Step();
        for (const LaneDriver& driver : drivers) ASSERT_NE(driver.lanes[0], closed);
    }
}

// Where a diagonal avenue crosses two streets, four arms are green together and their cars cross each other's way.
// Drivers who stopped a frame apart once each took the other for the longer waiter, and the junction locked for good.
TEST(BusyJunctionTest, TwentyMinutesAtASixArmJunctionWithoutALock) {
    const City::Handle city = City::Acquire("washington");
    const RoadNetwork& network = city->Roads();
    const auto junction = std::ranges::find(network.junctions, "federal_seventh", &Junction::name);
    ASSERT_NE(junction, network.junctions.end());
    ASSERT_EQ(junction->arms.size(), 6u);
    constexpr float kReach = 300;  // Metres from the junction, within which cars are kept out like the spawner's.
    constexpr float kLock = 180;   // Seconds. The long turns here make a slow junction, but not one that stands.

    LaneTraffic traffic{network, 1};
    Random random(7);
    std::deque<LaneDriver> drivers(45);
    std::vector<bool> out(drivers.size(), false);
    const auto place = [&](size_t index) {
        for (int tries = 0; tries < 200 && !out[index]; ++tries) {
            const Lane& lane = random.Pick(network.lanes);
            const float distance = random.Range(0.0f, lane.Length());
            if (glm::distance(lane.path.PointAt(distance), junction->position) > kReach) continue;
            drivers[index] = {.footprint = {.size = kCarSize}, .pace = random.Range(0.85f, 1.0f)};
            out[index] = traffic.Add(drivers[index], {lane.id, distance});
        }
    };
    float now = 0;
    for (int frame = 0; now < 1200; ++frame) {
        traffic.Step(kFrame, now += kFrame, std::nullopt);
        if (frame % 30 != 0) continue;
        for (size_t index = 0; index < drivers.size(); ++index) {
            const LaneDriver& driver = drivers[index];
            if (out[index]) {
                ASSERT_LT(driver.standingTime, kLock) << "lane " << driver.lanes[0] << " at " << now;
            }
            if (out[index] && glm::distance(driver.footprint.centre, junction->position) > 1.3f * kReach) {
                traffic.Remove(driver);
                out[index] = false;
            }
            place(index);
        }
    }
}

// Both northbound lanes of Palm Boulevard run on into the one lane of Ridge Road, and their connectors meet on the
// far side of the junction. The inner lane gives way, and it once gave way to every car coming up the kerbside lane
// while that car crossed the whole junction: it moved a car a cycle or two, and the queue behind it never cleared.
TEST_F(LaneTrafficTest, TwoLanesThatMergeBeyondAJunctionBothKeepMoving) {
    const Junction& junction = *network.FindJunction("highway_palm");
    const auto palm = std::ranges::find_if(
        junction.arms, [&](const JunctionArm& arm) { return network.roads[arm.road].name == "Palm Boulevard"; });
    ASSERT_NE(palm, junction.arms.end());
    ASSERT_EQ(palm->lanesIn.size(), 2u);
    const Lane& kerbside = network.lanes[palm->lanesIn[0]];
    const Lane& inner = network.lanes[palm->lanesIn[1]];
    ASSERT_EQ(network.lanes[inner.successors.at(0)].successors, network.lanes[kerbside.successors.back()].successors)
        << "the two lanes no longer merge";

    // Both lanes are fed as fast as there is room; whoever has come through is taken off the road.
    std::vector<int> crossed(2, 0);
    std::set<const LaneDriver*> gone;
    for (int frame = 0; now < 600; ++frame) {
        Step();
        if (frame % 15 != 0) continue;
        for (const Lane* lane : {&kerbside, &inner}) TryAdd({lane->id, 30});
        for (const LaneDriver& driver : drivers) {
            if (gone.contains(&driver)) continue;
            const Lane& lane = network.lanes[driver.lanes[0]];
            if (lane.id == inner.id) {
                ASSERT_LT(driver.standingTime, 45) << "the inner lane stood at " << now;
            }
            for (const LaneDriver& other : drivers) {
                if (&other == &driver || gone.contains(&other) ||
                    glm::distance(other.footprint.centre, driver.footprint.centre) > 6)
                    continue;
                ASSERT_FALSE(HasCornerIn(driver.footprint, other.footprint))
                    << "lanes " << lane.id << " and " << other.lanes[0] << " at " << now;
            }
            if (lane.IsConnector() || driver.previousLane == kNoId) continue;
            const Lane& came = network.lanes[driver.previousLane];
            if (!came.IsConnector() || came.junction != junction.id) continue;
            ++crossed[came.predecessors[0] == inner.id ? 1 : 0];
            traffic.Remove(driver);
            gone.insert(&driver);
        }
    }
    // Twenty cycles of the signals: each lane has come through many times, the inner one not far behind.
    EXPECT_GT(crossed[1], 30) << crossed[0] << " came up the kerbside lane";
    EXPECT_GT(crossed[1] * 2, crossed[0]);
}

/// Cars on the older streets of a town drive exactly as they did before it grew by a loop of streets, though cars on
/// the new loop choose their ways on all the while.
TEST_F(LaneTrafficTest, AStreetAddedLaterLeavesTheOlderStreetsTrafficAsItWas) {
    // Listed last, as a growth is: the signals' phases follow the order of the junctions.
    const RoadNetwork bigger(GrownLessonsTown(
        R"({"name": "far_west", "at": [900, 860], "control": "AllWayStop"},
                            {"name": "far_east", "at": [1060, 860], "control": "AllWayStop"})",
        R"({"name": "Far Street", "growth": 2, "profile": "street", "through": ["far_west", "far_east"]},
                            {"name": "Far Lane", "growth": 2, "profile": "street",
                             "through": ["far_west", [980, 940, 40], "far_east"]})"));
    // Both in one block each, so that drivers who tie are told apart in the same order.
    std::vector<LaneDriver> before, older, newer;
    before.reserve(60), older.reserve(60), newer.reserve(8);
    LaneTraffic small(network, 1), grown(bigger, 1);
    for (Random random(5); before.size() < 60;) {
        const Lane& lane = random.Pick(network.lanes);
        const LanePoint place{lane.id, random.Range(0.0f, lane.Length())};
        if (!small.Add(before.emplace_back(LaneDriver{.footprint = {.size = kCarSize}}), place)) {
            before.pop_back();
            continue;
        }
        const Lane& same = *std::ranges::find_if(bigger.lanes, [&](const Lane& other) {
            return !other.IsConnector() && other.index == lane.index &&
                   glm::distance(other.path.Start().position, lane.path.Start().position) < 0.01f;
        });
        ASSERT_TRUE(
            grown.Add(older.emplace_back(LaneDriver{.footprint = {.size = kCarSize}}), {same.id, place.distance}));
    }
    for (const Road& road : bigger.roads) {
        if (road.growth != 2) continue;
        for (int lane : road.forwardLanes) {
            ASSERT_TRUE(grown.Add(newer.emplace_back(LaneDriver{.footprint = {.size = kCarSize}}), {lane, 30}));
        }
    }
    int turns = 0;
    for (int lastLane = newer[0].lanes[0]; now < 120;) {
        small.Step(kFrame, now += kFrame, std::nullopt);
        grown.Step(kFrame, now, std::nullopt);
        turns += std::exchange(lastLane, newer[0].lanes[0]) != newer[0].lanes[0];
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_LT(glm::distance(older[i].footprint.centre, before[i].footprint.centre), 0.001f)
                << "car " << i << " at " << now;
        }
    }
    EXPECT_GT(turns, 4) << "the new loop's cars must keep choosing their ways";
}

}  // namespace
