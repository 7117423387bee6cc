#pragma once

#include <string_view>

#include "world/roads/path.h"

namespace town {

/// Where one building of a street's frontage stands, for what must find it later: a marker put before its door, a
/// collider that a tap on it meets.
struct BuildingSite {
    PathPose front;              ///< The middle of its front, at the back of the pavement, looking into it.
    float width = 0, depth = 0;  ///< Metres.
    std::string_view kind;  ///< "Tower", "ShopHouse", "Hotel", "House", "FederalBlock", "RowHouse", "Warehouse", ...
};

}  // namespace town
