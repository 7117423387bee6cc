#include "game/traffic/lanes/lane_traffic.h"

#include <gtest/gtest.h>

#include "game/traffic/overlap.h"
#include "game/traffic/signals/signal_cycle.h"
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

}  // namespace
