#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Keeps the town's traffic out of some lanes while it is enabled: for road works, obstacles and staged hazards.
class LaneClosure : public Component {
public:
    explicit LaneClosure(std::vector<int> lanes) : lanes(std::move(lanes)) {}

    /// Every lane that is closed now.
    static const std::vector<int>& ClosedLanes();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<int> lanes;
};
