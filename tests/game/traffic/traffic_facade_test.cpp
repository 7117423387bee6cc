/*
 * Checks the traffic facade from its density settings through to the spawners that end up in the
 * scene. Levels chosen through the setters show in the two configs, and a load call turns those
 * configs into a spawner whose totals must match them. The last test goes through the handler
 * instead, which picks what to load from the current traffic type. Level and type are set on the
 * facade itself, not on a scene object, so each test sets what it depends on before it loads.
 */
#include "game/traffic/lanes/traffic.h"

#include "engine/scene/scenes.h"
#include "game/traffic/lanes/traffic_config.h"
#include "game/traffic/lanes/traffic_handler.h"
#include "support/game_test.h"
#include "world/town/city.h"

namespace {

using Traffic::Level;
using Traffic::TrafficType;

/// The traffic scene, empty but for the city it holds and what the facade puts into it.
class TrafficFacadeTest : public GameTest {
protected:
    void SetUp() override {
        Prepare();
        LoadScene([](Object& root) { HoldCity(root, "roadsigns"); }, "VUR");
    }

    // The flag is read as soon as the call returns, so the callback has to run before then; one
    // deferred to a later frame would fail here. A failed assertion leaves only this helper, and
    // the calling test runs on.
    static void Initialise() {
        bool called = false;
        Traffic::Initialise([&] { called = true; });
        ASSERT_TRUE(called);
    }

    struct Made {
        int vehicles = 0, pedestrians = 0, active = 0, pool = 0;
    };

    /// What the spawners made so far hold, all together, and how many there are.
    static std::pair<int, Made> Spawned() {
        Made made;
        const std::vector<TrafficSpawner*> spawners = FindComponents<TrafficSpawner>();
        for (const TrafficSpawner* spawner : spawners) {
            // An entry counts as a pedestrian only if its name is exactly "Pedestrian"; every
            // other name counts as a vehicle.
            for (const SpawnEntry& entry : spawner->entries)
                ++(entry.name == "Pedestrian" ? made.pedestrians : made.vehicles);
            made.active += spawner->activeAmount;
            made.pool += spawner->poolSize;
        }
        return {static_cast<int>(spawners.size()), made};
    }
};

TEST_F(TrafficFacadeTest, StartsAtMediumAndASecondStartKeepsLaterChoices) {
    Initialise();
    // Kept as a plain number, since the config reached through the facade changes with the level.
    const int medium = Traffic::VehicleTrafficVehicleTrafficConfig()->ActiveCount();
    EXPECT_EQ(Traffic::PedestrianTrafficConfig()->ActiveCount(), 16);

    Traffic::SetVehicleTrafficLevel(Level::HIGH);
    Traffic::SetPedestrianTrafficLevel(Level::NONE);
    Initialise();
    EXPECT_GT(Traffic::VehicleTrafficVehicleTrafficConfig()->ActiveCount(), medium);
    // A level of NONE is seen as a null config, not as one with a count of zero, so callers must
    // test the pointer before they use it.
    EXPECT_EQ(Traffic::PedestrianTrafficConfig(), nullptr);

    Traffic::SetVehicleTrafficLevel(Level::LOW);
    EXPECT_LT(Traffic::VehicleTrafficVehicleTrafficConfig()->ActiveCount(), medium);
}

TEST_F(TrafficFacadeTest, TheCombinedSpawnerTakesOnlyTheKindsThatHaveADensity) {
    Initialise();
    const ITrafficConfig& vehicles = *Traffic::VehicleTrafficVehicleTrafficConfig();
    const ITrafficConfig& walkers = *Traffic::PedestrianTrafficConfig();
    Traffic::currentTrafficType = TrafficType::ALL;
    Traffic::LoadAllTrafficSpawner();
    auto [count, made] = Spawned();
    EXPECT_EQ(count, 1);
    EXPECT_GT(made.vehicles, 0);
    EXPECT_GT(made.pedestrians, 0);
    EXPECT_EQ(made.active, vehicles.ActiveCount() + walkers.ActiveCount());
    EXPECT_EQ(made.pool, vehicles.PoolCount() + walkers.PoolCount());
    // The first spawner has to be gone before the second load, or the count would be 2 and the
    // sums would cover both.
    Destroy(FindComponent<TrafficSpawner>()->Self());
    RunFrames();

    // The type is still ALL, so it is the missing density alone that keeps pedestrians out of the
    // next spawner.
    Traffic::SetPedestrianTrafficLevel(Level::NONE);
    Traffic::LoadAllTrafficSpawner();
    std::tie(count, made) = Spawned();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(made.pedestrians, 0);
    EXPECT_EQ(made.active, vehicles.ActiveCount());
    EXPECT_EQ(made.pool, vehicles.PoolCount());
}

TEST_F(TrafficFacadeTest, TheHandlerLoadsTheKindsOfTheSceneOnly) {
    const struct {
        TrafficType type;
        int spawners;
        bool vehicles, pedestrians;
    } cases[] = {{TrafficType::NONE, 0, false, false},
                 {TrafficType::VEHICLES, 1, true, false},
                 {TrafficType::PEDESTRIANS, 1, false, true},
                 {TrafficType::ALL, 1, true, true}};
    for (const auto& c : cases) {
        // A new scene for each case keeps the spawners of the case before out of the count.
        LoadScene([](Object& root) { HoldCity(root, "roadsigns"); }, "VUR");
        // Set before the handler exists, so that it finds the case's type whenever it reads it.
        Traffic::currentTrafficType = c.type;
        Object::Create("Handler").Add<TrafficHandler>();
        // Gives the handler time to load; with NONE, the wait also keeps a late spawner from
        // passing as none.
        RunFor(1.5f);
        const auto [count, made] = Spawned();
        EXPECT_EQ(count, c.spawners) << static_cast<int>(c.type);
        EXPECT_EQ(made.vehicles > 0, c.vehicles) << static_cast<int>(c.type);
        EXPECT_EQ(made.pedestrians > 0, c.pedestrians) << static_cast<int>(c.type);
    }
}

}  // namespace
