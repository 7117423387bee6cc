#pragma once

#include "game/level/course/course.h"

class MainParker;
class Object;

/// The targets of a level: checkpoints that are driven through, and the spot where it ends.
namespace target_layout {

/// A checkpoint across the lane at that route distance.
MainParker& AddCheckpoint(Object& parent, const Route& route, float distance, int number);

/// The finish of the route: a box to stop on, or a bay. A bay's parked car points along the target's +X.
MainParker& AddFinish(Object& parent, const Route& route, const FinishSpot& spot, int number);

/// A kerb bay to park in on the way, before the finish.
MainParker& AddBayOnTheWay(Object& parent, const Route& route, const Course::WayBay& bay, int number);

}  // namespace target_layout
