// The result of a won level: stars, coins, keys and blueprints, the best stars and the next level unlocked.

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/analytics/date_master.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/chapters/hub/chapter_unlock_rule.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/score_manager.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/rewards_link.h"
#include "game/level/session/game_manager.h"
#include "game/promotion/game_services_helper.h"
#include "game/promotion/rate_us.h"

using namespace VNLGameConstants;

namespace {

// Achievements of the game services, by the number of the level won.
constexpr std::pair<int, const char*> kAchievements[] = {{5, VNLGameConstants::ACH_Pro_Driver},
                                                         {26, VNLGameConstants::ACH_City_Driver},
                                                         {50, VNLGameConstants::ACH_License_Holder}};

/// The name part of a level's stars and unlock keys in the chapter being played: "Mission_1_" and so on. Empty for
/// the seasons that keep no progress of their own.
std::string ProgressPrefix() {
    switch (curMode) {
        case ChapterMode::NIGHT: return "Night_1_";
        case ChapterMode::CHALLENGES: return "Mission_1_";
        case ChapterMode::SEASONS:
            // The other seasons give an empty string, and the callers test for it: Win stores no
            // stars and UnlockNextLevel writes no unlock key when the prefix is empty.
            return curSeason == SeasonsMode::FOG ? "Fog_1_" : curSeason == SeasonsMode::SNOW ? "Snow_1_" : "";
        default: return "Level_1_";
    }
}

/// The reward tables of a chapter mode.
std::string TablePrefix(ChapterMode mode) {
    // The seasons have no tables here, so they fall to the default and a level won there is paid
    // from the city driving tables at its own number.
    switch (mode) {
        case ChapterMode::NIGHT: return "night_";
        case ChapterMode::CHALLENGES: return "mission_";
        default: return "city_driving_";
    }
}

// The size is taken as signed, so that a negative index compares correctly. An empty table throws
// even for index 0. PayCoins and GiveKeysAndBlueprintsAccordingToStar catch the exception, log it
// and let the win go on.
int Entry(const std::vector<int>& table, int index) {
    if (index < 0 || index >= std::ssize(table)) throw std::out_of_range("no entry for this level");
    return table[index];
}

float Entry(const std::vector<float>& table, int index) {
    if (index < 0 || index >= std::ssize(table)) throw std::out_of_range("no entry for this level");
    return table[index];
}

/// Counts the win of an install day, and asks for a review on the first days.
void CountRateUsDay() {
    const int day = DateMaster::DayNumber();
    if (day < 1 || day > 3) return;
    // The stored count is read before this win is added, so the number tested below includes it.
    // It goes on growing after the prompt has been shown.
    const int wins = GetRateUs_StarCountForDay(day) + 1;
    SetRateUs_StarCountForDay(day, wins);
    // On day 1 the first two wins are only counted and the third asks. On days 2 and 3 the first
    // win is enough. As the test is "at least", later wins of the day ask again until the day is
    // marked as shown.
    const int needed = day == 1 ? 3 : 1;
    if (wins >= needed && !GetRateUs_PopUpShownStatusForDay(day)) {
        if (InAppReview::Instance) InAppReview::Instance->FetchRateUsData();
    }
}

}  // namespace

int GameManager::StarCalculatorBasedOnRulesFollowedPercent() const {
    // A level without rules earns a fixed 2 stars, which also keeps the division below away from
    // zero.
    if (totalNoOfRules < 1) return 2;
    // One rule can be broken repeatedly, so the count may exceed the number of rules. With 4 rules
    // and 6 breaches the result is 0 followed, not -2.
    const int followed = std::max(0, totalNoOfRules - noOfRulesNotFollowed);
    const float percent = static_cast<float>(followed) / static_cast<float>(totalNoOfRules) * 100;
    LogInfo(Format("Total RULES : {0}", totalNoOfRules));
    LogInfo(Format("RULES Not Followed: {0}", noOfRulesNotFollowed.Get()));
    LogInfo(Format("PLAYER RULES FOLLOWED : {0}", followed));
    LogInfo(Format("Total rules {0} No of rules followed {1}", totalNoOfRules, followed));
    LogInfo(Format("Rules followed {0}%", percent));
    // The higher threshold is tested first, since a percentage that reaches it normally reaches
    // the lower one too. Below both the result is still 1, so a win is never worth 0 stars.
    if (percent >= static_cast<float>(percent3_Star.Get())) return 3;
    if (percent >= static_cast<float>(percent2_Star.Get())) return 2;
    return 1;
}

