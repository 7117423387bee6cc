#pragma once

#include <optional>

#include "engine/scene/component.h"

class RoadNetwork;

/// Plans ways along the city's lanes: the check that a road leads from each passenger spot to its drops asks it, and
/// so does the test driver.
class RideRoute : public Component {
public:
    static inline Ref<RideRoute> instance;

    const RoadNetwork* network = nullptr;

    void OnCreate() override { instance = this; }

    /// Plans the way from a place heading one way to a place beside a lane heading the other. Gives its length in
    /// metres, or none when no lane leads there.
    std::optional<float> Plan(Vec3 from, Vec3 heading, Vec3 to, Vec3 toHeading) const;
};
