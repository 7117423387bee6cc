#pragma once

#include <string>
#include <string_view>

#include "world/roads/path.h"

namespace town {

/// The shop windows of the town's picture of shop fronts, in its order, for a business of the town's own that takes
/// the window of one of them under a sign with its own name.
enum class ShopWindow {
    Bakery,
    CornerCafe,
    Books,
    Flowers,
    Pizza,
    Pharmacy,
    SurfShop,
    IceCream,
    Hardware,
    Boutique,
    Records,
    Grocery,
    Tacos,
    Barber,
    CityBank,
    ToyBox,
};

/// Where one building of a street's frontage stands, for what must find it later: a marker put before its door, a
/// collider that a tap on it meets.
struct BuildingSite {
    PathPose front;              ///< The middle of its front, at the back of the pavement, looking into it.
    float width = 0, depth = 0;  ///< Metres.
    std::string_view kind;  ///< "Tower", "ShopHouse", "Hotel", "House", "FederalBlock", "RowHouse", "Warehouse", ...
    /// The text key of the name on a sign of its own, which replaces the town's stock shop signs and name boards on
    /// its front; empty for a building that has none.
    std::string sign;
    ShopWindow window = ShopWindow::CityBank;  ///< What its shop fronts show under that sign.
};

}  // namespace town
