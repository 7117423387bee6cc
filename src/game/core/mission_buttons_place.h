#pragma once

#include "engine/scene/object.h"
#include "game/core/lib/answer.h"

/// Where a screen below the missions wants a mission button: the missions join this when they register, and until
/// they do a screen gets none.
namespace MissionButtonsPlace {

/// The screens a mission button may stand on; their names go into analytics as they are spelled.
enum class Screen { chapter_select_screen, level_select_screen, end_screen = 5, garage_screen = 7 };

/// Adds a mission button to `parent` (a row or a corner of the screen) and returns it, or null.
inline const Answer<Object*, Object&, Screen> add{[](Object&, Screen) -> Object* { return nullptr; }};
/// Adds the quest button, which hides itself, to the hub's row.
inline const Answer<Object*, Object&> addQuestButton{[](Object&) -> Object* { return nullptr; }};

}  // namespace MissionButtonsPlace
