#pragma once

#include <functional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/object.h"
#include "game/core/lib/answer.h"

/// What the HUD asks of the investments and tells them. The property joins these when it registers; until it does no
/// investment window ever shows.
namespace LevelProperty {

/// The investment window shows.
inline const Answer<bool> investing{[] { return false; }};
/// The window that shares a property with friends shows.
inline const Answer<bool> sharing{[] { return false; }};

/// Add the property's buttons to the HUD's controls as the HUD is built, in the HUD's units.
inline std::vector<std::function<void(Object& controls)>> hudButtons;

/// The player asked for a property: its marker goes to one at random.
inline Signal<> investmentMarkerWanted;
/// The back key closes the investment window.
inline Signal<> investmentClosed;
/// The back key closes the choice of whom to tell in the share window; its notice waits for its own button.
inline Signal<> shareClosed;

}  // namespace LevelProperty
