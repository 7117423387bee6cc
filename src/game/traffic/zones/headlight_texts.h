#pragma once

#include <string>

/// The texts of the night reminder of a zone that has one, to be set per zone.
struct HeadlightTexts {
    std::string headlightText = "Night.Caution2.Text";  ///< For headlights off.
    std::string headlightText1 = "Night.Caution.Text";  ///< For dipped headlights.
};

/// The words for a lost life, chosen by the instructor when the zone starts (see `rule_steps::ChooseLifeLossTexts`).
/// Of the zones that hold them only the U-turn says them.
struct LifeLossTexts {
    std::string msg1, msg2;
};
