#pragma once

#include <string>

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"
#include "game/core/constants/enums.h"

/// One of the two chapters that start locked, and the stored values of its three ways to unlock.
struct LockedChapter {
    ChapterMode mode;
    const char* word;  ///< In analytics.
    const Computed<bool>& unlocked;
    const Stored<int>& forceUnlock;
    const Stored<int>& levelsNeeded;
    const Stored<int>& price;
    const Stored<int>& videosNeeded;
    const Computed<int>& videosLeft;

    /// FREE gives free drive, anything else the challenges.
    static const LockedChapter& Of(ChapterMode mode);

    void Unlock() const;
    /// "special_events" while a remote event opens the chapter for everyone; else empty.
    std::string EventType() const;
};

namespace VNLFirebaseEventsManager {

/// Unlocks the challenges and free drive if enough levels are completed, and reports that with `source`.
void UnlockChaptersByLevelIfPossible(const std::string& source);

}  // namespace VNLFirebaseEventsManager
