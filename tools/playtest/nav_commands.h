#pragma once

#include "engine/base/json.h"

namespace playtest {
/// `drive route`: follows the route guidance to the map's pointer.
Json DriveRoute();
}  // namespace playtest
