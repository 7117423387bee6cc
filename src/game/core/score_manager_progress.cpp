/*
 * Answers questions about levels and chapters from saved preferences. ProgressName builds the part
 * of the key that unlock flags, stars and scores share, so a change to its format would lose touch
 * with progress already saved. The chapter totals are built on those lookups, and nothing here
 * writes progress.
 */
#include "engine/base/strings.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/level_session.h"
#include "game/core/score_manager.h"

using namespace VNLGameConstants;

namespace {

const char* ChapterWord(ChapterMode mode) {
    switch (mode) {
        case ChapterMode::CHALLENGES: return "Mission";
        case ChapterMode::NIGHT: return "Night";
        // The season is read at the time of the call, so the same level number names different
        // saved progress in fog and in snow.
        case ChapterMode::SEASONS: return curSeason == SeasonsMode::FOG ? "Fog" : "Snow";
        default: return "Level";
    }
}

int CompletedIn(ChapterMode mode) {
    int completed = 0;
    // Only the unbroken run of unlocked levels is searched. With levels 1 to 4 unlocked and stars
    // 3, 0, 2, 0 the result is 2.
    for (int level = ScoreManager::GetLastUnlockLevelForChapter(mode); level >= 1; --level) {
        if (ScoreManager::GetStarsFor(mode, level) > 0) ++completed;
    }
    return completed;
}

}  // namespace

std::string ScoreManager::ProgressName(ChapterMode mode, int level) {
    return Format("{0}_1_{1}", ChapterWord(mode), level);
}

int ScoreManager::LevelCount(ChapterMode mode) {
    switch (mode) {
        case ChapterMode::SCOLVAR: return noOfLevelsInScolvar;
        case ChapterMode::CHALLENGES: return noOfLevelsInChallenges;
        case ChapterMode::NIGHT: return noOfLevelsInNighDriving;
        default: return 0;
    }
}

bool ScoreManager::IsLevelUnlocked(int level) {
    return IsLevelUnlocked(curMode, level);
}

bool ScoreManager::IsLevelUnlocked(ChapterMode mode, int level) {
    return level == 1 || mode == ChapterMode::SEASONS ||
           prefs::GetBool(KEY_ISLEVELUNLOCKED + ProgressName(mode, level));
}

int ScoreManager::GetStarsFor(int level) {
    return GetStarsFor(curMode, level);
}

int ScoreManager::GetStarsFor(ChapterMode mode, int level) {
    return prefs::GetInt(KEY_LEVELSTARS + ProgressName(mode, level));
}

float ScoreManager::GetScoreFor(int level) {
    return prefs::GetFloat(KEY_LEVELSCORE + ProgressName(curMode, level));
}

int ScoreManager::NextLogicalLevel(int) {
    return LevelSession::nextLevelNumber();
}

bool ScoreManager::isNextLevelUnlocked(int) {
    const int next = NextLogicalLevel();
    // The check for 0 is needed because IsLevelUnlocked answers true for any number in SEASONS.
    return next > 0 && IsLevelUnlocked(next);
}

int ScoreManager::GetCompletedLevelForChapter(ChapterMode mode) {
    if (LevelCount(mode) > 0) return CompletedIn(mode);
    return CompletedIn(ChapterMode::SCOLVAR) + CompletedIn(ChapterMode::CHALLENGES) + CompletedIn(ChapterMode::NIGHT);
}

int ScoreManager::GetLastUnlockLevelForChapter(ChapterMode mode) {
    // The count stops at the first locked level: with 1, 2 and 4 unlocked the answer is 2. It is
    // at least 1, even for a mode without levels.
    int last = 1;
    while (last < LevelCount(mode) && IsLevelUnlocked(mode, last + 1)) ++last;
    return last;
}

bool ScoreManager::IsChapterUnlocked(ChapterMode mode) {
    switch (mode) {
        case ChapterMode::SCOLVAR: return true;
        case ChapterMode::CHALLENGES: return ChallengesUnlocked;
        case ChapterMode::NIGHT: return NightUnlocked;
        case ChapterMode::FREE: return FreeDriveUnlocked;
        default: return false;
    }
}

bool ScoreManager::IsChapterCompleted(ChapterMode mode) {
    // FREE has a level count of 0, so it counts as completed once unlocked; SEASONS is never
    // unlocked here and so never completed.
    return IsChapterUnlocked(mode) && GetCompletedLevelForChapter(mode) >= LevelCount(mode);
}

bool ScoreManager::IsThisChapterUnlockableWithCurrentCompletedLevelCount(ChapterMode mode) {
    switch (mode) {
        case ChapterMode::FREE: return GetCompletedLevelForChapter(UnlockFD_LevelChapterName) >= UnlockFD_LevelCount;
        case ChapterMode::CHALLENGES:
            return GetCompletedLevelForChapter(UnlockChallenge_LevelChapterName) >= UnlockChallenge_LevelCount;
        default: return false;
    }
}
