#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "world/roads/route.h"

class RoadNetwork;

/// The way to a ride's destination along the city's lanes, drawn on the road as a trail of chevrons.
class RideRoute : public Component {
public:
    static constexpr float kChevronSpacing = 4;  ///< Metres.
    static inline Ref<RideRoute> instance;

    const RoadNetwork* network = nullptr;

    void OnCreate() override { instance = this; }

    /// Plans the way from a place heading one way to a place beside a lane heading the other, and draws it when
    /// `drawn`. Gives its length in metres, or none when no lane leads there.
    std::optional<float> Plan(Vec3 from, Vec3 heading, Vec3 to, Vec3 toHeading, bool drawn);
    void Clear();

    /// The points of the planned way on the ground, a metre apart; empty without one.
    std::vector<Vec3> Points() const;
    bool HasRoute() const { return route.has_value(); }

private:
    void Draw();

    std::optional<Route> route;
    Ref<Object> trail;
};
