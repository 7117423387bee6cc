#pragma once

#include "engine/base/json.h"

namespace playtest {
/// Whether guidance shows a route on the road and on the minimap.
bool Guided();
/// `drive route`: follows the route guidance to the map's pointer.
Json DriveRoute();
}  // namespace playtest
