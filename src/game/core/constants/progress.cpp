/*
 * Works out which chapters are open and what is still needed to open them, by laying computed
 * handles over stored flags, names and counts. A threshold arrives as one "chapter,count" text, is
 * split and checked by `SetThreshold`, and lands in two keys from which the getter rebuilds the
 * text. Countdowns start from the totals in the economy settings. The last played chapter lives
 * both in memory and in the store, and reading it brings the memory into line with the store.
 */
#include "game/core/constants/progress.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/switches.h"

namespace VNLGameConstants {
namespace {

constexpr Stored<bool> kFreeDriveUnlocked{"IsFreeDriveUnlocked", false};
constexpr Stored<std::string> kChallengeChapter{"UnlockChallenge_LevelChapterName", "SCOLVAR"};
constexpr Stored<std::string> kFreeDriveChapter{"UnlockFD_LevelChapterName", "OTHER"};
constexpr Stored<std::string> kLastPlayedChapter{"LastPlayedChapter"};

constexpr Stored<int> kChallengeVideosLeft{"chapterUnlockChallengesByAdsCountCurrent"};
constexpr Stored<int> kFreeDriveVideosLeft{"chapterUnlockFreeDriveByAdsCountCurrent"};
constexpr Stored<int> kNoAdsVideosLeft{"unlockNoAdsByVideoAdsCountCurrent"};

// While no countdown is stored the total is read, by default 10 for challenges. After the first
// write the stored count stands on its own, and a changed total no longer affects it.
template <const Stored<int>& left, const Stored<int>& total>
constexpr Computed<int> kCountdown{[] { return prefs::GetInt(left.Key(), total); },
                                   [](const int& count) { left = count; }};

// The stored name is upper-cased before matching, so "night" reads as NIGHT; a name that matches
// nothing gives `unknown`.
template <const Stored<std::string>& name, ChapterMode unknown>
constexpr Computed<ChapterMode> kChapterByName{
    [] { return ParseEnum<ChapterMode>(ToUpper(name.Get())).value_or(unknown); },
    [](const ChapterMode& mode) { name = EnumName(mode); }};

// Only the first flag is set by unlocking. The switches are read each time, so challenges opened
// by a switch alone close again when it goes off, and the event route needs its switch and a play
// during the event.
bool AreChallengesOpen() {
    if (IsChallengesUnlocked || ChallengesForceUnlock == OnStatus) return true;
    return UnlockChallengesAfterUnlockEvent == OnStatus && ChallengesPlayedOnUnlockEvent;
}

/// A chapter by its name or its number; any other word is the lessons, and a number that names no chapter is none.
std::optional<ChapterMode> ParseChapter(const std::string& text) {
    if (const std::optional<int> number = ParseInt(text)) {
        // The number is looked up among the real values instead of being cast, so an out-of-range
        // number cannot become a mode.
        for (ChapterMode mode : EnumValues<ChapterMode>()) {
            if (static_cast<int>(mode) == *number) return mode;
        }
        return std::nullopt;
    }
    return ParseEnum<ChapterMode>(Trim(text)).value_or(ChapterMode::SCOLVAR);
}

void SetThreshold(const std::string& text, const Computed<ChapterMode>& chapter, const Stored<int>& count,
                  std::string_view setting) {
    const std::vector<std::string> parts = Split(text, ',');
    // A text without exactly two parts is ignored without a log, and both stored values stay.
    if (parts.size() != 2) return;
    // The halves are taken independently: for "99,12" the chapter is logged and kept as it was,
    // while 12 is still stored.
    if (const std::optional<ChapterMode> parsed = ParseChapter(parts[0])) {
        chapter = *parsed;
    } else {
        LogError(Format("{0} error chapter name is : {1}", setting, parts[0]));
    }
    // A count that is no number keeps the one stored: read as 0, a mistyped remote value would open the chapter to
    // every player at the next check of the rule.
    if (const std::optional<int> parsed = ParseInt(Trim(parts[1]))) {
        count = *parsed;
    } else {
        LogError(Format("{0} error level count is : {1}", setting, parts[1]));
    }
}

std::string ThresholdText(ChapterMode chapter, int count) {
    return Format("{0},{1}", EnumName(chapter), count);
}

}  // namespace

// Writing false clears only the player's own flag; the value still reads true while a switch keeps
// challenges open.
constinit const Computed<bool> ChallengesUnlocked{AreChallengesOpen, [](const bool& on) { IsChallengesUnlocked = on; }};
constinit const Computed<bool> FreeDriveUnlocked{[] { return kFreeDriveUnlocked || OpenWorldForceUnlock == OnStatus; },
                                                 [](const bool& on) { kFreeDriveUnlocked = on; }};

// A missing key and an unknown name differ here: the first reads as the default SCOLVAR, the
// second as NIGHT.
constinit const Computed<ChapterMode> UnlockChallenge_LevelChapterName =
    kChapterByName<kChallengeChapter, ChapterMode::NIGHT>;
constinit const Computed<ChapterMode> UnlockFD_LevelChapterName = kChapterByName<kFreeDriveChapter, ChapterMode::OTHER>;

constinit const Computed<std::string> UnlockChallengeByLevelCompleteWithChapterDataString{
    [] { return ThresholdText(UnlockChallenge_LevelChapterName, UnlockChallenge_LevelCount); },
    [](const std::string& text) {
        SetThreshold(text, UnlockChallenge_LevelChapterName, UnlockChallenge_LevelCount,
                     "UnlockChallengeByLevelCompleteWithChapterDataString");
    }};
constinit const Computed<std::string> UnlockFreeDriveByLevelCompleteWithChapterDataString{
    [] { return ThresholdText(UnlockFD_LevelChapterName, UnlockFD_LevelCount); },
    [](const std::string& text) {
        // A count alone is accepted too: "12" becomes "OTHER,12", which also resets the chapter to
        // OTHER.
        SetThreshold(Contains(text, ",") ? text : "OTHER," + text, UnlockFD_LevelChapterName, UnlockFD_LevelCount,
                     "UnlockFreeDriveByLevelCompleteWithChapterDataString");
    }};

constinit const Computed<int> chapterUnlockChallengesByAdsCountCurrent =
    kCountdown<kChallengeVideosLeft, chapterUnlockChallengesByAdsCount>;
constinit const Computed<int> chapterUnlockFreeDriveByAdsCountCurrent =
    kCountdown<kFreeDriveVideosLeft, chapterUnlockFreeDriveByAdsCount>;
constinit const Computed<int> unlockNoAdsByVideoAdsCountCurrent =
    kCountdown<kNoAdsVideosLeft, unlockNoAdsByVideoAdsCount>;

// With nothing stored this gives the name of the chapter held in memory. A written name is stored
// unchecked; `LastPlayedChapter` does the check when it reads.
constinit const Computed<std::string> LastPlayedChapterName{
    [] { return prefs::GetString(kLastPlayedChapter.Key(), EnumName(_lastPlayedChapter)); },
    [](const std::string& name) { kLastPlayedChapter = name; }};
constinit const Computed<ChapterMode> LastPlayedChapter{
    [] {
        // The stored name is matched exactly, case and all; any other text keeps the chapter known so far.
        _lastPlayedChapter = ParseEnum<ChapterMode>(LastPlayedChapterName.Get()).value_or(_lastPlayedChapter);
        return _lastPlayedChapter;
    },
    [](const ChapterMode& mode) {
        _lastPlayedChapter = mode;
        // The store has to follow the memory, since the next read takes the stored name and would
        // otherwise bring the old chapter back.
        LastPlayedChapterName = EnumName(mode);
    }};

// Gives a level number for any level text: the two free drive variants are 2 and 3, "7" is 7, and
// both "0" and other words give 1.
int lastPlayedLevelInt() {
    const std::string level = lastPlayedLevel;
    if (level == "free_drive_dusk") return 2;
    if (level == "free_drive_night") return 3;
    const int number = ParseInt(level).value_or(0);
    return number == 0 ? 1 : number;
}

}  // namespace VNLGameConstants
