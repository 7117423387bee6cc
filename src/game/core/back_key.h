#pragma once

/// What one press of the back key does on the menu side of the game: an ordered chain of rows, each a condition and its
/// action. A waiting purchase question comes first, then the popup manager's row; the screens join the others when
/// their folders register. A press is
/// offered to the rows in their order, and the first whose condition holds takes it.
namespace BackKeyChain {

/// The rows, in the order they are asked; the popup manager's comes after the first.
enum class Row {
    Purchase,       ///< a purchase waits for the player's answer
    Achievements,   ///< the achievements screen is loaded; it stands over every screen that opens it
    Deals,          ///< an active deals screen, or a car of its packs shown on its own
    MissionPopups,  ///< one of the mission screens' popups shows
    Settings,       ///< the settings are open
    Store,          ///< the store overlay is loaded
    ChapterSelect,  ///< the hub is the active scene
    LevelSelect,    ///< a level select is the active scene
    GameOver,       ///< the level-end screen is the active scene
    Garage,         ///< the garage is the active scene
    InterimScreen,  ///< the level-won screen is the active scene
    Count
};

/// Answers whether its row's condition holds, having then done the row's action.
using Handler = bool (*)();

/// Puts `handler` in `row`; a later join of the same row takes its place.
void Join(Row row, Handler handler);
/// Offers one press to the rows in order. False when no row took it.
bool Route();

}  // namespace BackKeyChain
