#pragma once

#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "world/roads/path.h"

namespace town {

NAMED_ENUM(District, Country, Downtown, Shops, Seafront, Suburb, Park, Beach, Industrial, RowHouses, Mall, Federal)
NAMED_ENUM(LandmarkKind, Fountain, CityHall, Supermarket, FuelStation, DrivingSchool, Lighthouse, Pier, WaterTower,
           Crane, WindTurbine, Bandstand, Billboard, Sailboat, LifeguardHut, Dome, Obelisk, Colonnade, ReflectingPool)

/// A rectangle on the map.
struct Area {
    Vec3 min{0}, max{0};

    bool Contains(Vec3 point) const {
        return point.x >= min.x && point.x < max.x && point.z >= min.z && point.z < max.z;
    }
};

/// What a city file says about the land between the roads.
struct LandPlan {
    static constexpr float kWaterLevel = -2;  ///< Metres; the sea, the river and the lakes share it.

    struct Zone {
        District district = District::Country;
        Area area;
    };
    /// A round hill; a negative height digs a lake.
    struct Hill {
        Vec3 centre{0};
        float radius = 0, height = 0;
    };
    struct Landmark {
        LandmarkKind kind = LandmarkKind::Fountain;
        PathPose centre;  ///< Looks the way of someone who faces its front.
    };

    explicit LandPlan(const Json& land);
    District DistrictAt(Vec3 position) const;

    int seed = 0;
    bool temperate = false;  ///< Streets are lined with broad trees where a warm town plants palms.
    /// Plants that no road comes near are made only as they look from the nearest road: a tree that is never seen
    /// from closer than its middle distance keeps no near model in memory.
    bool plantsSeenFromRoads = false;
    Area extent;   ///< Of the terrain, which sinks into the sea at its rim.
    Area planted;  ///< Beyond it nothing is built and there are no single trees.
    Path shore;    ///< The sea lies on its right.
    Path river;
    float riverWidth = 0;
    std::vector<Zone> zones;  ///< The first that holds a place counts.
    std::vector<Hill> hills;
    std::vector<Landmark> landmarks;
};

}  // namespace town
