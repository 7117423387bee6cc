#pragma once

#include "game/theme/theme.h"

/// Pieces of layout that the level-won and level-end screens share.
namespace screen_parts {

/// A canvas that popups can open on.
ui::Node Screen(Object& root, const std::string& name);
/// The coin balance in the top right corner; converts to its text. The top middle stays free for the banner.
ui::Node Wallet(ui::Node screen);
/// A row in the top left corner, for icon buttons.
ui::Node Toolbar(ui::Node screen);
/// An icon button that is there only if the scene it opens is.
ui::Node SceneButton(ui::Node parent, const char* scene, const std::string& name, const std::string& icon,
                     Action action);
/// The hidden popup that asks for a connection.
ui::Node NoInternetPopup(ui::Node screen);
/// A hidden, dark overlay for the highlighters.
ui::Node Fader(ui::Node parent, const std::string& name);
/// The portrait of the player's instructor.
std::string Instructor(bool isHappy);

}  // namespace screen_parts