void GameManager::Win() {
    gameOver = true;
    const auto display = UIManager::ui();
    if (display && display->map) display->map->SetActive(false);
    for (const auto& [level, achievement] : kAchievements) {
        if (thisLevelNumber == level) GameServicesHelper::UnlockAchievements(achievement);
    }

    Level_win_lose = true;
    // Read as 0 while none is stored, not as the stored value's own default of 2, so that the first win of a chapter
    // stores its next level for the readers that take another default.
    const Stored<int>& lastUnlocked = isMissionMode ? LastUnlockedLevelMission : LastUnlockedLevel;
    // The mark is only ever raised. With 8 stored, replaying a level whose next one is 4 leaves it
    // at 8.
    if (prefs::GetInt(lastUnlocked.Key(), 0) < nextLevelNumber) lastUnlocked = nextLevelNumber;
    prefs::Save();

    // During the grace lessons the player gets 3 stars whatever rules were broken, and the
    // percentage is not worked out.
    const bool graceStars = IsLessonUpTo(Grace_plays_star);
    const int stars = graceStars ? 3 : StarCalculatorBasedOnRulesFollowedPercent();
    currentStarCount = stars;
    CountRateUsDay();

    // These copies outlive the level for whoever shows its result. They must be taken before
    // noOfRulesNotFollowed is set back to 0 further down.
    noOfRulesNotFollowedInLastLevel = noOfRulesNotFollowed;
    noOfRulesTotalInLastLevel = totalNoOfRules;
    carHealthInLastLevel = currentDamage;
    carMaxHealthInLastLevel = maxDamage;
    // Every win adds its stars here, replays included, so this is a running sum and not the sum of
    // the best results.
    totalStarCount += stars;
    LogInfo(Format("totalStarCount {0}", totalStarCount.Get()));

    const std::string progress = ProgressPrefix();
    // Where the chapter keeps no progress, the key of the plain lesson stands in. It is then used
    // for reading and logging only, because the write below also asks for a prefix.
    const std::string starsKey =
        KEY_LEVELSTARS + (progress.empty() ? "Level_1_" : progress) + std::to_string(thisLevelNumber);
    const int oldStars = prefs::GetInt(starsKey, 0);
    LogInfo(Format("oldStarCount: {0}", oldStars));
    LogInfo(Format("currentStarCount {0}", stars));

    const int starCoins = PayCoins(stars);
    // A worse replay keeps the better stored result: 2 stars after an earlier 3 changes nothing.
    // UnlockNextLevel saves the prefs afterwards.
    if (stars >= oldStars && !progress.empty()) prefs::SetInt(starsKey, stars);
    // This holds the coins for the stars alone. The part added by the bonus is in
    // bonusCoinsEarned, set by PayCoins.
    totalCoinsEarnedInThisLevel = starCoins;
    GiveKeysAndBlueprintsAccordingToStar(stars, static_cast<int>(curMode), thisLevelNumber);
    if (display) display->bGameWon = true;
    UnlockNextLevel();

    if (display) {
        display->HideNotificationPanel();
        display->HideOnScreenUI();
    }
    noOfRulesNotFollowed = 0;
    // A failure while reporting chapters is logged and swallowed, so that the player still reaches
    // the result screen.
    try {
        VNLFirebaseEventsManager::UnlockChaptersByLevelIfPossible("levels");
    } catch (const std::exception& error) {
        LogError(std::string("Hey Programmer, Error UnlockChaptersByStarIfPossible have error : ") + error.what());
    }
    LevelRewards::levelsCompleted(1);

    currentGameState = AllGameStates::OTHER;
    Level_win_lose = true;
    // Where the instructor gets out at the finish, the end of that shows the result.
    if (!InstructorGetsOut()) scenes::Load("InterimScreen");
}

int GameManager::PayCoins(int stars) {
    const std::string prefix = TablePrefix(curMode);
    // Levels count from 1 and the tables from 0, so level 1 reads entry 0.
    const int index = thisLevelNumber - 1;
    int starCoins = 0;
    try {
        if (stars >= 1)
            starCoins = Entry(prefs::GetIntArray(prefix + "star_" + std::to_string(std::min(stars, 3))), index);
        // The bonus is a factor on the star coins, not an amount to add: the product, rounded to a
        // multiple of five, is the whole payment.
        const float bonus = Entry(prefs::GetFloatArray(prefix + "bonus"), index);
        // Single precision, ties to even: bonus 1.5 on 25 coins is 7.5 fives, paid as 8 fives.
        totalCoinEarned = RoundToInt(bonus * static_cast<float>(starCoins) / 5.f) * 5;
    } catch (const std::exception& error) {
        LogError(std::string("GameManager star count error : ") + error.what());
    }
    // The difference includes the effect of rounding. A factor of 1.5 on 25 coins pays 40, of
    // which 15 are bonus; a factor of 1 on 12 coins pays 10 and leaves -2.
    bonusCoinsEarned = totalCoinEarned - starCoins;
    LogInfo(Format("bonusCoinsEarned {0}", bonusCoinsEarned));
    LogInfo(Format("rewardedCoinsEarned {0}", starCoins));

    // The amount paid already contains the bonus, so bonusCoinsEarned must not be added to the
    // balance again.
    ScoreManager::UpdateCoinBalance(totalCoinEarned, ConsumableChangeType::EarnedLevel);
    TotalCreditsEarned += totalCoinEarned;
    ScoreManager::CountEarned(ScoreManager::GameItem::Coin, totalCoinEarned);
    return starCoins;
}

