#pragma once

#include <functional>

#include "engine/base/signal.h"

#include "game/device/quality/traffic_levels.h"

class ITrafficConfig;
class TrafficSpawner;

/// Which kinds of traffic a scene has and how dense each is. The state lasts for the run.
namespace Traffic {

/// Flags.
enum class TrafficType { NONE = 0, VEHICLES = 1, PEDESTRIANS = 2, ALL = 3 };

inline bool Has(TrafficType type, TrafficType kind) {
    return (static_cast<int>(type) & static_cast<int>(kind)) == static_cast<int>(kind);
}

/// A spawner was made for a traffic scene, before its first step.
inline Signal<TrafficSpawner&> spawnerMade;

/// The kinds that the next traffic scene starts with.
inline TrafficType currentTrafficType = TrafficType::NONE;

/// Loads the density tables and selects MEDIUM, once per run. Calls back unless a table is missing.
void Initialise(const std::function<void()>& onInitialised = {});

/// Both are ignored until initialised.
void SetVehicleTrafficLevel(Level level);
void SetPedestrianTrafficLevel(Level level);
void SetTrafficType(TrafficType type);
TrafficType CurrentTrafficType();

/// Null at density NONE.
const ITrafficConfig* VehicleTrafficVehicleTrafficConfig();
const ITrafficConfig* PedestrianTrafficConfig();

/// A developer's change to the chosen density of one kind, for the rest of the run; nothing at density NONE.
void SetTotalCarsInPool(int count);
void SetTotalCarsActive(int count);
void SetTotalPedestrianInPool(int count);
void SetTotalPedestriansActive(int count);

void LoadVehicleTrafficSpawner();
void LoadPedestrianTrafficSpawner();
void LoadAllTrafficSpawner();

}  // namespace Traffic
