/*
 * Checks the values that the game keeps in preferences: the limits and fallbacks they apply when
 * read or written, the encoding of stored arrays, the moment a change reaches the file, and the
 * wallet and progress rules built on them. Assigning to a value and calling Get both go through
 * its rule, so the result may differ from what was assigned. Tests seed raw keys through prefs
 * where the stored form matters and use the typed values elsewhere. Several tables of cases run on
 * one store without a reset, so each row starts from what the last one left.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/rewards.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/constants/upsell.h"
#include "game/core/game_constants.h"
#include "game/core/score_manager.h"
#include "support/game_test.h"

using namespace VNLGameConstants;
using StoredValues = EngineTest;
using Wallet = EngineTest;

// What is assigned is not always what comes back: 9 is cut to 6, a music value of 0 reads as above
// 0, and both the reward of 50 and the negative spend read as 0.
TEST_F(StoredValues, FollowTheirRulesOnReadingAndWriting) {
    sfx = 9;
    music = 0;
    RoadSignsCoinsReward = 50;
    CoinsSpent = -5;
    EXPECT_EQ(sfx.Get(), 6);
    EXPECT_GT(music.Get(), 0);
    EXPECT_EQ(RoadSignsCoinsReward.Get(), 0);
    EXPECT_EQ(CoinsSpent.Get(), 0);

    // The current copy takes its value from the stored one when first used: 7, less 1, is 6. The
    // later 20 no longer reaches it.
    chapterUnlockChallengesByAdsCount = 7;
    chapterUnlockChallengesByAdsCountCurrent -= 1;
    chapterUnlockChallengesByAdsCount = 20;
    EXPECT_EQ(chapterUnlockChallengesByAdsCountCurrent.Get(), 6);

    // An empty list is replaced by ten cars, in the stored array too and not just in the value
    // read.
    PopularCars = TextList();
    EXPECT_EQ(PopularCars.Get().size(), 10u);
    EXPECT_EQ(prefs::GetStringArray("PopularCars").size(), 10u);
    EXPECT_EQ(GetReviveCoinsExp(9), 600);
}

TEST_F(StoredValues, ArraysKeepTheEncodingThatOlderSavesUse) {
    // Gives the raw bytes behind a stored array, or "?" if the text is not valid Base64.
    const auto bytes = [](std::string_view key) { return DecodeBase64(prefs::GetString(key)).value_or("?"); };

    ASSERT_TRUE(prefs::SetStringArray("names", {}));
    EXPECT_EQ(prefs::GetString("names"), "Aw==|");
    EXPECT_TRUE(prefs::GetStringArray("names").empty());
    // An entry of 255 characters is the longest that can be stored. One of 256 refuses the whole
    // write, and the earlier list remains.
    const std::string longest(255, 'x');
    ASSERT_TRUE(prefs::SetStringArray("names", {longest, "b"}));
    EXPECT_FALSE(prefs::SetStringArray("names", {std::string(256, 'y')}));
    EXPECT_THAT(prefs::GetStringArray("names"), testing::ElementsAre(longest, "b"))
        << "a refused write keeps the old list";

    // 49 is no multiple of 8, so the last byte is partly filled and the count has to be stored
    // too: 1 + 4 + 7 = 12 bytes. The reader needs the count to return 49 flags and not 56.
    prefs::SetBoolArray("flags", std::vector<bool>(49, true));
    const std::string flags = bytes("flags");
    ASSERT_EQ(flags.size(), 12u) << "the kind, four bytes of count and seven of bits";
    EXPECT_EQ(flags.substr(0, 5), std::string("\x02\x31\0\0\0", 5));
    EXPECT_EQ(prefs::GetBoolArray("flags").size(), 49u);

    prefs::SetIntArray("numbers", {1, -2});
    // Int arrays carry no count: one byte for the kind and four for each number, lowest byte
    // first, make 9. The length is passed to std::string because the zero bytes would otherwise
    // end it.
    EXPECT_EQ(bytes("numbers"), std::string("\x01\x01\0\0\0\xfe\xff\xff\xff", 9));

    // Damaged or foreign values read as empty; a flag is true only as the int 1.
    prefs::SetString("names", "AwE=|");
    // Puts a well-formed int array under the key of the flags, so only its kind is wrong.
    prefs::SetString("flags", prefs::GetString("numbers"));
    prefs::SetInt("ABSOn", 2);
    EXPECT_TRUE(prefs::GetStringArray("names").empty()) << "a length that runs past the text";
    EXPECT_TRUE(prefs::GetBoolArray("flags").empty()) << "an int array is not a bool array";
    EXPECT_FALSE(ABSOn.Get());
}

// A value too short to hold an array's header is damaged, whatever its first byte says; one long enough but of
// another kind is another kind of array.
TEST_F(StoredValues, ADamagedArraySaysWhatIsWrongWithIt) {
    // Each row has a stored text, the reader to use on it and the message expected. The reader
    // returns an empty array in every case, so the log alone tells damage from a wrong kind.
    const struct {
        const char* stored;
        bool isBoolArray;
        const char* logged;
    } cases[] = {
        {"AQ==", true, "Corrupt preference file for damaged"},
        {"AgEAAA==", true, "Corrupt preference file for damaged"},
        {"AQEAAAAB", true, "damaged is not a boolean array"},
        {"Aw|", false, "Corrupt preference file for damaged"},
        {"AQ==|", false, "damaged is not a string array"},
        {"AwE=|", false, "Corrupt preference file for damaged"},
    };
    for (const auto& [stored, isBoolArray, logged] : cases) {
        prefs::SetString("damaged", stored);
        // Logging must be on before the read, as the message is what is being tested. Afterwards
        // it returns to what the environment asked for, so later tests are not affected.
        SetLogging(true);
        testing::internal::CaptureStderr();
        const bool empty =
            isBoolArray ? prefs::GetBoolArray("damaged").empty() : prefs::GetStringArray("damaged").empty();
        const std::string log = testing::internal::GetCapturedStderr();
        SetLogging(std::getenv("PARDOVIX_LOG") != nullptr);
        EXPECT_TRUE(empty) << stored;
        // The line break is part of the search, so the message has to end there without further
        // text.
        EXPECT_NE(log.find(std::string("error: ") + logged + "\n"), std::string::npos) << stored << ": " << log;
    }
}

// Values that an older build wrote without saving reach the file with the frame, so a kill cannot lose them.
TEST_F(StoredValues, EveryWriteReachesTheFileWithoutWaitingForAnotherSave) {
    DynamicRetryCount = 4;
    LAFtue = false;
    lastPlayedScene = "Garage";
    GameOverIAPCounter = 2;
    RunFrames();
    const auto stored = [] {
        return Json::Parse(files::Read(files::DataPath("preferences.json")).value_or("")).value_or(Json());
    };
    // A flag is stored as an int, so false is looked up as 0.
    const auto written = [&] {
        const Json file = stored();
        return file["DynamicRetryCount"].Int() == 4 && file["LAFtue"].Int() == 0 &&
               file["lastPlayedScene"].String() == "Garage" && file["GameOverIAPCounter"].Int() == 2;
    };
    // The file is written apart from the frames, so this polls in real time, for two seconds at
    // most.
    for (int i = 0; i < 200 && !written(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(written()) << stored().Dump();
}

TEST_F(StoredValues, UnlockThresholdsAreParsedFromRemoteTexts) {
    // The rows build on each other, so their order matters. A text in three parts leaves the
    // defaults. An unknown name such as "night" falls back to SCOLVAR but takes the count, and a
    // count that is no number keeps the 12 from the row before. A number alone leaves the
    // challenges as they were, while free drive becomes OTHER with that count.
    const struct {
        const char *text, *challenges, *freeDrive;
    } steps[] = {
        {"A,B,C", "SCOLVAR,25", "OTHER,70"},
        {"NIGHT,30", "NIGHT,30", "NIGHT,30"},
        {"night,12", "SCOLVAR,12", "SCOLVAR,12"},
        {"CHALLENGES,abc", "CHALLENGES,12", "CHALLENGES,12"},  // Not 0: that would open them.
        {"40", "CHALLENGES,12", "OTHER,40"},
        {"2,15", "NIGHT,15", "NIGHT,15"},
        {"99,20", "NIGHT,20", "NIGHT,20"},  // A number that names no chapter leaves the chapter alone.
    };
    for (const auto& step : steps) {
        UnlockChallengeByLevelCompleteWithChapterDataString = step.text;
        UnlockFreeDriveByLevelCompleteWithChapterDataString = step.text;
        EXPECT_EQ(UnlockChallengeByLevelCompleteWithChapterDataString.Get(), step.challenges) << step.text;
        EXPECT_EQ(UnlockFreeDriveByLevelCompleteWithChapterDataString.Get(), step.freeDrive) << step.text;
    }
}

// Three switches decide together. Forced open, the challenges are unlocked; once the event has
// ended they close again, unless they were played while it lasted.
TEST_F(StoredValues, AnEventOpensTheChallengesOnlyWhileItLastsUnlessTheyWerePlayed) {
    ChallengesForceUnlock = 1;
    EXPECT_TRUE(ChallengesUnlocked.Get());
    ChallengesForceUnlock = 0;
    UnlockChallengesAfterUnlockEvent = 1;
    EXPECT_FALSE(ChallengesUnlocked.Get());
    ChallengesPlayedOnUnlockEvent = true;
    EXPECT_TRUE(ChallengesUnlocked.Get());
}

// The version is kept but reads as 0 until the purchase flag is set; then the 3.5 stored earlier
// appears, without being assigned again.
TEST_F(StoredValues, TheAllInOneOfferImpliesTheCombo) {
    AllInOnePurchasedVersion = 3.5f;
    EXPECT_EQ(AllInOnePurchasedVersion.Get(), 0);
    prefs::SetInt("SPECIAL_OFFER_7Purchased", 1);
    EXPECT_TRUE(ComboPurchased.Get());
    EXPECT_EQ(AllInOnePurchasedVersion.Get(), 3.5f);
    // A currency sign before the amount is skipped, but a text with other words gives 0 and not
    // the number in it.
    EXPECT_EQ(ConvertCurencyText("$ 4.99"), 4.99);
    EXPECT_EQ(ConvertCurencyText("2 for 4.99"), 0);
}

// In the second row 50 bought coins go first and the other 250 come from the earned ones, which
// leaves 750. The third takes 500 and 100, and is still called BOUGHT.
TEST_F(StoredValues, ASpendUsesBoughtCoinsFirst) {
    const struct {
        int bought, earned, spend;
        const char* word;
        int boughtLeft, earnedLeft;
    } cases[] = {
        {500, 100, 200, "BOUGHT", 300, 100}, {50, 1000, 300, "EARNED", 0, 750}, {500, 100, 600, "BOUGHT", 0, 0}};
    for (const auto& one : cases) {
        CoinsBought = one.bought;
        CoinsEarned = one.earned;
        // Despite its name this call also takes the coins from the two totals, so calling it twice
        // would spend twice.
        EXPECT_EQ(IsCoinsBought(one.spend), one.word);
        EXPECT_EQ(CoinsBought.Get(), one.boughtLeft);
        EXPECT_EQ(CoinsEarned.Get(), one.earnedLeft);
    }
}

// The third win passes 2 instead of 3 and is not asked about, but the turn is not lost: it moves
// to win 4. From there it is every third win, 7 and 10, and nothing more up to win 20.
TEST_F(StoredValues, AReviewIsAskedEveryThirdWinAndThreeTimesInAll) {
    std::vector<int> askedAt;
    for (int win = 1; win <= 20; ++win) {
        if (AskForReview(win == 3 ? 2 : 3)) askedAt.push_back(win);
    }
    EXPECT_THAT(askedAt, testing::ElementsAre(4, 7, 10));
}

TEST_F(StoredValues, CustomisationKeysAndOffers) {
    // The first colour is free in the default finish only; the same index in matte is locked.
    EXPECT_TRUE(IsCustomisationUnlockedForCar("Shark", CustomiseOptions::COLORS, 0));
    EXPECT_FALSE(IsCustomisationUnlockedForCar("Shark", CustomiseOptions::COLORS, 0, CarPaintFinish::Type::MATTE));
    UnlockAllCarCustomisationOption("Shark");
    for (const char* key :
         {"Shark_colorUnlocked_METALLIC4", "Shark_DECALS_3", "Shark_NEONS_4", "Shark_POLICE_DECAL_0"}) {
        EXPECT_TRUE(prefs::GetBool(key)) << key;
    }
    // Rims are left out here: unlocking all options sets no flag for this index.
    EXPECT_FALSE(prefs::Has("Shark_RIMS_4"));

    // The call counts as well as asks. It says yes twice, then no, and the refusal does not raise
    // the stored counter beyond 2.
    int offers = 0;
    while (IsCounterOverForCarCustomisationCounter("Raptor", CustomiseOptions::NEONS, 1)) ++offers;
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(prefs::GetInt("Raptor_NEONS_1_c"), 2);
}

// The car being driven is Raptor, which is not owned; the offer has to name the owned car from
// before the test drive.
TEST_F(StoredValues, ATestDriveCarIsNeverOfferedForCustomisation) {
    UnlockCar("Shark");
    CarBeforeTestDrive = "Shark";
    CurrentCar = "Raptor";
    EXPECT_EQ(CarNameForCarCustomisationInLevelEnd.Get(), "Shark");
}

TEST_F(Wallet, StopsAtZeroAndCountsOnlyCoveredSpends) {
    std::vector<int> announced;
    ScoreManager::OnCoinValueUpdate.Add(Forever(), [&](int coins) { announced.push_back(coins); });
    // 60 comes in, 50 goes out and 10 is left. The second spend of 50 is not covered: the balance
    // stops at 0, and the lifetime total stays at 50 without even the 10 that were there.
    for (int change : {60, -50, -50}) ScoreManager::UpdateCoinBalance(change, ConsumableChangeType::Spent);
    EXPECT_THAT(announced, testing::ElementsAre(60, 10, 0));
    EXPECT_EQ(fb_total_coins_spent.Get(), 50);

    // Two credits of INT_MAX would overflow an int; the balance has to stay positive.
    for (int i = 0; i < 2; ++i) ScoreManager::UpdateCoinBalance(INT_MAX, ConsumableChangeType::Bought);
    EXPECT_GT(ScoreManager::GetCoinBalance(), 0);
}

// Counting something as earned is separate from crediting it: coins add up to 30 + 10 = 40 in
// their total, while all three balances stay at 0.
TEST_F(Wallet, EarningsRaiseTheirOwnLifetimeTotalAndNoBalance) {
    using Item = ScoreManager::GameItem;
    ScoreManager::CountEarned(Item::Coin, 30);
    ScoreManager::CountEarned(Item::Key, 2);
    ScoreManager::CountEarned(Item::Blueprint, 5);
    ScoreManager::CountEarned(Item::Coin, 10);
    EXPECT_EQ(CoinsEarned.Get(), 40);
    EXPECT_EQ(TotalKeysEarned.Get(), 2);
    EXPECT_EQ(TotalBlueprintsEarned.Get(), 5);
    EXPECT_EQ(ScoreManager::GetCoinBalance() + ScoreManager::GetKeysBalance() + ScoreManager::GetBluePrintsBalance(),
              0);
}

// A new manager that has not been through the intro must add to the 40 keys on disk and not start
// from 0. The credit for id 1003 leaves the blueprints at 0.
TEST_F(Wallet, ACreditBeforeTheIntroKeepsTheStoredBalance) {
    prefs::SetInt("keybalance", 40);
    ScoreManager wallet;
    wallet.AddItem(ScoreManager::GetItemIdForKey("KEY"), 3);
    wallet.AddItem(1003, 5);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 43);
    EXPECT_EQ(ScoreManager::GetBluePrintsBalance(), 0);
}

// Level 1 has no flag and still counts as open. Levels 2 to 5 follow, and level 6 ends the run
// because its flag is 2 and not 1. Won levels are counted within that run: 1, 2 and 4 make 3,
// while 9 lies beyond it. The total for OTHER adds the one night level.
TEST_F(Wallet, ProgressCountsUpToTheFirstLockedLevel) {
    for (int level : {2, 3, 4, 5, 9}) prefs::SetInt(Format("islevelunlocked_Level_1_{0}", level), 1);
    for (int level : {1, 2, 4, 9}) prefs::SetInt(Format("levelstars_Level_1_{0}", level), 2);
    prefs::SetInt("islevelunlocked_Level_1_6", 2);
    prefs::SetInt("levelstars_Night_1_1", 1);
    EXPECT_EQ(ScoreManager::GetLastUnlockLevelForChapter(ChapterMode::SCOLVAR), 5);
    EXPECT_EQ(ScoreManager::GetCompletedLevelForChapter(ChapterMode::SCOLVAR), 3);
    EXPECT_EQ(ScoreManager::GetCompletedLevelForChapter(ChapterMode::OTHER), 4);
}

// The whole text has to be a positive number, so "12x" gives 1 and not 12. The free drive names
// have fixed numbers of their own.
TEST(StoredTexts, ReadAsTheLevelNumberTheyName) {
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"0", 1}, {"abc", 1}, {"57", 57}, {"12x", 1}, {"free_drive_dusk", 2}, {"free_drive_night", 3}};
    for (const auto& [text, level] : cases) {
        lastPlayedLevel = text;
        EXPECT_EQ(lastPlayedLevelInt(), level) << '"' << text << '"';
    }
}

TEST_F(StoredValues, TheLastChapterIsReadOnlyFromItsExactName) {
    // A text in another case is no chapter's name: the chapter known so far stands.
    const std::pair<const char*, ChapterMode> cases[] = {{"SEASONS", ChapterMode::SEASONS},
                                                         {"night", ChapterMode::SEASONS},
                                                         {"NIGHT", ChapterMode::NIGHT},
                                                         {"Seasons", ChapterMode::NIGHT},
                                                         {"CHALLENGES", ChapterMode::CHALLENGES}};
    // The rows share one stored chapter, so a refused text shows the chapter of the row before it.
    for (const auto& [text, chapter] : cases) {
        LastPlayedChapterName = text;
        EXPECT_EQ(LastPlayedChapter.Get(), chapter) << '"' << text << '"';
    }
}

// The names differ only by a capital: gameplayCount holds this run's levels, and gamePlayCount()
// adds them to the stored 4 and also stores the 6.
TEST_F(StoredValues, TheOlderPlayCountAddsThisRunsLevelsWithoutItsComponent) {
    prefs::SetInt("gameplaycount", 4);
    GameConstants::gameplayCount = 2;  // Two levels started, and no component kept.
    EXPECT_EQ(GameConstants::gamePlayCount(), 6);
    EXPECT_EQ(prefs::GetInt("gameplaycount"), 6);
}

// Based on GameTest and not EngineTest, because Prepare has to run before the localised texts are
// asked for.
class VideoTexts : public GameTest {};

TEST_F(VideoTexts, CountTheVideosInTheCaseAsked) {
    Prepare();
    // The plural starts above 1: a half is still "Video". Whole numbers are shown without decimals
    // although the count is a float.
    const struct {
        float count;
        bool capitals;
        const char* text;
    } cases[] = {{1, true, "1 VIDEO"}, {0.5f, false, "0.5 Video"}, {2, false, "2 Videos"}, {3, true, "3 VIDEOS"}};
    for (const auto& one : cases) {
        EXPECT_EQ(GetTheLocaliseTextOfRemainingVideoAds(one.count, one.capitals), one.text) << one.count;
    }
    EXPECT_EQ(GetTheLocaliseTextOfRemainingVideoAdsForOneVideoDriveNow(1), "Drive now");
    EXPECT_EQ(GetTheLocaliseTextOfRemainingVideoAdsForOneVideoDriveNow(2), "2 Videos");
    EXPECT_NE(GetTheLocaliseTextOfRemainingVideoAds(1, false, true), "1 Video") << "a free video invites to drive";
}

// Some values change in memory only and reach the disk with the next value that does ask for a
// save.
TEST_F(StoredValues, CountersWrittenOftenWaitForTheNextSave) {
    prefs::SetString("userid", "1");  // The first kept copy stores it once.
    RunFrames(2);
    // The baseline is taken after the frames above, so writes made while settling are not counted.
    const int sessions = prefs::GetInt("sessioncount"), writes = prefs::WriteCount();

    lastTestDroveGameOverCarUpsellOrderCounterRight = 7;
    LoadScene([](Object& root) { root.AddChild("GameConstants").Add<GameConstants>(); });
    RunFrames(2);
    EXPECT_EQ(prefs::WriteCount(), writes) << "a write of their own";
    // Both counters already read as changed although nothing has been written yet.
    EXPECT_EQ(prefs::GetInt("sessioncount"), sessions + 1);
    EXPECT_EQ(lastTestDroveGameOverCarUpsellOrderCounterRight.Get(), 7);

    CoinsSpent = 1;  // Any save takes them along.
    RunFrames(1);
    // One write more, not one for each value: the waiting changes go out with the coins.
    EXPECT_EQ(prefs::WriteCount(), writes + 1);
}