void GameManager::UnlockNextLevel() const {
    const std::string next = std::to_string(nextLevelNumber);
    // What counts is whether the key exists, not the value stored under it.
    const auto unlocked = [&](const char* chapter) {
        return prefs::Has(KEY_ISLEVELUNLOCKED + std::string(chapter) + next);
    };
    // This has to come before the key is written below. Afterwards the next level would be found
    // as unlocked and its label would not be recorded.
    if (curMode == ChapterMode::NIGHT && !unlocked("Night_1_")) {
        lastUnlockedLevelGA = "NIGHT : Level " + next;
    } else if (curMode == ChapterMode::CHALLENGES && !unlocked("Mission_1_")) {
        lastUnlockedLevelGA = "CHALLENGES : Level " + next;
    } else if (!unlocked("Level_1_")) {
        lastUnlockedLevelGA = "SCOLVAR : Level " + next;
    }

    const std::string progress = ProgressPrefix();
    if (!progress.empty()) prefs::SetInt(KEY_ISLEVELUNLOCKED + progress + next, 1);
    LogInfo(Format("coin Balance: {0}", ScoreManager::GetCoinBalance()));
    LogInfo(Format("game win {0}", prefs::GetInt(KEY_ISLEVELUNLOCKED + std::string("Level_1_") + next, 0)));
    // This also saves the stars that Win set just before the call.
    prefs::Save();
}

void GameManager::GiveKeysAndBlueprintsAccordingToStar(int star, int chapterMode, int level) {
    // 0 stars match none of the columns 1 to 3, so nothing is earned, though the totals are still
    // added up.
    star = std::clamp(star, 0, 3);
    // Cleared ahead of the early returns, so that a chapter without keys and blueprints does not
    // show those of the level before.
    BluePrintsEarnedInThisLevel = 0;
    KeysEarnedInThisLevel = 0;
    const auto mode = static_cast<ChapterMode>(chapterMode);
    if (mode != ChapterMode::SCOLVAR && mode != ChapterMode::CHALLENGES && mode != ChapterMode::NIGHT) return;

    const std::string prefix = TablePrefix(mode);
    const auto table = [&](const char* kind, int column) {
        return prefs::GetIntArray(prefix + kind + std::to_string(column));
    };
    const int index = std::max(0, level - 1);
    // The first columns tell whether the level has rewards at all. A shorter second or third
    // column gets past this test, makes Entry throw and ends in the catch below.
    if (index >= std::ssize(table("key_", 1)) || index >= std::ssize(table("blueprint_", 1))) return;

    TotalKeysInThisLevel = 0;
    TotalBluePrintsInThisLevel = 0;
    try {
        // All three columns are read although one is paid, because the totals are their sum. With
        // 1, 2 and 3 keys in the columns, 2 stars earn 2 keys out of a total of 6.
        for (int column = 1; column <= 3; ++column) {
            const int keys = Entry(table("key_", column), index);
            const int blueprints = Entry(table("blueprint_", column), index);
            if (column == star) {
                KeysEarnedInThisLevel = keys;
                BluePrintsEarnedInThisLevel = blueprints;
            }
            TotalKeysInThisLevel += keys;
            TotalBluePrintsInThisLevel += blueprints;
        }
        // The balances change only after the whole loop has succeeded, so a missing entry in a
        // column pays out neither keys nor blueprints.
        if (KeysEarnedInThisLevel > 0) {
            ScoreManager::UpdateKeysBalance(KeysEarnedInThisLevel, ConsumableChangeType::EarnedLevel);
            ScoreManager::CountEarned(ScoreManager::GameItem::Key, KeysEarnedInThisLevel);
        }
        if (BluePrintsEarnedInThisLevel > 0) {
            ScoreManager::UpdateBluePrintBalance(BluePrintsEarnedInThisLevel, ConsumableChangeType::EarnedLevel);
            ScoreManager::CountEarned(ScoreManager::GameItem::Blueprint, BluePrintsEarnedInThisLevel);
        }
    } catch (const std::exception& error) {
        LogError(std::string("blueprint and keys are not won: ") + error.what());
    }
}
