#pragma once

#include <string>
#include <vector>

#include "world/roads/road_network.h"

namespace town {

/// A post that the roads themselves call for.
struct PermanentSign {
    PathPose foot;  ///< Looks the way of the drivers who read it.
    std::vector<std::string> faces;
};

/// Stop and yield signs, limits, one-way signs, and warnings ahead of the sites.
std::vector<PermanentSign> PlanPermanentSigns(const RoadNetwork& network);

}  // namespace town
