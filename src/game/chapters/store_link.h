#pragma once

#include "engine/base/signal.h"
#include "game/core/constants/enums.h"

class Object;

/// What the hub tells the store. The store listens when it registers; until it does a shortfall goes unanswered.
namespace ChaptersStore {

/// A chapter that the player could not afford, in coins.
struct Shortfall {
    int price = 0;
    ChapterMode mode = ChapterMode::OTHER;
    bool isEntryPass = false;  ///< A one-time pass into the chapter, not its unlock.
};

/// The hub has built its screen, to which the store adds its offers: its "top_bar" and "footer" are there.
inline Signal<Object&> hubBuilt;

/// The player cannot afford to unlock a chapter: the store offers the coins.
inline Signal<const Shortfall&> cannotAfford;

}  // namespace ChaptersStore
