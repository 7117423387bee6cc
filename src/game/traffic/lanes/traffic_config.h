#pragma once

#include <vector>

#include "game/traffic/lanes/traffic.h"
#include "game/traffic/lanes/traffic_spawner.h"

/// One density of one kind of traffic.
struct TrafficConfig {
    int poolCount = 0;
    int activeCount = 0;

    void Apply(TrafficSpawner& spawner) const {
        spawner.activeAmount = activeCount;
        spawner.poolSize = poolCount;
    }
};

/// The densities and the agents of one kind of traffic: a data asset.
struct TrafficConfigLevels {
    TrafficConfig trafficConfig_HIGH, trafficConfig_MED, trafficConfig_LOW;
    Builder trafficSpawner;
    std::vector<SpawnEntry> spawnVehicles;

    /// Null for NONE.
    const TrafficConfig* GetTrafficConfigForLevel(Traffic::Level level) const;
};

inline constexpr std::string_view kVehicleTrafficPath = "/Config/TrafficConfigLevels/VehicleTraffic";
inline constexpr std::string_view kPedestrianTrafficPath = "/Config/TrafficConfigLevels/PedestrianTraffic";

/// Registers both assets, under the platform's folder.
void RegisterTrafficConfigs();
