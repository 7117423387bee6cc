#pragma once

#include "engine/scene/object.h"
#include "world/roads/road_network.h"

/// Builds the lamps and the red-light zones of every junction that has signals.
void BuildJunctionSignals(Object& root, const RoadNetwork& network);
