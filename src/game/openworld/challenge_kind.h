#pragma once

#include <string>

#include "game/openworld/base_event.h"

/// The three kinds of challenge event, told apart by the exact class of an event: a class derived from a kind is not
/// that kind.
enum class ChallengeKind { Other, SpeedControl, ValetParking, Stunt };

ChallengeKind KindOf(const BaseEvent* event);
/// The class name of the event: "SpeedControlEvent", "ValetParkingEvent", "StuntEvent", else "BaseEvent".
std::string TypeName(const BaseEvent& event);
/// The analytics word of the kind: "speed_control", "valet_parking", "extreme_drive"; empty for another.
std::string KindWord(ChallengeKind kind);
