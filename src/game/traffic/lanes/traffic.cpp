#include "game/traffic/lanes/traffic.h"

#include "engine/platform/platform.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "game/traffic/lanes/traffic_config.h"

namespace Traffic {
namespace {

struct Kind {
    std::shared_ptr<TrafficConfigLevels> levels;
    const TrafficConfig* config = nullptr;
};

Kind vehicles, pedestrians;
bool isInitialised = false;

std::shared_ptr<TrafficConfigLevels> LoadLevels(std::string_view path) {
    return assets::Load<TrafficConfigLevels>(std::string(platform::kFolder).append(path));
}

void Select(Kind& kind, Level level) {
    if (isInitialised) kind.config = kind.levels->GetTrafficConfigForLevel(level);
}

Object* TrafficSceneRoot() {
    Object* root = scenes::RootOf("VUR");
    return root ? root : scenes::RootOf("Traffic_Washington");
}

/// A spawner from the first kind's template, with the agents and counts of every kind that has a density.
void CreateSpawner(std::initializer_list<const Kind*> kinds) {
    Instantiate((*kinds.begin())->levels->trafficSpawner, "TrafficSpawner", TrafficSceneRoot(), [&](Object& root) {
        TrafficSpawner& spawner = root.Require<TrafficSpawner>();
        TrafficConfig total;
        for (const Kind* kind : kinds) {
            if (!kind->config) continue;
            std::ranges::copy(kind->levels->spawnVehicles, std::back_inserter(spawner.entries));
            total.activeCount += kind->config->activeCount;
            total.poolCount += kind->config->poolCount;
        }
        total.Apply(spawner);
    });
}

}  // namespace

void Initialise(const std::function<void()>& onInitialised) {
    if (!isInitialised) {
        vehicles.levels = LoadLevels(kVehicleTrafficPath);
        pedestrians.levels = LoadLevels(kPedestrianTrafficPath);
        if (!vehicles.levels || !pedestrians.levels)
            return LogError("TRAFFIC--> Initialisation error a density table is missing");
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

const TrafficConfig* VehicleTrafficVehicleTrafficConfig() {
    return vehicles.config;
}

const TrafficConfig* PedestrianTrafficConfig() {
    return pedestrians.config;
}

void LoadVehicleTrafficSpawner() {
    if (vehicles.config) CreateSpawner({&vehicles});
}

void LoadPedestrianTrafficSpawner() {
    if (pedestrians.config) CreateSpawner({&pedestrians});
}

void LoadAllTrafficSpawner() {
    if (!isInitialised) return;
    if (!vehicles.config && currentTrafficType == TrafficType::VEHICLES) return;
    if (!pedestrians.config && currentTrafficType == TrafficType::PEDESTRIANS) return;
    CreateSpawner({&vehicles, &pedestrians});
}

}  // namespace Traffic
