#pragma once

#include <string>

#include "game/openworld/challenge_kind.h"

/// What a won or lost run of an event comes to.
struct EventFigures {
    int damages = 0;      ///< Hits taken (speed control, stunts).
    int rulesBroken = 0;  ///< Valet parking.
    int penalty = 0;      ///< Coins.
    int total = 0;        ///< The reward less the penalty; below 0 when the penalty is larger.
    int stars = 1;        ///< 1 to 3.
};

/// The figures of the event's run, from its result: hits from the level controller's health, broken rules from the
/// rules count. The stunt result is given its hits here.
EventFigures FiguresOf(BaseEvent& event);
