#pragma once

#include <string>

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"
#include "game/core/constants/enums.h"

/// How far the player has come: chapters, play counters and stars.
namespace VNLGameConstants {

inline constexpr int noOfLevelsInScolvar = 100;
inline constexpr int noOfLevelsInNighDriving = 100;
inline constexpr int noOfLevelsInChallenges = 150;

// A level's key is one of these prefixes and its name, as in "levelstars_Level_1_7".
inline constexpr char KEY_ISLEVELUNLOCKED[] = "islevelunlocked_";
inline constexpr char KEY_LEVELSCORE[] = "levelscore_";
inline constexpr char KEY_LEVELSTARS[] = "levelstars_";
inline constexpr char KEY_LEVELBLUEPRINTCOLLECT[] = "bp_collect_";
inline constexpr char KEY_LEVELKEYCOLLECT[] = "key_collect_";
inline constexpr char KEY_FTUE_INTRO_OVER_LEVEL_1[] = "levelstars_Level_1_1";

/// Unlocked for good, or opened for everyone by a remote event. Writing sets only the player's own flag.
extern const Computed<bool> ChallengesUnlocked;
extern const Computed<bool> FreeDriveUnlocked;
inline constexpr Stored<bool> IsChallengesUnlocked{"IsChallengesUnlocked",
                                                   false};  ///< The player's own flag behind `ChallengesUnlocked`.
/// Written "keySet" at the first entry into free drive once it is unlocked; the hub reports that entry apart.
inline constexpr Stored<std::string> FreeDriveEnteredUnlocked{"openworld_unlocked_bylevels"};
inline constexpr Stored<bool> NightUnlocked{"IsNightUnlocked", false};
inline constexpr Stored<bool> ChallengesPlayedOnUnlockEvent{"ChallengesPlayedOnUnlockEvent", false};
inline constexpr Stored<std::string> LastUnlockedChapter{"LastUnlockedChapter", "scolvar"};

// Completed levels that unlock a chapter. The chapter OTHER counts lessons, challenges and night drives together.
inline constexpr Stored<int> UnlockChallenge_LevelCount{"UnlockChallenge_LevelCount", 25};
inline constexpr Stored<int> UnlockFD_LevelCount{"UnlockFD_LevelCount", 70};
extern const Computed<ChapterMode> UnlockChallenge_LevelChapterName;
extern const Computed<ChapterMode> UnlockFD_LevelChapterName;
/// Both halves of a threshold as one text, such as "SCOLVAR,25". Free drive also takes a bare count.
extern const Computed<std::string> UnlockChallengeByLevelCompleteWithChapterDataString;
extern const Computed<std::string> UnlockFreeDriveByLevelCompleteWithChapterDataString;
/// Chapters open by completed levels, coins or videos; stars open none.
inline void UnlockChapterIfPossibleFromStar() {}

// Videos still to watch. Each follows its remotely tuned total until it is first written.
extern const Computed<int> chapterUnlockChallengesByAdsCountCurrent;
extern const Computed<int> chapterUnlockFreeDriveByAdsCountCurrent;
extern const Computed<int> unlockNoAdsByVideoAdsCountCurrent;

inline constexpr Stored<std::string> lastPlayedLevel{"lastPlayedLevel",
                                                     "1"};  ///< A level number as text, or "free_drive".
/// `lastPlayedLevel` as a number; 1 when it is none.
int lastPlayedLevelInt();
/// The chapter played last: its stored name, which reads as `_lastPlayedChapter` while none is stored.
extern const Computed<std::string> LastPlayedChapterName;
/// Reading it also refreshes `_lastPlayedChapter`; writing keeps the two in step.
extern const Computed<ChapterMode> LastPlayedChapter;
inline ChapterMode _lastPlayedChapter = ChapterMode::SCOLVAR;
inline constexpr Stored<std::string> lastPlayedScene{"lastPlayedScene"};
inline constexpr Stored<int> LastUnlockedLevel{"LastUnlockedLevel", 2};
inline constexpr Stored<int> LastUnlockedLevelMission{"LastUnlockedLevelMission", 2};

inline constexpr Stored<int> SessionCounter{"SessionCounter", 0};
inline constexpr Stored<int> GamePlayCounter{"GamePlayCounter", 0};
inline constexpr Stored<int> GamePlayWinCounter{"GamePlayWinCounter", 0};
inline constexpr Stored<int> SkipLevelCount{"SkipLevelCount", 0};
inline constexpr Stored<int> OpenWorldSessionCounter{"Ow_SessionCounter", 0};
inline constexpr Stored<int> OpenWorldLastSessionCounter{"Ow_lastCounter", 0};
inline constexpr Stored<int> OpenWorldEventsCompleted{"OpenWorldEventsCompleted", 0};
inline constexpr Stored<int> ConsecutiveDay{"ConsecutiveDay", 0};
inline constexpr Stored<int> TotalCreditsEarned{"TotalCreditsEarned", 0};
inline constexpr Stored<int> totalStarCount{"totalStarCount", 0};

inline constexpr Stored<int> totalXPCount{"totalXPCount", 0};
inline constexpr Stored<int> previousXPInterimInt{"previousXPInterimInt", 0};
inline constexpr Stored<float> xpLevel{"xpLevel", 0};
inline constexpr Stored<float> previousXP{"previousXP", 0};
inline constexpr Stored<float> previousXPFloat{"previousXPFloat", 0};

}  // namespace VNLGameConstants
