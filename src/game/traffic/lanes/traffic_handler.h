#pragma once

#include "engine/scene/component.h"
#include "game/traffic/lanes/traffic.h"

/// Starts the traffic that the level asked for, and gathers its agents into the traffic scene.
class TrafficHandler : public Component {
public:
    void OnStart() override;
    void LoadTrafficSpawners(Traffic::TrafficType type) { Start(Load(type)); }

private:
    Routine Load(Traffic::TrafficType type);
};
