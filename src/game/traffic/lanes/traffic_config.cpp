/*
 * Builds the density tables of cars and pedestrians, each with its list of agents and the builder
 * of its spawner, and registers them as assets under the paths that Traffic::Initialise loads.
 */
#include "game/traffic/lanes/traffic_config.h"

#include "engine/animation/constraints.h"
#include "engine/platform/platform.h"
#include "engine/storage/assets.h"
#include "game/traffic/ai/ai_cars.h"
#include "game/traffic/walkers/walker_figures.h"
#include "world/cars/fleet.h"

namespace {

/// Both kinds list this many entries, so that a spawner of both has as many of the one as of the other.
constexpr int kEntries = 8;

void BuildSpawner(Object& root) {
    root.Add<TrafficSpawner>();
    // Inactive until AssignTrafficSpawnerToCamera, which looks it up in OnCreate, has a camera to
    // give it.
    root.Add<ParentConstraint>().constraintActive = false;
    root.Add<AssignTrafficSpawnerToCamera>();
}

void BuildEverydayCar(Object& root) {
    ai_cars::BuildTrafficCar(root, *Rng().Pick(fleet::Everyday()), false);
}

// Each density is the pool size, then the active count. Those passed below differ by two, so two
// agents still rest when the spawner has all it wants out.
TrafficConfigLevels Densities(TrafficConfig high, TrafficConfig medium, TrafficConfig low,
                              std::vector<SpawnEntry> entries) {
    TrafficConfigLevels levels;
    levels.trafficConfig_HIGH = high;
    levels.trafficConfig_MED = medium;
    levels.trafficConfig_LOW = low;
    levels.trafficSpawner = BuildSpawner;
    levels.spawnVehicles = std::move(entries);
    return levels;
}

TrafficConfigLevels VehicleTraffic() {
    std::vector<SpawnEntry> entries{
        {"Taxi", [](Object& root) { ai_cars::BuildTrafficCar(root, fleet::ForRole("taxi"), true); }},
        {"Van", [](Object& root) { ai_cars::BuildTrafficCar(root, fleet::ForRole("van"), false); }},
    };
    // Adds six cars to the two entries above. A pool of 22 made from these alone goes round them
    // to 3 taxis, 3 vans and 16 cars, and each of the cars draws its own model.
    entries.resize(kEntries, {"Car", BuildEverydayCar});
    return Densities({30, 28}, {22, 20}, {12, 10}, entries);
}

TrafficConfigLevels PedestrianTraffic() {
    const SpawnEntry walker{"Pedestrian", walker_figures::BuildTrafficPedestrian};
    return Densities({26, 24}, {18, 16}, {10, 8}, std::vector(kEntries, walker));
}

}  // namespace

const ITrafficConfig* TrafficConfigLevels::GetTrafficConfigForLevel(Traffic::Level level) const {
    switch (level) {
        case Traffic::Level::LOW: return &trafficConfig_LOW;
        case Traffic::Level::MEDIUM: return &trafficConfig_MED;
        case Traffic::Level::HIGH: return &trafficConfig_HIGH;
        // NONE lands here; callers take null to mean no traffic of this kind.
        default: return nullptr;
    }
}

void RegisterTrafficConfigs() {
    assets::Register<TrafficConfigLevels>(std::string(platform::kFolder).append(kVehicleTrafficPath), VehicleTraffic);
    assets::Register<TrafficConfigLevels>(std::string(platform::kFolder).append(kPedestrianTrafficPath),
                                          PedestrianTraffic);
}
