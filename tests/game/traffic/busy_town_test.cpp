#include <gtest/gtest.h>

#include <map>

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/scene_names.h"
#include "game/traffic/lanes/traffic.h"
#include "game/traffic/lanes/traffic_agents.h"
#include "game/traffic/overlap.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/spawning/car_template.h"
#include "support/game_test.h"
#include "world/cars/fleet.h"
#include "world/town/city.h"

namespace {

using Traffic::Level;
using Traffic::TrafficType;

/// The height of the topmost street at a point.
float StreetHeight(Vec3 point) {
    constexpr float kSky = 500;
    for (const RayHit& hit : physics::RaycastAll({point.x, kSky, point.z}, -kUp, 2 * kSky)) {
        if (hit.collider->HasTag("Street")) return hit.point.y;
    }
    return 0;
}

/// A city, the scene of its traffic, and a place off the lanes where the player's car is parked.
struct BusyCity {
    const char* scene;
    const char* traffic;
    Vec3 park;
    float yaw;  ///< Degrees.
};

/// A real city with its traffic at the highest density, around the player's car parked off the lanes.
class BusyTownTest : public GameTest, public testing::WithParamInterface<BusyCity> {
protected:
    void SetUp() override {
        Prepare();
        bool initialised = false;
        Traffic::Initialise([&] { initialised = true; });
        ASSERT_TRUE(initialised);
        Traffic::SetVehicleTrafficLevel(Level::HIGH);
        Traffic::SetPedestrianTrafficLevel(Level::HIGH);

        LoadScene([](Object&) {});
        scenes::Load(GetParam().scene, scenes::Mode::Additive);
        RunFrames(2);
        const Vec3 spot = GetParam().park;
        const Vec3 park{spot.x, StreetHeight(spot) + 0.1f, spot.z};
        Object* car = Instantiate(CarTemplatePath(fleet::Ids().front()), nullptr, [&](Object& root) {
            root.SetPosition(park).SetEulerAngles({0, GetParam().yaw, 0});
        });
        ASSERT_TRUE(car);
        car->Require<Cars>().AddMyCarCamera();
        Traffic::currentTrafficType = TrafficType::ALL;
        scenes::Load(GetParam().traffic, scenes::Mode::Additive);
        RunFrames(2);
    }

    struct Figures {
        size_t mostAlive = 0;
        float longestStand = 0;  ///< Seconds.
        float worstOffset = 0;   ///< Metres from the middle of the lane.
        size_t mostWalkers = 0;
        float longestWalkerStand = 0;  ///< Seconds.
    };

    /// How long each pedestrian who is out has stood where it is, in whole seconds.
    struct Walker {
        Vec3 last{0};
        float stood = 0;
    };
    std::map<const TrafficPedestrian*, Walker> walkers;

    /// Checks the pedestrians once a second: none stands still for good, none walks into a car, and none is on the
    /// carriageway, away from the ends of the lanes where the crossings are.
    void CheckWalkers(int second, const std::vector<const TrafficCar*>& cars, Figures& figures) {
        const RoadNetwork& network = City::Shown()->Roads();
        const std::vector<TrafficPedestrian*> out = FindComponents<TrafficPedestrian>();
        figures.mostWalkers = std::max(figures.mostWalkers, out.size());
        std::erase_if(walkers, [&](const auto& known) { return std::ranges::find(out, known.first) == out.end(); });
        for (const TrafficPedestrian* walker : out) {
            const Vec3 at = walker->Self().Position();
            Walker& seen = walkers.try_emplace(walker, Walker{at}).first->second;
            seen.stood = glm::distance(at, seen.last) < kStill ? seen.stood + 1 : 0;
            seen.last = at;
            figures.longestWalkerStand = std::max(figures.longestWalkerStand, seen.stood);
            ASSERT_LT(seen.stood, 90) << "a pedestrian at " << at.x << ", " << at.z << " at " << second << " s";

            for (const TrafficCar* car : cars) {
                const Footprint shown{car->Self().Position(), car->Self().Forward(), car->driver.footprint.size};
                ASSERT_FALSE(shown.Covers(at, kWalkerRadius))
                    << "a pedestrian at " << at.x << ", " << at.z << " in a car at " << second << " s";
            }
            if (second % kCarriagewayCheckEvery != 0) continue;
            const LanePoint nearest = network.NearestLane(at);
            const Lane& lane = network.lanes.at(nearest.lane);
            const bool inJunction =
                nearest.distance < kCrossingReach || nearest.distance > lane.Length() - kCrossingReach;
            const float gap = lane.path.Project(at).gap;
            ASSERT_TRUE(inJunction || gap > lane.width / 2 - kWalkerRadius)
                << "a pedestrian " << gap << " m from the middle of lane " << lane.id << " at " << second << " s";
        }
    }

    static constexpr float kStill = 0.05f;            ///< Metres in a second.
    static constexpr float kWalkerRadius = 0.3f;      ///< Metres.
    static constexpr float kCrossingReach = 6;        ///< Metres from a lane's end.
    static constexpr int kCarriagewayCheckEvery = 5;  ///< Seconds.
};

TEST_P(BusyTownTest, TenMinutesWithoutOverlapStrayingOrGridlockOfCarsOrPedestrians) {
    const City::Handle city = City::Shown();
    const RoadNetwork& network = city->Roads();
    Figures figures;
    for (int second = 1; second <= 600; ++second) {
        RunFor(1);
        std::vector<const TrafficCar*> cars;
        for (const TrafficCar* car : FindComponents<TrafficCar>()) {
            if (car->driver.lanes[0] != kNoId) cars.push_back(car);
        }
        figures.mostAlive = std::max(figures.mostAlive, cars.size());
        CheckWalkers(second, cars, figures);
        if (HasFatalFailure()) return;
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
    EXPECT_GE(figures.mostWalkers, 10u);
    std::cout << "most alive " << figures.mostAlive << ", longest stand " << figures.longestStand
              << " s, worst lane offset " << figures.worstOffset << " m; most walkers " << figures.mostWalkers
              << ", longest walker stand " << figures.longestWalkerStand << " s\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cities, BusyTownTest,
    testing::Values(BusyCity{"roadsigns",
                             "VUR",
                             {-78, 0, -492},
                             0},  // The beach car park.
                                  // The lay-by of Federal Street, near where a diagonal avenue crosses it.
                    BusyCity{VNLGameConstants::sceneNameWashington, "Traffic_Washington", {-125, 0, 251.5f}, 90}),
    [](const testing::TestParamInfo<BusyCity>& info) {
        return std::string(info.param.traffic == std::string("VUR") ? "LA" : "Washington");
    });

}  // namespace
