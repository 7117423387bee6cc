#pragma once

#include "game/core/lib/answer.h"

/// What the level controller tells the menus and the wallet. It joins these answers when it is made; before that there
/// is no level.
namespace LevelSession {

/// A level controller exists.
inline const Answer<bool> controllerExists{[] { return false; }};
/// The number of the level after the one being played, 0 without one.
inline const Answer<int> nextLevelNumber{[] { return 0; }};

}  // namespace LevelSession
