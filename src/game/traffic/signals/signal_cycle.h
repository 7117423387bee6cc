#pragma once

#include "world/roads/road_network.h"

/// The timing of the town's signals. It is a function of time alone, so lamps, zones and drivers always agree.
namespace signal_cycle {

enum class Light { Green, Amber, Red };

/// What the signal over one arm of a junction shows, `seconds` into the level.
Light LightAt(const Junction& junction, int arm, float seconds);

/// What a lane's signal shows; green for a lane without one.
Light LightAt(const RoadNetwork& network, const Lane& lane, float seconds);

}  // namespace signal_cycle
