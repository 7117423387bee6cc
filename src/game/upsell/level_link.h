#pragma once

#include <string>

#include "game/core/lib/answer.h"

/// What the offer panels ask of the level they follow and of the level-end screen that hosts them. The level joins
/// these when it registers; until it does the panels know no level and lead nowhere.
namespace UpsellLevel {

/// The numbers of the level just played and of the one after it (0 after a chapter's last), readable after the level
/// has gone.
inline const Answer<int> thisLevelNumber{[] { return 0; }};
inline const Answer<int> nextLevelNumber{[] { return 0; }};
/// Starts that level of the current chapter.
inline const Answer<void, int> loadLevel{[](int) {}};
inline const Answer<void> restartFreeDrive{[] {}};
/// Starts free drive afresh, as from the hub: no entry pass, no promotion.
inline const Answer<void> startFreeDrive{[] {}};
/// Starts the next challenge event of free drive, through the level-end screen, naming the button that led there.
inline const Answer<void, std::string> nextChallenge{[](std::string) {}};

// The level-end screen's highlight, which walks a new player to the offer.
inline const Answer<void> highlightRightUpsell{[] {}};
inline const Answer<void, int> enableItemInBottomPanel{[](int) {}};
inline const Answer<bool> isHighlightApplied{[] { return false; }};
inline const Answer<void> resetHighlights{[] {}};

}  // namespace UpsellLevel
