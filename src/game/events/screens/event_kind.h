#pragma once

#include <string>

#include "game/openworld/base_event.h"

/// The three kinds of challenge event, told apart by the exact class of an event: a class derived from a kind is not
/// that kind.
enum class EventKind { Other, SpeedControl, ValetParking, Stunt };

EventKind KindOf(const BaseEvent* event);
/// The analytics word of the kind: "speed_control", "valet_parking", "extreme_drive"; empty for another.
std::string KindWord(EventKind kind);

/// What a won or lost run of an event comes to.
struct EventFigures {
    int damages = 0;      ///< Hits taken (speed control, stunts).
    int rulesBroken = 0;  ///< Valet parking.
    int penalty = 0;      ///< Coins.
    int total = 0;        ///< The reward less the penalty; below 0 when the penalty is larger.
    int stars = 1;        ///< 1 to 3.
};

/// The count of broken rules when the running event began or was last retried; a valet-parking run is charged for
/// those broken since.
inline int rulesBrokenAtEventStart = 0;

/// The figures of the event's run, from the level controller's health and the rules broken since the event began.
EventFigures FiguresOf(const BaseEvent& event);
