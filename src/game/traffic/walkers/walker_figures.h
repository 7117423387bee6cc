#pragma once

#include <cstdint>

#include "game/traffic/walkers/walkers.h"

/// Builds the people of the street on `root`, ready to move.
namespace walker_figures {

void BuildTrafficPedestrian(Object& root);
/// Waits for a `PedestrianTrigger`, then walks straight ahead.
void BuildCrossingWalker(Object& root, uint32_t look);
/// The same on a bicycle.
void BuildCyclist(Object& root);
/// Walks round the waypoints beside it.
void BuildSchoolChild(Object& root, bool isBoy);
void BuildStandingChild(Object& root, bool isBoy);
/// One who stands still holds an arm out for a paddle.
void BuildWorker(Object& root, bool walks);

}  // namespace walker_figures
