#pragma once

#include <string>

/// The texts of the night reminder of a zone that has one, to be set per zone.
struct HeadlightTexts {
    std::string headlightText = "Night.Caution2.Text";  ///< For headlights off.
    std::string headlightText1 = "Night.Caution.Text";  ///< For dipped headlights.
};
