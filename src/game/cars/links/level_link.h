#pragma once

#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "game/core/constants/enums.h"
#include "game/core/lib/answer.h"

/// What the garage and its popups ask of the chapters and the level, and where they send the player on. The chapters
/// and the level join these when they register; until they do no level has been played and none starts.
namespace CarsLevels {

/// The level played last, as its controller left it.
struct LevelLeft {
    int thisLevelNumber = 0;  ///< From 1, within its chapter.
    int nextLevelNumber = 0;  ///< 0 after the last.
};

/// The level played last, while its controller can still be read; none without one.
inline const Answer<std::optional<LevelLeft>> levelLeft{[] { return std::optional<LevelLeft>(); }};
/// Whether a level may start with the connection as it is; a refusal is reported.
inline const Answer<bool, int> passesOfflineGrace{[](int) { return true; }};

/// Starts free drive; `isEntryPass` when the player comes in with the entry pass.
inline Signal<bool> startFreeDrive;
/// Loads that level of the current chapter by its number.
inline Signal<int> loadLevelNumber;
/// Loads a level of the current chapter by its name.
inline Signal<const std::string&> loadLevelNamed;
/// The first level ever tapped was of the chapter of that analytics word.
inline Signal<const std::string&> firstTap;
/// The level end's home button was pressed from a popup over it.
inline Signal<> levelEndHome;

}  // namespace CarsLevels
