/*
 * Holds the description of each lockable chapter and the unlock that comes from completed levels.
 * LockedChapter::Of hands out one of two static records whose fields refer to values kept
 * elsewhere, so a record held for long still reads the current ones.
 * UnlockChaptersByLevelIfPossible goes through both records, unlocks those with enough levels
 * completed and reports each.
 */
#include "game/chapters/hub/chapter_unlock_rule.h"

#include "game/analytics/analytics.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"

using namespace VNLGameConstants;

const LockedChapter& LockedChapter::Of(ChapterMode mode) {
    // The fields are filled by position, so their order must follow the struct. Two neighbouring
    // Stored<int> arguments swapped would still compile.
    static constexpr LockedChapter kChallenges{ChapterMode::CHALLENGES,
                                               "challenges",
                                               ChallengesUnlocked,
                                               ChallengesForceUnlock,
                                               UnlockChallenge_LevelCount,
                                               UnlockChallenges_Coins,
                                               chapterUnlockChallengesByAdsCount,
                                               chapterUnlockChallengesByAdsCountCurrent};
    static constexpr LockedChapter kFreeDrive{ChapterMode::FREE,
                                              "free_drive",
                                              FreeDriveUnlocked,
                                              OpenWorldForceUnlock,
                                              UnlockFD_LevelCount,
                                              UnlockFreeDrive_Coins,
                                              chapterUnlockFreeDriveByAdsCount,
                                              chapterUnlockFreeDriveByAdsCountCurrent};
    return mode == ChapterMode::FREE ? kFreeDrive : kChallenges;
}

// Can be const because it assigns through a reference and to a global, not to the record itself.
// It opens no popup and sends no report; the callers do that.
void LockedChapter::Unlock() const {
    unlocked = true;
    LastUnlockedChapter = word;
}

std::string LockedChapter::EventType() const {
    return forceUnlock == OnStatus ? "special_events" : "";
}

void VNLFirebaseEventsManager::UnlockChaptersByLevelIfPossible(const std::string& source) {
    // The challenges come first, so when one call unlocks both, LastUnlockedChapter ends up as
    // "free_drive".
    for (ChapterMode mode : {ChapterMode::CHALLENGES, ChapterMode::FREE}) {
        const LockedChapter& chapter = LockedChapter::Of(mode);
        // Skipping an unlocked chapter keeps a later call from reporting its unlock again.
        if (chapter.unlocked || !ScoreManager::IsThisChapterUnlockableWithCurrentCompletedLevelCount(mode)) continue;
        chapter.Unlock();
        AnalyticsEvent("chapter_unlock")
            .Mode()
            .Level()
            .Add("chapter_unlocked", chapter.word)
            .Add("source", source)
            .Add("type", "level")
            .Add("level_complete", chapter.levelsNeeded)
            .Send();
        UnlockItemFirebaseEvent({.item_type = "chapter",
                                 .source = source,
                                 .item_name = chapter.word,
                                 .type = "level",
                                 .count = std::to_string(chapter.levelsNeeded)});
    }
    MissionSystem::MissionEventTracker::ChapterUnlock(curMode);
}
