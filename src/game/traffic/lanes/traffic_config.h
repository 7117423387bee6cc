#pragma once

#include <vector>

#include "game/traffic/lanes/traffic.h"
#include "game/traffic/lanes/traffic_spawner.h"

/// One density of one kind of traffic: how many agents the spawner makes, and how many of them it keeps active.
class ITrafficConfig {
public:
    virtual ~ITrafficConfig() = default;

    virtual int PoolCount() const = 0;
    virtual void PoolCount(int count) = 0;
    virtual int ActiveCount() const = 0;
    virtual void ActiveCount(int count) = 0;
    virtual void Apply(TrafficSpawner& spawner) const = 0;
};

class TrafficConfig final : public ITrafficConfig {
public:
    TrafficConfig(int poolCount = 0, int activeCount = 0) : poolCount(poolCount), activeCount(activeCount) {}

    int PoolCount() const override { return poolCount; }
    void PoolCount(int count) override { poolCount = count; }
    int ActiveCount() const override { return activeCount; }
    void ActiveCount(int count) override { activeCount = count; }
    void Apply(TrafficSpawner& spawner) const override {
        spawner.activeAmount = activeCount;
        spawner.poolSize = poolCount;
    }

private:
    int poolCount;
    int activeCount;
};

/// The densities of one kind of traffic, the spawner that makes it and the agents it may make.
class ITrafficConfigLevels {
public:
    virtual ~ITrafficConfigLevels() = default;

    /// Null for NONE.
    virtual const ITrafficConfig* GetTrafficConfigForLevel(Traffic::Level level) const = 0;
    virtual const Builder& TrafficSpawner() const = 0;
    virtual const std::vector<SpawnEntry>& SpawnVehicles() const = 0;
};

/// A data asset.
struct TrafficConfigLevels final : ITrafficConfigLevels {
    TrafficConfig trafficConfig_HIGH, trafficConfig_MED, trafficConfig_LOW;
    Builder trafficSpawner;
    std::vector<SpawnEntry> spawnVehicles;

    const ITrafficConfig* GetTrafficConfigForLevel(Traffic::Level level) const override;
    const Builder& TrafficSpawner() const override { return trafficSpawner; }
    const std::vector<SpawnEntry>& SpawnVehicles() const override { return spawnVehicles; }
};

inline constexpr std::string_view kVehicleTrafficPath = "/Config/TrafficConfigLevels/VehicleTraffic";
inline constexpr std::string_view kPedestrianTrafficPath = "/Config/TrafficConfigLevels/PedestrianTraffic";

/// Registers both assets, under the platform's folder.
void RegisterTrafficConfigs();
