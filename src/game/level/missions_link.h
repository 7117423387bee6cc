#pragma once

#include "engine/base/signal.h"

/// What the level end tells the missions. The missions listen when they register; until then nobody does.
namespace LevelMissions {

/// The level end of a lesson past the first ones opens: the mission screen may show over it.
inline Signal<> gameOverShown;

}  // namespace LevelMissions
