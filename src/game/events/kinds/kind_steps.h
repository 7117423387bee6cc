#pragma once

#include "game/openworld/base_event.h"

/// How each kind of challenge event plays, step by step.
///
/// Speed control: the player's own car at full health, the run's scene with its speed check.
EventSteps<SpeedControlEvent> SpeedControlSteps();
/// Valet parking: a lent car with exactly one life, broken rules costing stars and coins.
EventSteps<ValetParkingEvent> ValetParkingSteps();
/// Stunts: the own car with its full health as lives, lives lost costing stars and coins.
EventSteps<StuntEvent> StuntSteps();
