#pragma once

class Object;
class RoadNetwork;

/// Builds the stars of a free-drive city: the rig that follows the car with its spawner and the star it drops, and
/// the "Star" anchors along the city's kerbside lanes, under `anchors`.
void BuildStars(Object& root, const RoadNetwork& roads, Object& anchors);
