/*
 * Starts the traffic once the density tables are loaded, then moves the agents' containers from
 * the other loaded scenes into its own.
 */
#include "game/traffic/lanes/traffic_handler.h"

#include "engine/scene/scenes.h"

using Traffic::TrafficType;

void TrafficHandler::OnStart() {
    Traffic::Initialise([this] { LoadTrafficSpawners(Traffic::currentTrafficType); });
}

Routine TrafficHandler::Load(TrafficType type) {
    // ALL goes first, since it also passes the two tests below.
    if (Traffic::Has(type, TrafficType::ALL)) {
        Traffic::LoadAllTrafficSpawner();
    } else if (Traffic::Has(type, TrafficType::VEHICLES)) {
        Traffic::LoadVehicleTrafficSpawner();
    } else if (Traffic::Has(type, TrafficType::PEDESTRIANS)) {
        Traffic::LoadPedestrianTrafficSpawner();
    }

    // Gives the spawners time to run OnStart, which makes the containers.
    co_await Seconds(1);
    Object* home = scenes::RootOf(Self().SceneName());
    for (const std::string& scene : scenes::Loaded()) {
        Object* root = scenes::RootOf(scene);
        if (root == home) continue;
        while (Object* container = root->FindChild("TrafficCarsContainer")) container->SetParent(home);
    }
}
