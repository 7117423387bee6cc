#pragma once

#include "game/traffic/course/course_rules.h"

/// The rules that the town's own signs, signals and markings lay on a route.
namespace town_rules {

/// Adds them, with their count and their signs, to a plan whose features are placed.
void Plan(CoursePlan& plan);

/// Builds one rule's zones under `parent`, which lies at the origin. A signal's are in the scene "TrafficLight".
void Build(Object& parent, const RoadNetwork& network, const CoursePlan::TownRule& rule);

/// What the limits, junctions and turns of a route ask of the driver.
std::vector<RoadDemand> Demands(const Route& route);

/// The kerbside lanes of the one-way roads that only lead into a connector's junction, its own approach aside.
std::vector<int> WrongWayLanes(const RoadNetwork& network, const Lane& connector);

}  // namespace town_rules
