/*
 * Exercises the chapter hub, level grids, level targets, tutorials and older level screens by
 * opening scenes, tapping controls or calling methods, then reading stored preferences, shown text
 * and sent analytics. The Chapter fixture launches the game and supplies the steps tests share:
 * opening a scene, marking levels complete, tapping by name and counting events. Progress lives in
 * preferences and in static run state such as curMode and levelNo, so loops reset what the pass
 * before left behind. Loads and taps need frames to take effect, which is why frames are run
 * before most checks.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "engine/net/network.h"
#include "engine/platform/platform.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/text/localisation.h"
#include "engine/ui/inspect.h"
#include "engine/ui/node.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/remote/remote_state.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/catalogue/load_dynamic_data.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/hub/also_play.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/hub/chapter_unlock_rule.h"
#include "game/chapters/legacy/chapter_tiles.h"
#include "game/chapters/legacy/paged_levels.h"
#include "game/chapters/level_select/chapter_progression.h"
#include "game/chapters/level_select/level_select.h"
#include "game/chapters/level_select/level_status.h"
#include "game/chapters/level_select/select_instructor.h"
#include "game/chapters/level_select/small_components.h"
#include "game/chapters/store_link.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/chapters/tutorials/pointers.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/versions.h"
#include "game/core/score_manager.h"
#include "game/device/languages/localisation_listener.h"
#include "game/theme/palette.h"
#include "services/backends/analytics_log.h"
#include "services/services.h"
#include "support/game_test.h"

using namespace VNLGameConstants;
using testing::ElementsAre;

namespace {

class Chapter : public GameTest {
protected:
    Chapter() {
        // Stored before the launch so that the hub does not take its opening for a first visit,
        // which would move the free drive popups to the front.
        prefs::SetInt("ftueIntroOver", 1);
        // The hub's own popups, without the special offers' one over them.
        Launch({.remoteOverrides = {{"special_offer", ""}}});
        Destroy(*FindObject("Splash"));
        RunFor(2);
        // Equal versions keep the update prompt away; the test of that prompt raises
        // LatestAppVersion by one instead.
        ApplicationVersion = LatestAppVersion;
    }

    // The frames let the load finish and the new scene's objects start before the caller looks for
    // them.
    static void Open(std::string_view scene) {
        scenes::Load(scene);
        RunFrames(3);
    }

    // Gives levels 1 to n two stars and unlocks levels 2 to n + 1, so the player stands at level n
    // + 1. A count of 0 writes nothing. Nothing is cleared either, so calls with growing counts
    // add up and a smaller count does not take progress back.
    static void Complete(ChapterMode mode, int levels) {
        for (int level = 1; level <= levels; ++level) {
            prefs::SetInt(KEY_LEVELSTARS + ScoreManager::ProgressName(mode, level), 2);
            prefs::SetInt(KEY_ISLEVELUNLOCKED + ScoreManager::ProgressName(mode, level + 1), 1);
        }
    }

    // Clicks the control found under that name and lets three frames pass. A failed ASSERT returns
    // from this helper only, so the calling test goes on after a missing control.
    static void Tap(std::string_view name) {
        const std::optional<ui::TapTarget> target = ui::FindTappable(name);
        ASSERT_TRUE(target) << name;
        target->control->Click();
        RunFrames(3);
    }

    // Counts all sends of the event so far, so a test with several steps compares with a count
    // taken before the step.
    static size_t Reported(std::string_view event) { return services::Analytics().Sent(event).size(); }
};

TEST_F(Chapter, NextAndRestartLoadThatLevelOfTheCurrentChapterOrTheCurrentLevelAgain) {
    // Three chapters build a level name from the number. The others must leave the marker in
    // place, the seasons included, since no season's grid has been opened here.
    const std::pair<ChapterMode, const char*> cases[] = {
        {ChapterMode::SCOLVAR, "Level_1_7"}, {ChapterMode::CHALLENGES, "Mission_1_7"},
        {ChapterMode::NIGHT, "Night_1_7"},   {ChapterMode::SEASONS, "before"},
        {ChapterMode::FREE, "before"},       {ChapterMode::OTHER, "before"}};
    // Both methods have the same signature and must give the same result, so one loop runs them
    // through a member pointer.
    for (void (LevelDataManager::*load)(int) : {&LevelDataManager::LoadNextLevel, &LevelDataManager::RestartLevel}) {
        for (const auto& [mode, name] : cases) {
            curMode = mode;
            levelNo = "before";
            (LevelDataManager::instance.Get()->*load)(7);
            EXPECT_EQ(levelNo, name) << static_cast<int>(mode);
        }
    }
}

TEST_F(Chapter, ALevelWithoutARecordKeepsTheCurrentOne) {
    // The list holds two records, of which only the second is a night level.
    assets::Register<ChapterData>(ChapterData::kChallengesPath, [] {
        return ChapterData{{{}, {.timePeriod = LevelDataDayNightEnum::Night}}};
    });
    curMode = ChapterMode::CHALLENGES;
    // The order matters: level 2 makes the night record current, then level 3, which has no
    // record, and a name without a number must both keep it. The level's scene is still listed for
    // loading after the road signs in each case.
    for (const char* name : {"Mission_1_2", "Mission_1_3", "Mission_1_x"}) {
        EXPECT_THAT(LevelDataManager::instance->GetScenesToLoadForLevel(name), ElementsAre("roadsigns", name));
        EXPECT_TRUE(LevelDataManager::isNight()) << name;
    }
}

TEST_F(Chapter, EveryLevelPaysMoreForMoreStars) {
    const std::pair<std::string, size_t> chapters[] = {{"city_driving_", 100}, {"mission_", 150}, {"night_", 100}};
    // Each count is the number of levels in that chapter. The at calls throw if the three-star or
    // bonus list is shorter than the one-star list, so a short list cannot go unnoticed.
    for (const auto& [prefix, count] : chapters) {
        const auto one = prefs::GetIntArray(prefix + "star_1"), three = prefs::GetIntArray(prefix + "star_3");
        const auto bonus = prefs::GetFloatArray(prefix + "bonus");
        ASSERT_EQ(one.size(), count);
        for (size_t i = 0; i < count; ++i)
            EXPECT_TRUE(0 < one[i] && one[i] < three.at(i) && bonus.at(i) >= 1) << prefix << i;
    }
}

TEST_F(Chapter, TwoStarsInTheFirstFiveLessonsButNotInTheFirstBuyTheFirstNewCar) {
    const std::optional<Json> catalogue = Json::Parse(assets::Read("cars/catalogue.json").value_or(""));
    ASSERT_TRUE(catalogue);
    int cheapest = INT_MAX;
    for (const Json& car : (*catalogue)["cars"].Items()) {
        // Cars already owned and cars without a coin price are left out, as neither can be the
        // first one bought with coins.
        if (!car["owned"].Bool() && car["price"].Has("coins"))
            cheapest = std::min(cheapest, car["price"]["coins"].Int());
    }
    std::vector<int> earned;  // After each lesson, as the level controller pays a two-star win.
    for (size_t lesson = 0; lesson < 5; ++lesson) {
        const float starCoins = static_cast<float>(prefs::GetIntArray("city_driving_star_2").at(lesson));
        const float bonus = prefs::GetFloatArray("city_driving_bonus").at(lesson);
        // The pay is rounded to a multiple of 5: 90 coins with a bonus of 1.25 make 112.5, which
        // divided by 5 is 22.5. In the default rounding mode nearbyint takes a tie to the even
        // number, 22, so 110 is paid. The list holds running totals, not single payments.
        earned.push_back((earned.empty() ? 0 : earned.back()) +
                         5 * static_cast<int>(std::nearbyint(starCoins * bonus / 5)));
    }
    // The first lesson alone must not reach the cheapest price, and the total after the fifth
    // must.
    EXPECT_LT(earned.front(), cheapest);
    EXPECT_GE(earned.back(), cheapest);
}

TEST_F(Chapter, AnOlderTargetDocumentIsSkippedOnItsOwn) {
    LoadDynamicData& targets = *LoadDynamicData::dynamicData;
    // Version 0.5 is too old to apply, so its 7 must not appear. The mission document is newer and
    // applies on its own: 7.9 is stored as the whole number 7, and level 150, which it does not
    // mention, gets 0.
    targets.json_City_Driving_string = R"({"Version": 0.5, "1": {"Star_1": 7}})";
    targets.json_Mission_string = R"({"Version": 9, "1": {"Star_1": 7.9}})";
    targets.json_Night_string = "";  // The night has no document: the other two apply all the same.
    targets.populateValues();
    EXPECT_NE(prefs::GetIntArray("city_driving_star_1").at(0), 7);
    EXPECT_EQ(prefs::GetIntArray("mission_star_1").at(0), 7);
    EXPECT_EQ(prefs::GetIntArray("mission_star_1").at(149), 0);
}

TEST_F(Chapter, CompletedLevelsUnlockTheChallengesAndThenFreeDrive) {
    const struct {
        int lessons, challenges;
        // The challenges open at 25 lessons. Free drive needs 70 levels over both chapters, so 50
        // + 19 = 69 is one short and 50 + 20 opens it.
        bool challengesOpen, freeDriveOpen;
    } steps[] = {{24, 0, false, false}, {25, 0, true, false}, {50, 19, true, false}, {50, 20, true, true}};
    for (const auto& step : steps) {
        Complete(ChapterMode::SCOLVAR, step.lessons);
        Complete(ChapterMode::CHALLENGES, step.challenges);
        VNLFirebaseEventsManager::UnlockChaptersByLevelIfPossible("levels");
        EXPECT_EQ(ChallengesUnlocked.Get(), step.challengesOpen);
        EXPECT_EQ(FreeDriveUnlocked.Get(), step.freeDriveOpen);
    }
    // Four checks give only two reports, one for each chapter opened; a chapter that is already
    // open is not reported again.
    EXPECT_EQ(Reported("chapter_unlock"), 2u);
}

// A remote count that is no number keeps the count stored, so that no chapter opens by a mistyped value.
TEST_F(Chapter, ARemoteCountThatIsNoNumberOpensNoChapter) {
    // Twenty levels are below both stored counts, 25 and 70, but would satisfy a count of 0. A
    // text wrongly read as 0 would therefore open the chapters here.
    Complete(ChapterMode::SCOLVAR, 20);
    for (const char* text : {"SCOLVAR,abc", "SCOLVAR,", "abc"}) {
        UnlockFreeDriveByLevelCompleteWithChapterDataString = text;
        UnlockChallengeByLevelCompleteWithChapterDataString = text;
        VNLFirebaseEventsManager::UnlockChaptersByLevelIfPossible("levels");
        EXPECT_FALSE(FreeDriveUnlocked.Get()) << text;
        EXPECT_FALSE(ChallengesUnlocked.Get()) << text;
        EXPECT_EQ(UnlockFD_LevelCount.Get(), 70) << text;
        EXPECT_EQ(UnlockChallenge_LevelCount.Get(), 25) << text;
    }
}

TEST_F(Chapter, CoinsUnlockTheChallengesAndArePaidAndCountedOnce) {
    prefs::SetInt("coinbalance", 20'000);
    Open("ChapterSelect");
    Tap("challenges");
    Tap("unlock");
    // The tap has already unlocked the chapter. The 10,000 coins left would cover the price again,
    // so an unchanged balance shows that the second call stopped at the unlocked state.
    ChapterSelect::_inst->ChallengeUnlockedNowUnlocked();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 10'000);
    EXPECT_EQ(fb_total_coins_spent.Get(), 10'000);
    Tap("drive_now");
    EXPECT_EQ(scenes::Active(), "LevelSelect_missions");
}

TEST_F(Chapter, TheLastVideoUnlocksAndFurtherOnesCountForNothing) {
    Open("ChapterSelect");
    ChapterSelect::_inst->currentModeForRewardVideo = ChapterMode::CHALLENGES;
    // Ten videos are needed. The eleventh comes after the unlock and must neither change anything
    // nor be reported.
    for (int video = 1; video <= 11; ++video) {
        ChapterSelect::_inst->UnlockChapterByWatchAd();
        EXPECT_EQ(ChallengesUnlocked.Get(), video >= 10);
    }
    EXPECT_EQ(Reported("chapter_unlock_video_watched"), 10u);
    EXPECT_TRUE(ui::ShowsText("Congratulations"));
    // Only a coin unlock reports its congratulations as shown.
    EXPECT_EQ(Reported("chapter_conrgats_popup_shown"), 0u);
}

TEST_F(Chapter, TheNightDriveNowOpensAGridThatStartsNightDrives) {
    Open("ChapterSelect");
    // A different chapter is set on purpose, so that starting Night_1_1 from the grid proves the
    // chapter was switched on the way there.
    curMode = ChapterMode::CHALLENGES;
    ChapterSelect::_inst->ChallengeDriveNowCongratsNight();
    RunFrames(3);
    EXPECT_EQ(scenes::Active(), "LevelSelect_night");
    Tap("Level_1");
    EXPECT_EQ(levelNo, "Night_1_1");
}

// The popup counts the levels of every chapter of levels, whichever chapter the remote rule counts to unlock it.
TEST_F(Chapter, TheFreeDriveLockCountsTheLevelsOfEveryChapter) {
    // The rule names only the lessons and asks for 30. With 20 lessons and 5 night drives done, 30
    // - 25 leaves 5; counting the lessons alone would leave 10.
    UnlockFreeDriveByLevelCompleteWithChapterDataString = "SCOLVAR,30";
    Complete(ChapterMode::SCOLVAR, 20);
    Complete(ChapterMode::NIGHT, 5);
    // With this flag set, the lock popup is up as soon as the hub opens, with no tap needed.
    ChapterSelect::autoOWEntryPass = true;
    Open("ChapterSelect");
    EXPECT_TRUE(ui::ShowsText("5 more levels"));

    // One video is left to watch, so the next attempt is the one that unlocks.
    chapterUnlockFreeDriveByAdsCountCurrent = 1;
    EXPECT_TRUE(ChapterSelect::_inst->AttemptToUnlockFreeDrive());
    EXPECT_TRUE(ui::ShowsText("Free drive is now open"));
    EXPECT_EQ(Reported("chapter_conrgats_popup_shown"), 0u);
}

// The lock popups write their prices as the numbers stand (free drive's stands behind its entry pass), and a later on
// the congratulations leaves its report pending until the next event begins.
TEST_F(Chapter, TheLockPopupsShowPlainPricesAndLeaveTheLaterReportPending) {
    // Holds the hub's methods and its price label as member pointers, so both chapters go through
    // the same steps on whichever hub object is current.
    struct Case {
        ChapterMode mode;
        const char* price;
        Ref<ui::Text> ChapterSelect::*priceText;
        void (ChapterSelect::*open)();
        void (ChapterSelect::*unlock)();
        void (ChapterSelect::*later)();
    };
    for (const Case& chapter :
         {Case{ChapterMode::FREE, "60000", &ChapterSelect::RequiredCoinTextToUnlockFreeDriveLOCKED,
               &ChapterSelect::ShowOpenWorldLockScreen, &ChapterSelect::UnlockNowFreeDriveWithCoin,
               &ChapterSelect::LaterCongrats},
          Case{ChapterMode::CHALLENGES, "10000", &ChapterSelect::RequiredCoinTextToUnlockChallengeENOUGHCOINLOCKED,
               &ChapterSelect::OpenMission, &ChapterSelect::ChallengeUnlockedNowUnlocked,
               &ChapterSelect::ChallengeLaterCongrats}}) {
        // Each pass unlocks a chapter and spends coins, so the locks and the balance are put back
        // before the hub is opened again.
        FreeDriveUnlocked = false;
        ChallengesUnlocked = false;
        prefs::SetInt("coinbalance", 100'000);
        Open("ChapterSelect");
        ChapterSelect& hub = *ChapterSelect::_inst;
        (hub.*chapter.open)();
        RunFrames(3);
        EXPECT_EQ((hub.*chapter.priceText)->text, chapter.price);

        // The unlock sends one report at once. Pressing later adds none yet: the second report is
        // held and goes out when another event begins, carrying the action later.
        const size_t before = Reported("chapter_conrgats_popup_shown");
        (hub.*chapter.unlock)();
        const size_t shown = Reported("chapter_conrgats_popup_shown");
        EXPECT_EQ(shown, before + 1) << chapter.price;
        (hub.*chapter.later)();
        EXPECT_EQ(Reported("chapter_conrgats_popup_shown"), shown) << chapter.price;
        // Any event would do here; beginning one is what releases the report that is held back.
        AnalyticsEvent("screen_view").Add("source", "home").Send();
        const auto sent = services::Analytics().Sent("chapter_conrgats_popup_shown");
        ASSERT_EQ(sent.size(), shown + 1) << chapter.price;
        EXPECT_EQ(sent.back().Params()["action"].String(), "later");
    }
}

// The coin unlock checks for itself that the chapter is still locked and the wallet holds its price: a call from a
// popup left open over an unlock, or after the coins went elsewhere, charges nothing.
TEST_F(Chapter, TheCoinUnlockChargesOnlyALockedChapterThatThePlayerCanPay) {
    // The price is 60,000. The three cases stand for exactly enough, one coin short, and enough
    // coins for a chapter that is already open, where the balance must not move.
    const struct {
        const char* name;
        bool unlocked;
        int balance, balanceAfter;
        bool offered;  ///< The not-enough popup was asked for.
    } cases[] = {{"locked, paid", false, 60'000, 0, false},
                 {"locked, a coin short", false, 59'999, 59'999, true},
                 {"already unlocked", true, 60'000, 60'000, false}};
    for (const auto& step : cases) {
        FreeDriveUnlocked = step.unlocked;
        prefs::SetInt("coinbalance", step.balance);
        Open("ChapterSelect");
        bool offered = false;
        // The listener writes to a local variable of this pass, so it has to be removed before the
        // pass ends; otherwise a later call would write to a variable that no longer exists.
        ChaptersStore::cannotAfford.Add(*ChapterSelect::_inst, [&offered](const auto&) { offered = true; });
        ChapterSelect::_inst->UnlockNowFreeDriveWithCoin();
        RunFrames(3);
        EXPECT_EQ(ScoreManager::GetCoinBalance(), step.balanceAfter) << step.name;
        // In these cases the chapter stays locked only when the coins fell short, so being
        // unlocked is the exact opposite of the not-enough popup being asked for.
        EXPECT_EQ(FreeDriveUnlocked.Get(), !step.offered) << step.name;
        EXPECT_EQ(offered, step.offered) << step.name;
        ChaptersStore::cannotAfford.Remove(*ChapterSelect::_inst);
    }
}

TEST_F(Chapter, TheUpdatePromptShowsThreeTimes) {
    // Any newer version brings up the prompt. It then shows on the first three visits, and the
    // fourth finds it gone.
    LatestAppVersion = ApplicationVersion + 1;
    for (int visit = 1; visit <= 4; ++visit) {
        Open("ChapterSelect");
        EXPECT_EQ(ui::FindTappable("update_now").has_value(), visit <= 3);
    }
}

TEST_F(Chapter, TheGridOpensAtTheLastUnlockedLevel) {
    // With 40 levels done, level 41 can be tapped and 42 cannot. With 99 done, the last level,
    // 100, is the one open. The chapter has 100 levels, so the percentage equals the number
    // completed.
    for (int completed : {40, 99}) {
        Complete(ChapterMode::SCOLVAR, completed);
        Open("LevelSelect");
        EXPECT_TRUE(ui::FindTappable(Format("Level_{0}", completed + 1)));
        EXPECT_FALSE(ui::FindTappable(Format("Level_{0}", completed + 2)));
        EXPECT_TRUE(ui::ShowsText(Format("{0}% complete", completed)));
    }
}

TEST_F(Chapter, OfflineOnlyTheGraceLevelsStart) {
    // Three levels done unlock the fourth, so it is the missing connection and not a lock that
    // stops Level_4 below.
    Complete(ChapterMode::SCOLVAR, 3);
    Open("LevelSelect");
    network::SetConnected(false);
    Tap("Level_4");
    EXPECT_TRUE(ui::ShowsText("switch on your internet"));
    // The refused tap must not set a level, since the check on Level_3 relies on levelNo being
    // filled by that tap alone.
    EXPECT_EQ(levelNo, "");
    Tap("close");
    Tap("Level_3");
    EXPECT_EQ(levelNo, "Level_1_3");
}

// The challenges go on with the challenges; after anything else (the lessons, but also a night drive, the seasons or
// free drive, which have no next level of their own) the button goes on with the lessons.
TEST_F(Chapter, PlayMoreLevelsGoesOnWithTheChallengesOrElseWithTheLessons) {
    // Set by hand, because the four lessons completed below are far fewer than the 25 that would
    // open the challenges.
    ChallengesUnlocked = true;
    Complete(ChapterMode::SCOLVAR, 4);
    Complete(ChapterMode::CHALLENGES, 2);
    const struct {
        ChapterMode last;
        std::string level;
    } cases[] = {{ChapterMode::SCOLVAR, "Level_1_5"},
                 {ChapterMode::CHALLENGES, "Mission_1_3"},
                 {ChapterMode::NIGHT, "Level_1_5"},
                 {ChapterMode::SEASONS, "Level_1_5"},
                 {ChapterMode::FREE, "Level_1_5"}};
    for (const auto& [last, level] : cases) {
        LastPlayedChapter = last;
        levelNo = "";
        Open("ChapterSelect");
        EXPECT_TRUE(ui::FindTappable("continue").has_value()) << EnumName(last);
        ChapterSelect::_inst->OpenLastPlayedChapter();
        EXPECT_EQ(levelNo, level) << EnumName(last);
        EXPECT_EQ(isMissionMode, last == ChapterMode::CHALLENGES);
    }
}

TEST_F(Chapter, TheBackKeyClosesFreeDrivesPopupsThenTheChallengesAndLeavesPastTheUpdatePrompt) {
    Open("ChapterSelect");
    ChapterSelect& hub = *ChapterSelect::_inst;
    // All three are switched on together, so each call shows which popup is taken first. The third
    // call answers false although the update prompt is still up: that prompt does not hold the
    // back key.
    hub.FreeDriveLockedPopUp->SetActive(true);
    hub.ChallengeLockedPopUp->SetActive(true);
    hub.updateGamePopup->SetActive(true);
    EXPECT_TRUE(hub.CloseOpenPopups());
    EXPECT_FALSE(hub.FreeDriveLockedPopUp->IsActiveSelf());
    EXPECT_TRUE(hub.ChallengeLockedPopUp->IsActiveSelf());
    EXPECT_TRUE(hub.CloseOpenPopups());
    EXPECT_FALSE(hub.ChallengeLockedPopUp->IsActiveSelf());
    EXPECT_FALSE(hub.CloseOpenPopups());
}

TEST_F(Chapter, AStartedLevelNotesTheNumberOfItsNameOnlyInTheChaptersOfLevels) {
    Open("LevelSelect_night");
    Tap("Level_1");
    EXPECT_EQ(levelNo, "Night_1_1");
    EXPECT_EQ(LastPlayedChapter.Get(), ChapterMode::NIGHT);  // A grid notes the chapter.

    // Set to a value that none of the level chapters would write, so the check after the loop can
    // show that StartLevel leaves it alone.
    LastPlayedChapter = ChapterMode::OTHER;
    const struct {
        ChapterMode mode;
        std::string name, number;
    } cases[] = {{ChapterMode::SCOLVAR, "Level_1_7", "7"},   {ChapterMode::CHALLENGES, "Mission_1_12", "12"},
                 {ChapterMode::NIGHT, "Night_1_3", "3"},     {ChapterMode::SEASONS, "Level_1_4", "4"},
                 {ChapterMode::SEASONS, "Weather_1_2", "2"}, {ChapterMode::FREE, "Level_1_9", ""},
                 {ChapterMode::OTHER, "Mission_1_8", ""}};
    // Offline, Level_1_7 is refused because 7 is beyond the grace levels, yet its number is still
    // noted. The note is therefore made whether or not the level starts.
    network::SetConnected(false);
    for (const auto& [mode, name, number] : cases) {
        curMode = mode;
        levelNo = "";
        ChapterSelect::StartLevel(name, "test");
        EXPECT_EQ(lastPlayedLevel.Get(), number) << name;
        // Offline, a name without a number of its chapter counts as level 0, which always starts.
        EXPECT_EQ(levelNo, number.empty() || std::stoi(number) <= Grace_plays ? name : "") << name;
    }
    // Lesson 7 was the first case, and the later chapters leave this number untouched.
    EXPECT_EQ(thisLevelNoForLoadingText, 7);                 // Lessons only.
    EXPECT_EQ(LastPlayedChapter.Get(), ChapterMode::OTHER);  // The hub does not note the chapter.
    // The single report comes from the tap on the night grid at the top, not from the loop, in
    // which no name is a first level.
    ASSERT_EQ(Reported("ftue_tap_level_1"), 1u);
    EXPECT_THAT(services::Analytics().Sent("ftue_tap_level_1")[0].Params().Dump(), testing::HasSubstr("night_driving"));
}

TEST_F(Chapter, AGridMeasuresOnlyTheLessonsAndTheChallengesAndOpensASeasonAtItsFirstLevel) {
    Complete(ChapterMode::SCOLVAR, 30);
    for (const ChapterMode mode : {ChapterMode::SCOLVAR, ChapterMode::NIGHT}) {
        curMode = mode;
        LoadScene([mode](Object& root) {
            auto& bar = root.Add<VNL::UI::ProgressBar>();
            bar.fill = root.AddChild("fill").Add<ui::Image>();
            bar.progressText = root.AddChild("label").Add<ui::Text>();
            // Starting figures that no chapter would produce: the lessons must replace them with
            // 30 of 100, while the night drives must leave 3 of 7 standing.
            bar.SetData(3, 7);
            auto& progression = root.Add<ChapterProgression>();
            progression.progressBar = bar;
            progression.chapterMode = mode;
        });
        const VNL::UI::ProgressBar& bar = *FindComponent<VNL::UI::ProgressBar>();
        const bool isMeasured = mode == ChapterMode::SCOLVAR;
        EXPECT_EQ(bar.data->Value(), isMeasured ? 30 : 3) << EnumName(mode);
        EXPECT_EQ(bar.data->Target(), isMeasured ? 100 : 7) << EnumName(mode);
        // The label is written again on the game's language-change notice.
        bar.progressText->text.clear();
        // The label was emptied just before, so any text found now was written in answer to the
        // notice.
        LocalisationListener::localisationChanged();
        EXPECT_FALSE(bar.progressText->text.empty()) << EnumName(mode);
    }
    // The last report belongs to the second pass of the loop, which opened the night chapter.
    EXPECT_THAT(services::Analytics().Sent("display_level_select").back().Params().Dump(),
                testing::HasSubstr(R"("content_name":"night")"));

    // Twelve fog levels get full stars, so a grid that followed progress would open further on; a
    // season must still open at level 1.
    for (int level = 1; level <= 12; ++level) prefs::SetInt(Format("levelstars_Fog_1_{0}", level), 3);
    Open("LevelSelect_fog");
    EXPECT_EQ(FindComponent<LevelSelectContainerPosition>()->CurrentLevelNumber, 1);
}

TEST_F(Chapter, TheInstructorsTickShowsTheStoredChoiceOnly) {
    // With nothing stored, the first instructor is ticked. A stored name ticks its own entry, and
    // an unknown name ticks none, written as -1 because it matches no index in the loop.
    for (const auto& [stored, tick] : {std::pair<std::string, int>{"", 0}, {"Beckie", 2}, {"Nobody", -1}}) {
        if (stored.empty()) {
            // The empty text stands for no stored choice, so the preference is removed and not
            // stored as an empty name.
            CurrentlyChosenCharacter.Delete();
        } else {
            CurrentlyChosenCharacter = stored;
        }
        Open("ChapterSelect");
        ChapterSelect::_inst->instructorChoice->SetActive(true);
        RunFrames(2);
        const SelectInstructor& choice = ChapterSelect::_inst->instructorChoice->Require<SelectInstructor>();
        for (int i = 0; i < std::ssize(choice.Chosen_CharacterTick); ++i)
            EXPECT_EQ(choice.Chosen_CharacterTick[i]->IsActiveSelf(), i == tick) << stored << " " << i;
    }
}

TEST_F(Chapter, ASeasonOutlastsTheMenusBetweenItsLevels) {
    Open("LevelSelect_fog");
    // The season is lost here while curMode still says seasons. Loading the next level must bring
    // fog back, both for the progress key and for the grid to return to.
    curSeason = SeasonsMode::OTHER;
    LevelDataManager::instance->LoadNextLevel(2);
    EXPECT_EQ(ScoreManager::ProgressName(curMode, 2), "Fog_1_2");
    EXPECT_EQ(LevelSelect::SceneOf(curMode), "LevelSelect_fog");
}

TEST_F(Chapter, TheNightTutorialShowsOnce) {
    // The time of day has to be set before the HUD is built, because a tutorial in a day level
    // switches itself off at once.
    LevelDataManager::levelData = std::make_shared<LevelData>();
    LevelDataManager::levelData->data->timePeriod = LevelDataDayNightEnum::Night;
    const Builder hud = [](Object& root) { BuildNightTutorial(ui::AddCanvas(root, "hud", 0)); };
    LoadScene(hud);
    EXPECT_TRUE(ui::ShowsText("headlight"));
    // Two presses reach the last text, which takes itself away after a moment; the wait of 1.6
    // seconds covers that.
    for (int press = 0; press < 2; ++press) FindComponent<NightTutorial>()->UpdateText();
    RunFor(1.6f);
    EXPECT_FALSE(FindComponent<NightTutorial>());
    LoadScene(hud);
    EXPECT_FALSE(FindComponent<NightTutorial>());
    // The showing and the two presses make three reports. Building the HUD a second time adds
    // none.
    EXPECT_EQ(Reported("display_ftue_level_night"), 3u);
}

// Each press of the beam button is one step, whatever the main switch has done to the lights in between; a tutorial
// that a day level switched off at once takes no step and reports none.
TEST_F(Chapter, TheNightTutorialTakesOneStepForEachPressOfTheBeamButton) {
    LevelDataManager::levelData = std::make_shared<LevelData>();
    struct Case {
        const char* name;
        bool night;
        int presses;
        float wait;             ///< Seconds after the presses.
        const char* shown;      ///< None once the tutorial has gone.
        const char* lastEvent;  ///< The last step reported.
    };
    // Each press moves on one text and reports one step. After the second press the last text
    // stays up for a while and then goes by itself; a third press removes it at once.
    for (const Case& expected :
         {Case{"none", true, 0, 0, "headlight button", "shown"}, Case{"one", true, 1, 0, "low beams", "tap_dim_light"},
          Case{"two, at once", true, 2, 0, "switches them off", "tap_full_light"},
          Case{"two, a moment later", true, 2, 1.6f, nullptr, "tap_full_light"},
          Case{"three", true, 3, 0, nullptr, "tap_off_light"}, Case{"one by day", false, 1, 0, nullptr, nullptr}}) {
        // The done flag is static, and each step's report leaves a stored mark. Without clearing
        // both, only the first case would show the tutorial and report its steps.
        NightTutorial::nightTutorialDone = false;
        for (const char* action : {"shown", "tap_dim_light", "tap_full_light", "tap_off_light"})
            prefs::Delete(std::string("display_ftue_level_night") + action);
        const size_t before = Reported("display_ftue_level_night");
        LevelDataManager::levelData->data->timePeriod =
            expected.night ? LevelDataDayNightEnum::Night : LevelDataDayNightEnum::Day;
        // Held as the HUD holds it, also once the tutorial has put itself away.
        NightTutorial* tutorial = nullptr;
        LoadScene([&tutorial](Object& root) { tutorial = &BuildNightTutorial(ui::AddCanvas(root, "hud", 0)); });
        for (int press = 0; press < expected.presses; ++press) tutorial->UpdateText();
        RunFor(expected.wait);
        RunFrames();
        EXPECT_EQ(FindComponent<NightTutorial>() != nullptr, expected.shown != nullptr) << expected.name;
        for (const char* text : {"headlight button", "low beams", "switches them off"}) {
            // Exactly the expected text may be on screen: the other two must be absent, and all
            // three once the tutorial has gone.
            EXPECT_EQ(ui::ShowsText(text), expected.shown && std::string_view(text) == expected.shown)
                << expected.name << ": " << text;
        }
        const auto sent = services::Analytics().Sent("display_ftue_level_night");
        // By day the press must leave the count of reports where it was, and there is no last step
        // to compare.
        if (!expected.lastEvent) {
            EXPECT_EQ(sent.size(), before) << expected.name;
            continue;
        }
        ASSERT_GT(sent.size(), before) << expected.name;
        EXPECT_EQ(sent.back().Params()["action"].String(), expected.lastEvent) << expected.name;
    }
}

// The hand points up: it is mirrored for down, turned for right, and both turned and mirrored for left.
TEST_F(Chapter, APointerTurnsOrMirrorsTowardsItsTarget) {
    using enum OnboardingPointer::Direction;
    Object& target = Object::Create("target");
    const struct {
        OnboardingPointer::Direction direction;
        Vec2 anchor;
        float turn;  ///< Degrees about z.
        Vec3 scale;
    } cases[] = {{Up, ui::kBottom, 0, {1, 1, 1}},
                 {Down, ui::kTop, 0, {1, -1, 1}},
                 {Right, ui::kLeft, 270, {1, 1, 1}},
                 {Left, ui::kRight, 90, {-1, 1, 1}}};
    for (const auto& expected : cases) {
        const Object& pointer = OnboardingPointer::Point(BuildHandPointer, target, expected.direction, {}).Self();
        const int name = static_cast<int>(expected.direction);
        EXPECT_EQ(pointer.Require<ui::Frame>().anchorMin, expected.anchor) << name;
        // Adding 360 before the remainder brings a negative angle into the range from 0 to 360, so
        // -90 and 270 compare as the same turn.
        EXPECT_NEAR(std::fmod(pointer.LocalEuler().z + 360.f, 360.f), expected.turn, 0.01f) << name;
        EXPECT_EQ(pointer.LocalScale(), expected.scale) << name;
    }
}

TEST_F(Chapter, PagesIgnoreATapWhileTheySlide) {
    Object& screen = Object::Create("pages").SetActive(false);
    auto& pages = screen.Add<LevelSelectionAnim>();
    pages.left = screen.AddChild("left").Add<ui::Button>();
    pages.right = screen.AddChild("right").Add<ui::Button>();
    for (int i = 0; i < 3; ++i) pages.panels.push_back(screen.AddChild("page").SetActive(i == 0));
    screen.SetActive(true);
    // The second tap comes while the first slide is running and must be dropped, so the screen
    // ends on page 1 and not on page 2.
    pages.RightBtn();
    pages.RightBtn();
    RunFor(0.4f);
    EXPECT_EQ(pages.currentPanel, 1);
    EXPECT_FALSE(pages.panels[0]->IsActive());
    // This tap heads for the last of the three pages, and the right button is already off before
    // another frame runs.
    pages.RightBtn();
    EXPECT_FALSE(pages.right->interactable);
}

TEST_F(Chapter, UnlockingLevelsOpensTheFirstOnesOfItsOwnChapterOnly) {
    LevelDataManager& catalogue = *LevelDataManager::instance;
    // A count of 3 unlocks up to level 2 only: the key for level 3 is not written at all.
    catalogue.UnlockLevels(ChapterMode::SCOLVAR, 3);
    EXPECT_TRUE(prefs::GetBool("islevelunlocked_Level_1_2"));
    EXPECT_FALSE(prefs::Has("islevelunlocked_Level_1_3"));

    // The 200 asked for exceeds the 150 levels of the chapter, so the keys stop at 149. Unlocking
    // levels here also opens the chapter itself.
    catalogue.UnlockLevels(ChapterMode::CHALLENGES, 200);
    EXPECT_TRUE(ChallengesUnlocked.Get());
    EXPECT_TRUE(prefs::GetBool("islevelunlocked_Mission_1_149"));
    EXPECT_FALSE(prefs::Has("islevelunlocked_Mission_1_150"));

    for (ChapterMode other : {ChapterMode::SEASONS, ChapterMode::FREE, ChapterMode::OTHER})
        catalogue.UnlockLevels(other, 10);
    // The calls for the chapters without levels of their own must not spill over into the lessons,
    // where 10 would have reached this key.
    EXPECT_FALSE(prefs::Has("islevelunlocked_Level_1_3"));
}

TEST_F(Chapter, TargetsFetchedOnlineFallBackToTheShippedOnesOnceRemoteConfigurationIsReady) {
    LoadDynamicData& targets = *LoadDynamicData::dynamicData;
    // Both addresses name a document that is not there, so the fetch fails and the shipped targets
    // have to step in.
    for (const char* key : {"CityDrivingDynamicLevelDataURL", "MissionDynamicLevelDataURL"})
        prefs::SetString(key, services::Url("/dynamic_values/missing.json"));
    // The launch has already stored targets, so two keys are removed to make it visible when they
    // are written again.
    for (const char* key : {"city_driving_star_1", "mission_bonus"}) prefs::Delete(key);
    isRemoteConfigDataReady = false;
    isLevelDynamicDataLoaded = false;
    // The coroutine waits for remote configuration, as its addresses may come from there. A second
    // with the flag down must therefore store nothing.
    targets.Start(targets.LoadValuesOnline());
    RunFor(1);
    EXPECT_FALSE(prefs::Has("city_driving_star_1"));

    isRemoteConfigDataReady = true;
    RunFor(3);
    EXPECT_TRUE(isLevelDynamicDataLoaded);
    EXPECT_EQ(prefs::GetIntArray("city_driving_star_1").size(), 100u);
    EXPECT_EQ(prefs::GetFloatArray("mission_bonus").size(), 150u);
    // The document numbers its levels from 1 and the stored list from 0, so level 150 is found at
    // index 149.
    EXPECT_EQ(targets.dynamic_Mission_Data["150"]["Star_3"].Int(), prefs::GetIntArray("mission_star_3").at(149));
}

TEST_F(Chapter, FreeDriveUnlocksForItsPriceOnlyWhenThePlayerHasIt) {
    Open("ChapterSelect");
    ChapterSelect& hub = *ChapterSelect::_inst;
    // One coin below the price: the call must change neither the lock nor the balance.
    prefs::SetInt("coinbalance", 59'999);
    hub.ShowOpenWorldLockScreen();
    hub.FreeDriveUnlockWithCoin();
    RunFrames(3);
    EXPECT_FALSE(FreeDriveUnlocked.Get());
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 59'999);

    // The same hub is used again without reopening, so the earlier refusal must not block a later
    // purchase. The exact price is enough and leaves 0.
    prefs::SetInt("coinbalance", 60'000);
    hub.FreeDriveUnlockWithCoin();
    EXPECT_TRUE(FreeDriveUnlocked.Get());
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_EQ(fb_total_coins_spent.Get(), 60'000);
    EXPECT_TRUE(hub.CongratsPopUp->IsActiveSelf());
    EXPECT_FALSE(hub.FreeDriveLockedPopUp->IsActiveSelf());

    hub.StartFreeMode();
    EXPECT_EQ(levelNo, "free_drive");
    EXPECT_EQ(gameState, GameStates::GAME_PLAY);
}

TEST_F(Chapter, TheFreeDrivePopupsAreTidyAtEverySize) {
    // Free drive needs 70 levels, so 30 done leave the 40 that the popup must name.
    Complete(ChapterMode::SCOLVAR, 30);
    Open("ChapterSelect");
    ChapterSelect& hub = *ChapterSelect::_inst;
    // A squarish tablet shape, a long phone shape and the common 16:9 shape, so that the layout is
    // tried both narrow and wide.
    for (const Vec2& size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 720)}) {
        platform::SetScreenSize(size);
        hub.ShowOpenWorldLockScreen();
        RunFor(0.5f);
        EXPECT_TRUE(ui::ShowsText("40 more levels")) << size.x;
        EXPECT_TRUE(hub.RequiredLevelTextFreeDriveLOCKED->upperCase);
        EXPECT_EQ(ui::FindUntidiness(), std::vector<std::string>()) << size.x;
        // Closes the lock popup before the congratulations are shown, so that each popup is
        // measured by itself, and puts the chapter back to OTHER.
        hub.LaterUnlocked();
        EXPECT_EQ(curMode, ChapterMode::OTHER);

        hub.ShowFreeDriveUCongratsPopup();
        RunFor(0.5f);
        EXPECT_EQ(ui::FindUntidiness(), std::vector<std::string>()) << size.x;
        Tap("later");
    }
}

TEST_F(Chapter, TheFirstVisitBringsTheFreeDrivePopupsToTheFront) {
    // Takes back the mark the fixture stored, which makes the next opening of the hub a first
    // visit.
    prefs::Delete("ftueIntroOver");
    Open("ChapterSelect");
    const Object& popups = *ChapterSelect::_inst->FreeDrivePopups;
    // Being in front is checked as being the last child of the parent. The visit then stores its
    // mark, so later openings are not first visits.
    EXPECT_EQ(popups.SiblingIndex(), popups.Parent()->ChildCount() - 1);
    EXPECT_TRUE(prefs::Has("ftueIntroOver"));
}

TEST_F(Chapter, AMapLoadsOnItsOwnAndThenTheScenesOverIt) {
    // The map loads first and replaces the hub; the scenes listed last are added some time later.
    // The map must still be the active scene after they arrive.
    LevelDataManager::instance->LoadMap("LevelSelect", "", {"Settings"});
    RunFrames(2);
    EXPECT_EQ(scenes::Active(), "LevelSelect");
    EXPECT_FALSE(scenes::IsLoaded("Settings")) << "the other scenes wait for the next look";
    RunFor(0.3f);
    EXPECT_EQ(scenes::Active(), "LevelSelect");
    EXPECT_TRUE(scenes::IsLoaded("Settings"));
    EXPECT_FALSE(scenes::IsLoaded("ChapterSelect"));
}

// The tiles show the pictures on the device once all six are there, whether or not this run's list has been
// fetched yet; with one missing they all keep the hub's own.
TEST_F(Chapter, TheOtherGamesShowTheirDownloadedPicturesOnlyWhenAllSixAreThere) {
    // Four pixels of four bytes each make the 16 bytes; encoding them gives a real PNG that the
    // tiles can decode.
    const std::string picture = Texture::FromPixels(2, 2, std::vector<std::uint8_t>(16, 200))->EncodePng();
    for (int slot = 1; slot <= 6; ++slot) {
        files::Write(files::DataPath(Format("alsoPlayImg_{0}.alsoplay", slot)), picture);
    }
    const struct {
        const char* name;
        // The sixth picture is taken away or put back for each case, while ready says whether this
        // run's list has been fetched. Only the sixth picture decides what is shown.
        bool sixth, ready, shown;
    } cases[] = {{"five, fetched", false, true, false},
                 {"six, not fetched yet", true, false, true},
                 {"six, fetched", true, true, true}};
    for (const auto& step : cases) {
        if (!step.sixth) files::Remove(files::DataPath("alsoPlayImg_6.alsoplay"));
        if (step.sixth) files::Write(files::DataPath("alsoPlayImg_6.alsoplay"), picture);
        MoreGamesDataReady = step.ready;
        Open("ChapterSelect");
        Tap("more_games");
        // Decoded off the main thread and handed over one a frame, they show together once the sixth has come.
        RunFrames(12);
        const AlsoPlayTiles& games = ChapterSelect::_inst->moreGames->Require<AlsoPlayTiles>();
        for (const Ref<ui::Image>& tile : games.tiles) EXPECT_EQ(tile->texture != nullptr, step.shown) << step.name;
    }
}

TEST_F(Chapter, TheFirstGamesTileReportsEachEventWhole) {
    Open("ChapterSelect");
    // Each click opens one address and sends one event of each kind, so two clicks give two of
    // everything. Each cross_promotion event must carry its own last_unlocked_level.
    ChapterSelect::_inst->promoClick1();
    ChapterSelect::_inst->promoClick2();
    RunFrames(1);
    EXPECT_EQ(platform::OpenedAddresses().size(), 2u);
    ASSERT_EQ(Reported("cross_promotion"), 2u);
    for (const auto& event : services::Analytics().Sent("cross_promotion"))
        EXPECT_THAT(event.Params().Dump(), testing::HasSubstr("last_unlocked_level"));
    EXPECT_EQ(Reported("tap_promotions"), 2u);
}

TEST_F(Chapter, NoVideoUnlocksTheNightDrives) {
    Open("ChapterSelect");
    ChapterSelect& hub = *ChapterSelect::_inst;
    // Chooses the night drives as the chapter the videos count for. Thirty are far more than the
    // ten that open the challenges, so a count going to the wrong chapter would show.
    hub.WatchVideoToUnlockChapterNightDriving();
    for (int video = 0; video < 30; ++video) hub.UnlockChapterByWatchAd();
    EXPECT_FALSE(NightUnlocked.Get());
    EXPECT_FALSE(ChallengesUnlocked.Get());
    EXPECT_EQ(Reported("chapter_unlock_video_watched"), 0u);
}

TEST(ChapterSelectAds, AVideoCountGoesDownToTheLastOneAndNoFurther) {
    const struct {
        int before, after;
        bool counted, unlocked;
    } cases[] = {{3, 2, true, false}, {1, 0, true, true}, {0, 0, false, false}, {-2, -2, false, false}};
    for (const auto& one : cases) {
        int count = one.before;
        // Starts as the opposite of the expected answer, so the check fails if the call leaves the
        // flag unwritten.
        bool unlocked = !one.unlocked;
        // Only the step from 1 to 0 unlocks. A count already at 0 or below is neither lowered nor
        // counted, so further videos cannot unlock a second time.
        EXPECT_EQ(ChapterSelect::CanReduceAdCounter(count, unlocked), one.counted) << one.before;
        EXPECT_EQ(count, one.after) << one.before;
        EXPECT_EQ(unlocked, one.unlocked) << one.before;
    }
}

TEST_F(Chapter, DevelopersFindTheAdToolsInATidyDialog) {
    Open("ChapterSelect");
    EXPECT_FALSE(ui::FindTappable("developer"));
    EXPECT_THAT(ui::FindUntidiness(), testing::IsEmpty());
    platform::SetDeveloper(true);
    // Opened again so that the hub is built with the developer switch on.
    Open("ChapterSelect");
    for (const Vec2& size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 720)}) {
        platform::SetScreenSize(size);
        RunFrames(2);
        EXPECT_THAT(ui::FindUntidiness(), testing::IsEmpty()) << size.x;
    }
    Tap("developer");
    for (const char* tool : {"load_ad", "show_ad", "start_ads", "permission"}) EXPECT_TRUE(ui::FindTappable(tool));
    EXPECT_THAT(ui::FindUntidiness(), testing::IsEmpty());
    Tap("close");
    EXPECT_FALSE(ui::FindTappable("load_ad"));
    Tap("developer");
    // The ads are started before one is loaded, and loaded before it is shown; the waits give each
    // step time to finish.
    Tap("start_ads");
    RunFor(2);
    Tap("load_ad");
    RunFor(3);
    EXPECT_TRUE(VNLAdHelper::IsInterstitialReady());
    Tap("show_ad");
    RunFrames(2);
    EXPECT_TRUE(VNLAdHelper::isInterstitialOrVideoAdOpen);
    // The switch belongs to the platform and not to the scene, so it is put back by hand.
    platform::SetDeveloper(false);
}

TEST(LevelShortUtility, AButtonsLevelIsTheNumberAfterItsLeadingLetters) {
    const std::pair<const char*, int> names[] = {
        {"Level_7", 7}, {"Level_1_7", 1}, {"Mission_150", 150}, {"12", 12}, {"Level_", 0}, {"Button (3)", 0}, {"", 0}};
    for (const auto& [name, level] : names) EXPECT_EQ(LevelShortUtility::LevelNumberOf(name), level) << name;
}

TEST_F(Chapter, TheSignsAssetTakesItsPicturesFromItsList) {
    assets::Register<LevelIntroData>(LevelIntroData::ResourcePath, [] {
        // Three pictures for two records: the pictures are handed out in order, the extra one is
        // dropped, and the records keep their other values, such as the yDiff of 4.
        return LevelIntroData{{"signs/stop", "signs/yield", "signs/extra"}, {{"old", 3}, {"old", 4}}};
    });
    Object::Create("tools").Add<LevelIntroDataTemp>();
    RunFrames(2);
    const auto intros = assets::Load<LevelIntroData>(LevelIntroData::ResourcePath);
    ASSERT_EQ(intros->scolvarIntroData.size(), 2u);
    // Signs are looked up by a number that starts at 1, so 2 finds the second record.
    EXPECT_EQ(intros->Find(2)->image, "signs/yield");
    EXPECT_EQ(intros->Find(2)->yDiff, 4);
}

TEST_F(Chapter, OlderLevelButtonsShowTheirStoredStatus) {
    Object& page = Object::Create("page").SetActive(false);
    // Stores the status under the button's name, for example Level3, before the page is switched
    // on, so that the button reads it when it starts.
    const auto addButton = [&page](const char* name, int status) {
        prefs::SetInt(Format("Level{0}", name), status);
        Object& object = page.AddChild(name);
        object.Add<ui::Button>();
        auto& button = object.Add<SelectLevelButtons>();
        button.text = object.AddChild("text");
        button.lock = object.AddChild("lock");
        for (int i = 0; i < 3; ++i) button.stars.push_back(object.AddChild("star").Add<ui::Image>());
        button.star = "ui/icons/star";
        return &button;
    };
    // Levels 1 and 2 both have status 0, yet only the first is open: it needs no earlier progress.
    // Status 3 means two stars, so the third star keeps its own picture.
    SelectLevelButtons* first = addButton("1", 0);
    SelectLevelButtons* locked = addButton("2", 0);
    SelectLevelButtons* twoStars = addButton("3", 3);
    page.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(first->Self().Require<ui::Button>().interactable);
    EXPECT_FALSE(locked->Self().Require<ui::Button>().interactable);
    EXPECT_TRUE(locked->lock->IsActiveSelf());
    EXPECT_FALSE(twoStars->lock->IsActiveSelf());
    EXPECT_EQ(twoStars->stars[1]->sprite, "ui/icons/star");
    EXPECT_NE(twoStars->stars[2]->sprite, "ui/icons/star");
}

TEST_F(Chapter, PagesOpenAtThePageStoredForTheirKind) {
    // The page of the other kind is set to a different number, so that reading the wrong key would
    // open page 1 instead of 2.
    prefs::SetInt("status5", 2);
    prefs::SetInt("status", 1);
    Object& screen = Object::Create("pages").SetActive(false);
    auto& pages = screen.Add<LevelSelectionAnim>();
    pages.isSnow = true;
    pages.left = screen.AddChild("left").Add<ui::Button>();
    pages.right = screen.AddChild("right").Add<ui::Button>();
    for (int i = 0; i < 3; ++i) pages.panels.push_back(screen.AddChild("page").SetActive(i == 0));
    screen.SetActive(true);
    RunFor(0.4f);
    EXPECT_EQ(pages.currentPanel, 2);
    EXPECT_EQ(pages.panelNum, 2);
    // Going left from the stored page must work as if the player had paged there, which shows that
    // the stored page is the real starting point.
    pages.Leftbutton();
    RunFor(0.4f);
    EXPECT_EQ(pages.currentPanel, 1);
}

TEST_F(Chapter, ALongSweepRestsAtTheFarEnd) {
    Object& target = Object::Create("target");
    OnboardingPointer& pointer =
        OnboardingPointer::Point(BuildHandPointer, target, OnboardingPointer::Direction::Up, {});
    pointer.offset = 10;
    pointer.duration = 2;
    // Run again because offset and duration were changed after Point had already set the pointer
    // up.
    pointer.Init({});
    // The pointer is halfway out at 0.5 seconds, at the far end at both 1.5 and 2.5, and halfway
    // back at 3.5. A sweep without a rest would have left the end by 2.5.
    const std::pair<float, float> heights[] = {{0.5f, -5}, {1.5f, -10}, {2.5f, -10}, {3.5f, -5}};
    float elapsed = 0;
    for (const auto& [time, height] : heights) {
        // The times are counted from the start, so only the difference to the last one is run: 0.5
        // and then 1 second each time.
        RunFor(time - std::exchange(elapsed, time));
        EXPECT_NEAR(pointer.Self().LocalPosition().y, height, 0.6f) << time;
    }
}

TEST_F(Chapter, AChapterTileShowsItsStarsOrTheStarsItNeeds) {
    prefs::SetInt("unlockCity", 1);
    const struct {
        bool isLicence;
        const char* key;
        const char* count;
        bool isLockShown;
    } tiles[] = {{false, "unlockCity", "12/60", false}, {false, "unlockNight", "40", true}, {true, "", "12/60", true}};
    for (const auto& one : tiles) {
        Object& object = Object::Create("tile").SetActive(false);
        auto& tile = object.Add<ChapterStatus>();
        tile.unlockedPrefKey = one.key;
        tile.isLicence = one.isLicence;
        tile.Stars_achived = 12;
        tile.stars_required = 40;
        tile.lockImage = object.AddChild("lock");
        tile.starImage = object.AddChild("star");
        tile.toast = object.AddChild("toast");
        tile.lockStatus = object.AddChild("status");
        for (Ref<ui::Text>& text : tile.lockcondition) text = object.AddChild("text").Add<ui::Text>();
        object.SetActive(true);
        RunFrames(1);
        EXPECT_EQ(tile.lockcondition[0]->text, one.count) << one.key;
        EXPECT_EQ(tile.lockImage->IsActiveSelf(), one.isLockShown) << one.key;
        if (one.isLicence) continue;
        EXPECT_FALSE(tile.toast->IsActiveSelf());
        // The toast appears as soon as the coroutine starts, before any frame has run. It lasts
        // the one second passed in, so 1.2 seconds later both the toast and the running mark are
        // gone.
        tile.Start(tile.showtoast(1));
        EXPECT_TRUE(tile.toast->IsActiveSelf() && tile.endcoroutine);
        RunFor(1.2f);
        EXPECT_FALSE(tile.toast->IsActiveSelf() || tile.endcoroutine);
    }
}

// A long name shrinks every title of the row with it, so that no tile reads smaller than the others; a row that fits
// keeps the title size.
TEST_F(Chapter, TheHubsChapterTitlesShareTheLargestSizeThatFitsThemAll) {
    for (const auto& [language, shrinks] : {std::pair{"English", false}, {"Romanian", true}}) {
        // The language is set before the hub opens, so that the titles are measured with the names
        // they will show.
        ASSERT_TRUE(localisation::TrySetLanguage(language));
        Open(sceneNameChapterSelect);
        std::vector<float> sizes;
        for (const char* tile : {"lessons", "challenges", "night", "seasons"}) {
            const Object* button = FindObject(tile);
            ASSERT_TRUE(button) << tile;
            sizes.push_back(button->GetInChildren<ui::Text>()->fontSize);
        }
        // All four sizes must match the first one, so comparing that one with the title size
        // settles the question for the whole row.
        EXPECT_THAT(sizes, testing::Each(sizes.front())) << language;
        EXPECT_EQ(sizes.front() < theme::kTitleSize, shrinks) << language;
    }
}

TEST_F(Chapter, TheDormantHelpersOfTheScreensDoWhatTheySay) {
    Open("LevelSelect");
    LevelSelect& screen = *FindComponent<LevelSelect>();
    // The label is supplied here by hand, and its text is what the switch goes by: Day becomes
    // Dusk and Dusk becomes Day.
    screen.LightText = Object::Create("light").Add<ui::Text>();
    screen.LightText->text = "Day";
    screen.LightOnOff();
    EXPECT_EQ(screen.LightText->text, "Dusk");
    screen.LightOnOff();
    EXPECT_EQ(screen.LightText->text, "Day");

    EXPECT_TRUE(LevelSelect::GetSpriteFromResources("art/tiles/level_day"));
    EXPECT_FALSE(ChapterSelect::GetSpriteFromResources("art/tiles/no_such_picture"));

    LevelDataManager::levelData = std::make_shared<LevelData>();
    LevelDataManager::levelData->data->timePeriod = LevelDataDayNightEnum::Night;
    LoadScene([](Object& root) { BuildNightTutorial(ui::AddCanvas(root, "hud", 0)); });
    NightTutorial& tutorial = *FindComponent<NightTutorial>();
    // Hiding is not the same as finishing: the tutorial must still be there to be shown again with
    // the same text.
    tutorial.HideVisibility();
    RunFrames(1);
    EXPECT_FALSE(ui::ShowsText("headlight"));
    tutorial.RestoreVisibility();
    RunFrames(1);
    EXPECT_TRUE(ui::ShowsText("headlight"));
}

TEST(ChapterConfig, AnUnlistedLevelStaysInTheLastCity) {
    ChapterConfig config;
    config.name = "Bus";
    config._environmentScenes = {"Old", "New"};
    config._City1Scenes = {"Bus_Level_1", "Bus_Level_2"};
    // Level 2 is listed for both cities, with a small l in the second list, and the second city is
    // the answer. Level 3 is in neither list and gets the last environment scene.
    config._City2Scenes = {"Bus_level_2"};
    EXPECT_EQ(config.GetCityScene(1), "Old");
    EXPECT_EQ(config.GetCityScene(2), "New");
    EXPECT_EQ(config.GetCityScene(3), "New");
}

}  // namespace
