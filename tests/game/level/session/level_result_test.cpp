/*
 * Wins levels with planted reward tables and rule counts, then checks the stars, the payout and
 * the stored progress. The tables go into prefs under a prefix for each chapter before the level
 * loads, while broken rules are set after the load, which resets them to 0. Win then turns the
 * rule count into stars, the stars select a column of the tables, and the results are read from
 * globals, balances and prefs.
 */
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/score_manager.h"
#include "level_test.h"

namespace {

using namespace VNLGameConstants;

/// Reward tables of ten levels in which level k pays `base` times k coins, and keys and blueprints by star.
void WriteTables(const std::string& prefix, float bonus, int base = 5) {
    // Index k - 1 holds level k. With a base of 5, level 7 pays 35, 70 or 105 coins for one, two
    // or three stars.
    std::vector<int> stars1, stars2, stars3;
    for (int k = 1; k <= 10; ++k) {
        stars1.push_back(base * k);
        stars2.push_back(2 * base * k);
        stars3.push_back(3 * base * k);
    }
    prefs::SetIntArray(prefix + "star_1", stars1);
    prefs::SetIntArray(prefix + "star_2", stars2);
    prefs::SetIntArray(prefix + "star_3", stars3);
    prefs::SetFloatArray(prefix + "bonus", std::vector<float>(10, bonus));
    // The column number is the star count. Three stars pay 3 keys and 30 blueprints in each of the
    // ten levels, so a wrong column shows up in the amount.
    for (int column = 1; column <= 3; ++column) {
        prefs::SetIntArray(prefix + "key_" + std::to_string(column), std::vector<int>(10, column));
        prefs::SetIntArray(prefix + "blueprint_" + std::to_string(column), std::vector<int>(10, 10 * column));
    }
}

// The rules field is the level's total and broken is how many were not followed, which may be more
// than the total.
struct StarCase {
    int level, rules, broken, stars;
};

// With 10 rules, 5 broken leave a share of one half and two stars, and 6 broken leave 0.4 and one
// star. A count of 14 pushes the share below zero and still gives one star. Nine broken give three
// stars in level 3 but one in level 4, so the gift ends there.
TEST_F(LevelTest, StarsComeFromTheShareOfRulesFollowed) {
    const StarCase cases[] = {
        {7, 10, 0, 3},  {7, 10, 5, 2},  {7, 10, 6, 1},
        {7, 10, 10, 1}, {7, 10, 14, 1}, {7, 0, 3, 2},  // No rules at all gives two stars.
        {3, 10, 9, 3},                                 // The first lessons always give three.
        {4, 10, 9, 1},
    };
    for (const StarCase& c : cases) {
        LoadLevel([&](GameManager& level) {
            level.thisLevelNumber = c.level;
            level.totalNoOfRules = c.rules;
        });
        noOfRulesNotFollowed = c.broken;
        Win();
        EXPECT_EQ(currentStarCount, c.stars) << "level " << c.level << ", " << c.broken << " of " << c.rules;
    }
}

// The base goes into the reward tables, and coins is the final payout after bonus and rounding.
struct CoinCase {
    int level, starCoinBase;
    float bonus;
    int stars, coins;
};

TEST_F(LevelTest, CoinsAreTheStarCoinsTimesTheBonusInWholeFives) {
    const CoinCase cases[] = {
        {5, 5, 1.5f, 1, 40},   // 25 coins: 7.5 fives, rounded to the even 8.
        {5, 3, 1.5f, 1, 20},   // 15 coins: 4.5 fives, rounded to the even 4.
        {4, 3, 1.0f, 1, 10},   // 12 coins: 2.4 fives.
        {6, 5, 1.2f, 3, 110},  // 90 coins: 21.6 fives.
    };
    for (const CoinCase& c : cases) {
        WriteTables("city_driving_", c.bonus, c.starCoinBase);
        LoadLevel([&](GameManager& level) { level.thisLevelNumber = c.level; });
        // Nine broken rules have to bring one star under the level's own rule total. The assertion
        // after the win ends the test if they do not, before any wrong coin sums are compared.
        noOfRulesNotFollowed = c.stars == 3 ? 0 : 9;
        const int before = ScoreManager::GetCoinBalance();
        Win();
        ASSERT_EQ(currentStarCount, c.stars);
        // The last case gives 5 * 6 * 3 = 90 star coins. Times 1.2 that is 108, or 21.6 fives,
        // which rounds to 22 fives and pays 110.
        const int starCoins = c.starCoinBase * c.level * c.stars;
        EXPECT_EQ(ScoreManager::GetCoinBalance() - before, c.coins) << starCoins << " star coins";
        EXPECT_EQ(Level().totalCoinEarned, c.coins);
        EXPECT_EQ(GameManager::totalCoinsEarnedInThisLevel, starCoins);
        // The bonus takes in the rounding too, so it can be negative: the third case pays 10 for
        // 12 star coins, a bonus of -2.
        EXPECT_EQ(bonusCoinsEarned, c.coins - starCoins);
    }
}

TEST_F(LevelTest, AWinPaysKeysAndBlueprintsStoresTheBestStarsAndUnlocksTheNextLevel) {
    WriteTables("city_driving_", 1);
    LoadLevel();
    Win();
    EXPECT_EQ(currentStarCount, 3);
    EXPECT_EQ(KeysEarnedInThisLevel, 3);
    EXPECT_EQ(BluePrintsEarnedInThisLevel, 30);
    EXPECT_EQ(TotalKeysInThisLevel, 6) << "the totals are the sum of the three columns";
    EXPECT_EQ(TotalBluePrintsInThisLevel, 60);
    EXPECT_EQ(prefs::GetInt("levelstars_Level_1_7"), 3);
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Level_1_8"), 1);
    EXPECT_EQ(LastUnlockedLevel.Get(), 8);
    EXPECT_EQ(totalStarCount.Get(), 3);
    EXPECT_EQ(Level().currentGameState, State::OTHER);
    EXPECT_TRUE(GameManager::gameOver);
    // The win sets the state at once, but the next screen needs a frame to load.
    RunFrames();
    EXPECT_TRUE(scenes::IsLoaded("InterimScreen"));
    ASSERT_TRUE(GameManager::gameManager.IsReadable()) << "the won screen still reads the finished level";
    EXPECT_EQ(GameManager::gameManager->nextLevelNumber, 8);

    // A worse replay keeps the best stars, but counts its own.
    const int keys = ScoreManager::GetKeysBalance();
    LoadLevel();
    noOfRulesNotFollowed = 5;
    Win();
    EXPECT_EQ(currentStarCount, 2);
    EXPECT_EQ(noOfRulesNotFollowed, 0) << "the win clears the broken rules";
    EXPECT_EQ(noOfRulesNotFollowedInLastLevel, 5) << "the won screen reads them from here";
    // Two stars pay the second key column in full, even though the stored best does not change.
    EXPECT_EQ(ScoreManager::GetKeysBalance() - keys, 2);
    EXPECT_EQ(prefs::GetInt("levelstars_Level_1_7"), 3);
    // The total adds the stars of both wins, 3 + 2, and not the best of the level.
    EXPECT_EQ(totalStarCount.Get(), 5);
    EXPECT_EQ(RateUs_3_StarCountDay_1.Get(), 2) << "both wins fell on the day of the install";
    EXPECT_EQ(RateUs_3_StarCountDay_2.Get(), 0);
}

TEST_F(LevelTest, EachChapterKeepsItsOwnProgressAndTables) {
    WriteTables("mission_", 2);
    curMode = ChapterMode::CHALLENGES;
    isMissionMode = true;
    LoadLevel();
    const int coins = ScoreManager::GetCoinBalance();
    Win();
    // Level 7 with three stars has 105 star coins, doubled by the bonus of 2.
    EXPECT_EQ(ScoreManager::GetCoinBalance() - coins, 210);
    EXPECT_EQ(prefs::GetInt("levelstars_Mission_1_7"), 3);
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Mission_1_8"), 1);
    EXPECT_EQ(LastUnlockedLevelMission.Get(), 8);
    EXPECT_FALSE(prefs::Has("levelstars_Level_1_7"));
    EXPECT_EQ(lastUnlockedLevelGA.Get(), "CHALLENGES : Level 8");
}

// A win reads the last unlocked level as 0 while none is stored, whatever its own default, so the first win of a
// chapter stores its next level; it never goes down.
TEST_F(LevelTest, AWinRaisesTheLastUnlockedLevelAboveWhatIsStored) {
    const struct {
        std::optional<int> stored;
        int next, after;
    } cases[] = {{std::nullopt, 2, 2}, {std::nullopt, 3, 3}, {5, 3, 5}, {5, 6, 6}};
    for (const bool mission : {false, true}) {
        for (const auto& [stored, next, after] : cases) {
            curMode = mission ? ChapterMode::CHALLENGES : ChapterMode::SCOLVAR;
            isMissionMode = mission;
            const Stored<int>& last = mission ? LastUnlockedLevelMission : LastUnlockedLevel;
            // Deleted and not set to 0, because the first two cases are about an entry that does
            // not exist.
            prefs::Delete(last.Key());
            if (stored) last = *stored;
            LoadLevel([next](GameManager& level) {
                level.thisLevelNumber = next - 1;
                level.nextLevelNumber = next;
            });
            Win();
            const std::string what = Format("{0} stored {1} next {2}", last.Key(), stored.value_or(0), next);
            // Read from prefs with -1 as the fallback. Reading through the Stored object could
            // return its own default and hide that the win wrote nothing.
            EXPECT_EQ(prefs::GetInt(last.Key(), -1), after) << what;
        }
    }
}

TEST_F(LevelTest, ANightDrivePaysFromItsOwnTables) {
    // Both sets of tables are present, and the city one would pay 105 coins, so a win that read
    // the wrong set would show.
    WriteTables("city_driving_", 1, 5);
    WriteTables("night_", 1, 2);
    curMode = ChapterMode::NIGHT;
    LoadLevel();
    const int coins = ScoreManager::GetCoinBalance();
    Win();
    EXPECT_EQ(ScoreManager::GetCoinBalance() - coins, 40);  // 42 coins, in fives.
    EXPECT_EQ(prefs::GetInt("levelstars_Night_1_7"), 3);
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Night_1_8"), 1);
    EXPECT_EQ(lastUnlockedLevelGA.Get(), "NIGHT : Level 8");
}

// Five broken rules make this a two-star win, which reads the second key column. That column is
// cut to two entries, too few for level 7, so no keys are paid. Without the bonus table no coins
// are paid either, although the star tables are whole.
TEST_F(LevelTest, MissingOrShortTablesPayLessButTheWinGoesOn) {
    WriteTables("city_driving_", 1);
    prefs::SetIntArray("city_driving_key_2", {1, 2});
    prefs::Delete("city_driving_bonus");
    LoadLevel();
    noOfRulesNotFollowed = 5;
    const int coins = ScoreManager::GetCoinBalance(), keys = ScoreManager::GetKeysBalance();
    Win();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keys);
    EXPECT_EQ(Level().currentGameState, State::OTHER);
    RunFrames();
    EXPECT_TRUE(scenes::IsLoaded("InterimScreen"));
}

}  // namespace
