/*
 * Loads one density table for cars and one for pedestrians, keeps the density chosen for each, and
 * makes the spawner that brings them to a scene. Initialise comes first: until it has loaded both
 * tables the chosen densities are null and the Load functions make nothing. A spawner is given its
 * counts when it is made, so a later change of level or count shows only in the next one.
 */
#include "game/traffic/lanes/traffic.h"

#include "engine/platform/platform.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "game/traffic/lanes/traffic_config.h"

namespace Traffic {
namespace {

std::shared_ptr<const ITrafficConfigLevels> vehicleConfigLevels, pedestrianConfigLevels;
// Points into the table above, which must stay loaded while this is in use.
const ITrafficConfig* vehicleTrafficConfig = nullptr;
const ITrafficConfig* pedestrianTrafficConfig = nullptr;
bool isInitialised = false;

/// One kind of traffic: its densities and the one chosen.
struct Kind {
    // References, because the two constants below are made while the tables and choices are still
    // empty, and must see what Initialise and Select put there later.
    const std::shared_ptr<const ITrafficConfigLevels>& levels;
    const ITrafficConfig*& config;
};

const Kind vehicles{vehicleConfigLevels, vehicleTrafficConfig};
const Kind pedestrians{pedestrianConfigLevels, pedestrianTrafficConfig};

std::shared_ptr<TrafficConfigLevels> LoadLevels(std::string_view path) {
    return assets::Load<TrafficConfigLevels>(std::string(platform::kFolder).append(path));
}

void Select(const Kind& kind, Level level) {
    if (isInitialised) kind.config = kind.levels->GetTrafficConfigForLevel(level);
}

Object* TrafficSceneRoot() {
    Object* root = scenes::RootOf("VUR");
    return root ? root : scenes::RootOf("Traffic_Washington");
}

/// A spawner from the first kind's template, with the agents and counts of every kind that has a density.
void CreateSpawner(std::initializer_list<const Kind*> kinds) {
    // The callback has to fill in the spawner before its OnStart runs, which throws on an empty
    // city name and builds the pool from the entries and counts.
    Instantiate((*kinds.begin())->levels->TrafficSpawner(), "TrafficSpawner", TrafficSceneRoot(), [&](Object& root) {
        TrafficSpawner& spawner = root.Require<TrafficSpawner>();
        if (const CityHolder* held = TrafficSceneRoot() ? TrafficSceneRoot()->Get<CityHolder>() : nullptr)
            spawner.city = held->city->Name();
        // The kinds share one pool and one active count. At MEDIUM, 22 cars and 18 pedestrians
        // make a pool of 40, with 20 + 16 = 36 active.
        TrafficConfig total;
        for (const Kind* kind : kinds) {
            if (!kind->config) continue;
            std::ranges::copy(kind->levels->SpawnVehicles(), std::back_inserter(spawner.entries));
            total.ActiveCount(total.ActiveCount() + kind->config->ActiveCount());
            total.PoolCount(total.PoolCount() + kind->config->PoolCount());
        }
        total.Apply(spawner);
        spawnerMade.Raise(spawner);
    });
}

}  // namespace

void Initialise(const std::function<void()>& onInitialised) {
    // A later call skips the loading, so levels chosen since then stay, and still calls back.
    // After a failure the flag stays false and the next call loads again.
    if (!isInitialised) {
        vehicleConfigLevels = LoadLevels(kVehicleTrafficPath);
        pedestrianConfigLevels = LoadLevels(kPedestrianTrafficPath);
        if (!vehicleConfigLevels || !pedestrianConfigLevels)
            return LogError("TRAFFIC--> Initialisation error a density table is missing");
        // Set before the calls below, since Select does nothing while it is false.
        isInitialised = true;
        Select(vehicles, Level::MEDIUM);
        Select(pedestrians, Level::MEDIUM);
    }
    if (onInitialised) onInitialised();
}

void SetVehicleTrafficLevel(Level level) {
    Select(vehicles, level);
}

void SetPedestrianTrafficLevel(Level level) {
    Select(pedestrians, level);
}

void SetTrafficType(TrafficType type) {
    currentTrafficType = type;
}

TrafficType CurrentTrafficType() {
    return currentTrafficType;
}

const ITrafficConfig* VehicleTrafficVehicleTrafficConfig() {
    return vehicleTrafficConfig;
}

const ITrafficConfig* PedestrianTrafficConfig() {
    return pedestrianTrafficConfig;
}

// The densities are this module's own loaded assets; only their readers see them as constant.
void SetTotalCarsInPool(int count) {
    // The count is written into the chosen density itself, so it is still there after a switch to
    // another level and back.
    if (vehicleTrafficConfig) const_cast<ITrafficConfig*>(vehicleTrafficConfig)->PoolCount(count);
}
void SetTotalCarsActive(int count) {
    if (vehicleTrafficConfig) const_cast<ITrafficConfig*>(vehicleTrafficConfig)->ActiveCount(count);
}
void SetTotalPedestrianInPool(int count) {
    if (pedestrianTrafficConfig) const_cast<ITrafficConfig*>(pedestrianTrafficConfig)->PoolCount(count);
}
void SetTotalPedestriansActive(int count) {
    if (pedestrianTrafficConfig) const_cast<ITrafficConfig*>(pedestrianTrafficConfig)->ActiveCount(count);
}

void LoadVehicleTrafficSpawner() {
    if (vehicleTrafficConfig) CreateSpawner({&vehicles});
}

void LoadPedestrianTrafficSpawner() {
    if (pedestrianTrafficConfig) CreateSpawner({&pedestrians});
}

void LoadAllTrafficSpawner() {
    if (!isInitialised) return;
    if (!vehicleTrafficConfig && currentTrafficType == TrafficType::VEHICLES) return;
    if (!pedestrianTrafficConfig && currentTrafficType == TrafficType::PEDESTRIANS) return;
    // With ALL as the type, a kind at density NONE does not stop the other: CreateSpawner leaves
    // it out.
    CreateSpawner({&vehicles, &pedestrians});
}

}  // namespace Traffic
