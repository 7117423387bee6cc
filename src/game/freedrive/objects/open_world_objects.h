#pragma once

#include <string_view>

class Object;
class RoadNetwork;

/// Builds the city's own free-drive objects under `root`: the switch that shows them only in that city's free drive,
/// the star anchors among them, the star rig and the coin label of collected stars.
void BuildOpenWorldObjects(Object& root, std::string_view city, const RoadNetwork& roads);
