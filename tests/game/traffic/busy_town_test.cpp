#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/traffic/lanes/traffic.h"
#include "game/traffic/lanes/traffic_agents.h"
#include "game/traffic/overlap.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/spawning/car_template.h"
#include "support/game_test.h"
#include "world/cars/fleet.h"

namespace {

using Traffic::Level;
using Traffic::TrafficType;

constexpr Vec3 kBeachCarPark{-78, 0, -492};  // Beside the shore road, off the lanes.

/// The height of the topmost street at a point.
float StreetHeight(Vec3 point) {
    constexpr float kSky = 500;
    for (const RayHit& hit : physics::RaycastAll({point.x, kSky, point.z}, -kUp, 2 * kSky)) {
        if (hit.collider->HasTag("Street")) return hit.point.y;
    }
    return 0;
}

/// The real town with its traffic at the highest density, around the player's car parked in the beach car park.
class BusyTownTest : public GameTest {
protected:
    void SetUp() override {
        Prepare();
        bool initialised = false;
        Traffic::Initialise([&] { initialised = true; });
        ASSERT_TRUE(initialised);
        Traffic::SetVehicleTrafficLevel(Level::HIGH);
        Traffic::SetPedestrianTrafficLevel(Level::HIGH);

        LoadScene([](Object&) {});
        scenes::Load("roadsigns", scenes::Mode::Additive);
        RunFrames(2);
        const Vec3 park{kBeachCarPark.x, StreetHeight(kBeachCarPark) + 0.1f, kBeachCarPark.z};
        Object* car = Instantiate(CarTemplatePath(fleet::Ids().front()), nullptr, [&](Object& root) {
            root.SetPosition(park).SetEulerAngles({0, 0, 0});
        });
        ASSERT_TRUE(car);
        car->Require<Cars>().AddMyCarCamera();
        Traffic::currentTrafficType = TrafficType::ALL;
        scenes::Load("VUR", scenes::Mode::Additive);
        RunFrames(2);
    }

    struct Figures {
        size_t mostAlive = 0;
        float longestStand = 0;  ///< Seconds.
        float worstOffset = 0;   ///< Metres from the middle of the lane.
    };
};

TEST_F(BusyTownTest, TenMinutesWithoutOverlapStrayingOrGridlock) {
    const RoadNetwork& network = RoadNetwork::Load();
    Figures figures;
    for (int second = 1; second <= 600; ++second) {
        RunFor(1);
        std::vector<const TrafficCar*> cars;
        for (const TrafficCar* car : FindComponents<TrafficCar>()) {
            if (car->driver.lanes[0] != kNoId) cars.push_back(car);
        }
        figures.mostAlive = std::max(figures.mostAlive, cars.size());
        for (const TrafficCar* car : cars) {
            const LaneDriver& driver = car->driver;
            const Lane& lane = network.lanes[driver.lanes[0]];
            // What the player sees: the object, wherever the driver thinks it is.
            const Footprint shown{car->Self().Position(), car->Self().Forward(), driver.footprint.size};
            const float offset = lane.path.Project(shown.centre).gap;
            figures.worstOffset = std::max(figures.worstOffset, offset);
            figures.longestStand = std::max(figures.longestStand, driver.standingTime);
            ASSERT_LT(offset, 0.6f) << "lane " << lane.id << " at " << second << " s";
            ASSERT_LT(driver.standingTime, 90) << "lane " << lane.id << " at " << second << " s";
            for (const TrafficCar* other : cars) {
                if (other == car || glm::distance(other->Self().Position(), shown.centre) > 8) continue;
                const Footprint theirs{other->Self().Position(), other->Self().Forward(), other->driver.footprint.size};
                ASSERT_FALSE(HasCornerIn(shown, theirs))
                    << "lanes " << lane.id << " and " << other->driver.lanes[0] << " at " << second << " s";
            }
        }
    }
    EXPECT_GE(figures.mostAlive, 20u);
    std::cout << "most alive " << figures.mostAlive << ", longest stand " << figures.longestStand
              << " s, worst lane offset " << figures.worstOffset << " m\n";
}

}  // namespace
