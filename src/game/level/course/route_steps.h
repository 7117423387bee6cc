#pragma once

#include <string>
#include <vector>

#include "world/roads/road_network.h"

/// The lanes through a list of steps, connectors included. A step is a junction's name. " by Road Name" says which
/// road leads there when two do, and " lane 2" takes the second lane from the kerb: "ocean_park by Ocean Drive lane 2".
/// Throws `std::runtime_error` when a step cannot be driven.
std::vector<int> ResolveRoute(const RoadNetwork& network, const std::vector<std::string>& steps);

/// The other way round.
std::vector<std::string> DescribeRoute(const RoadNetwork& network, const std::vector<int>& lanes);

/// The junction that a road lane comes from.
int OriginOf(const RoadNetwork& network, const Lane& lane);
