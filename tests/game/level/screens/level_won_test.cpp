#include "end_screens_test.h"
#include "engine/animation/animator.h"
#include "engine/net/network.h"
#include "engine/ui/dialog.h"
#include "game/ads/ad_state.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/upsell.h"
#include "game/core/lib/server_time_manager.h"
#include "game/level/rewards_link.h"
#include "game/level/screens/level_won/interim_highlighter.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/rewards/crate_system_manager.h"
#include "game/rewards/crates/free_crate_ui_handler.h"
#include "services/backends/ad_network.h"

using namespace VNLGameConstants;

namespace {

class LevelWonTest : public EndScreensTest {
protected:
    static void Win(int lesson, int stars = 3, float seconds = 5.5f) {
        EndLesson(lesson, stars);
        Open("InterimScreen", seconds);
    }
    static InterimScreen& Screen() { return *InterimScreen::instance; }
};

TEST_F(LevelWonTest, RevealsStarsThenCoinsThenButtons) {
    Win(3, 2, 1.5f);
    // Two stars: the first and the second land, the third is dropped.
    EXPECT_TRUE(Screen().star1Animator->IsInState("earned"));
    EXPECT_TRUE(Screen().star2Animator->IsInState("earned"));
    EXPECT_TRUE(Screen().star3Animator->IsInState("missed"));
    EXPECT_TRUE(ui::ShowsText("Rules followed: 4/5"));
    EXPECT_EQ(Screen().coinBalanceText->text, "250");
    EXPECT_FALSE(ui::FindTappable("next"));

    RunFor(4);
    EXPECT_EQ(Screen().earnedCoins->text, "50");
    EXPECT_EQ(Screen().coinBalanceText->text, "300");
    EXPECT_TRUE(services::Ads().IsBannerVisible());
    ExpectTidy();
    Tap("next");
    EXPECT_TRUE(scenes::IsLoaded("GameOver"));
}

TEST_F(LevelWonTest, EachStarCountLandsItsStarsInTurn) {
    const struct {
        int stars;
        const char *first, *second, *third;
    } cases[] = {
        {1, "earned", "missed", "missed"},
        {2, "earned", "earned", "missed"},
        {3, "earned", "earned", "earned"},
    };
    for (const auto& one : cases) {
        Win(3, one.stars, 0.6f);  // Stars 1 and 2 have had their turn, the third waits for 0.8 s.
        EXPECT_TRUE(Screen().star3Animator->IsInState("empty")) << one.stars;
        RunFor(0.3f);
        EXPECT_TRUE(Screen().star1Animator->IsInState(one.first)) << one.stars;
        EXPECT_TRUE(Screen().star2Animator->IsInState(one.second)) << one.stars;
        EXPECT_TRUE(Screen().star3Animator->IsInState(one.third)) << one.stars;
    }
}

TEST_F(LevelWonTest, TheVideoTriplesThenDoublesAndTheScreenWaitsForItToClose) {
    Win(3);
    // The panel wears the dress of the multiplier it offers.
    EXPECT_EQ(Screen().multiplierCountImage->sprite, Screen().image3X);
    EXPECT_EQ(Screen().rightSideBG->sprite, Screen().rightSideBGData3X.bgSprite);
    Screenshot("/tmp/level_won_3x.png");
    Tap("multiplier_video");
    RunFor(12);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 400);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 5);
    Tap("close");
    RunFor(2.5f);
    EXPECT_EQ(Screen().earnedCoins->text, "150");
    EXPECT_FALSE(ui::FindTappable("multiplier_video") || ui::FindTappable("next"));
    ExpectTidy();
    RunFor(1.5f);
    EXPECT_TRUE(scenes::IsLoaded("GameOver"));

    Win(4);
    EXPECT_EQ(Screen().multiplierCountImage->sprite, Screen().image2X);
    EXPECT_EQ(Screen().rightSideBG->sprite, Screen().rightSideBGData2X.bgSprite);
    EXPECT_NE(Screen().rightSideBGData2X.bgSprite, Screen().rightSideBGData3X.bgSprite);
    ExpectTidy();
    Screenshot("/tmp/level_won_2x.png");
    WatchVideo("multiplier_video");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 450);
}

// The multiplier's rows show what it would pay as amounts written as they stand, and leave out what the level did not
// earn.
TEST_F(LevelWonTest, TheMultipliersRowsReadAsTheyStand) {
    Win(3);
    ASSERT_EQ(Screen().SetMultiplier(700, 0, 600), 2);
    const InterimScreen::EarnedRewardUIClass& rows = Screen().coinMultiplierEarnedRewardUIClass;
    EXPECT_EQ(rows.coinValueText->text, "1400");
    EXPECT_FALSE(rows.blueprintValueGO->IsActiveSelf());
    EXPECT_TRUE(rows.keyValueGO->IsActiveSelf());
    EXPECT_EQ(rows.keyValueText->text, "1200");
    EXPECT_EQ(rows.keyValueText->color, Screen().rightSideBGData2X.colorOfFont);
}

TEST_F(LevelWonTest, AnAbandonedMultiplierPaysNothingAndDoesNotTakeTheNextReward) {
    Win(3);
    Tap("multiplier_video");
    Tap("ad_skip");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 300);

    WatchVideo("ad_free");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 400);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 3);
    EXPECT_EQ(Screen().earnedCoins->text, "150");
    EXPECT_FALSE(services::Ads().IsBannerVisible());
}

TEST_F(LevelWonTest, OfflineTheVideoAndLevelsBeyondTheGracePlaysAreRefused) {
    Win(3);
    network::SetConnected(false);
    Tap("multiplier_video");
    EXPECT_TRUE(ui::IsAlertShown());
    EXPECT_FALSE(doubleCoins);
    EXPECT_NE(LastSent("display_no_internet").find("rewards_video_3X"), std::string::npos);
    PressBack();

    Tap("next");
    ExpectTidy();
    Tap("ok");
    EXPECT_TRUE(scenes::IsLoaded("InterimScreen"));
    network::SetConnected(true);
    Tap("next");
    EXPECT_TRUE(scenes::IsLoaded("GameOver"));
}

// The coins a level earned are an amount, written as it stands; the ad-free video's payout names the total it adds to.
TEST_F(LevelWonTest, TheEarnedCoinsReadAsTheyStandAndTheAdFreePayoutCallsThemTheTotal) {
    EndLesson(3, 3);
    GameManager::totalCoinsEarnedInThisLevel = 1240;
    Open("InterimScreen", 5.5f);
    EXPECT_EQ(Screen().earnedCoins->text, "1250");

    WatchVideo("ad_free");
    EXPECT_EQ(Screen().earnedCoins->text, "1350");
    EXPECT_EQ(Screen().youEarnedCoinsText->text, "Total earned");
}

// A connection back after the no-internet popup is reported by the won screen only where the popup could stand: for a
// next level beyond the grace plays.
TEST_F(LevelWonTest, TheConnectionBackIsReportedOnlyPastTheGracePlays) {
    const struct {
        int lesson;
        bool reported;
    } cases[] = {
        {3, false},  // The next lesson, 4, starts offline too.
        {5, true},
    };
    Grace_plays = 4;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.lesson);
        Win(one.lesson);
        noInternetPopupShown = true;
        const size_t before = CountSent("graceplay_popup");
        Tap("next");
        // The event is left open: it goes out with the next one.
        AnalyticsEvent("probe").Send();
        EXPECT_EQ(CountSent("graceplay_popup"), before + (one.reported ? 1 : 0));
        EXPECT_EQ(noInternetPopupShown, !one.reported);
        LoadScene([](Object&) {});
        RunFrames(4);
    }
}

TEST_F(LevelWonTest, ATestDriveCountsEachLevelOnceAndThenHandsBackTheOwnCar) {
    CurrentCar = "Shark";
    CarBeforeTestDrive = DefaultCar;
    prefs::SetInt("Shark_testDriveUnlockWatchAdsCount", 0);
    prefs::SetInt("Shark_testDriveUnlockedLevelPlayedCount", 2);
    Win(5, 3, 0.2f);
    Win(5, 3, 0.2f);
    EXPECT_EQ(CurrentCar.Get(), "Shark");
    Win(6, 3, 0.2f);
    EXPECT_EQ(CurrentCar.Get(), DefaultCar);
}

TEST_F(LevelWonTest, AWaitingCrateOffersOnlyToPassItByAndItsAnswerLeadsBackToTheButtons) {
    Win(3, 3, 0.2f);
    Screen().OpenVipCratePanel();
    RunFor(5.5f);
    EXPECT_TRUE(ui::FindTappable("next"));
    EXPECT_FALSE(ui::FindTappable("replay"));

    // Claimed, the crate hides the buttons; its reward panel closed, they come back, and the screen stays.
    Screen().crateSystemUIHandler->vipRewardClaimed();
    RunFor(0.5f);
    EXPECT_FALSE(ui::FindTappable("next"));
    CratePanel::OnRewardPanelCloseButtonPressedEvent(*Screen().crateSystemUIHandler);
    RunFor(3);
    EXPECT_FALSE(scenes::IsLoaded("GameOver"));
    EXPECT_TRUE(ui::FindTappable("next"));
    EXPECT_TRUE(ui::FindTappable("replay"));
    Screen().NextButtonPressed();
    RunFor(1);
    EXPECT_TRUE(scenes::IsLoaded("GameOver"));
}

// The first free crate on the screen brings the crate tutorial: it dims the rest of the screen until the crate is
// claimed.
TEST_F(LevelWonTest, TheCrateTutorialDimsTheRestUntilTheCrateIsClaimed) {
    Win(3, 3, 0.2f);
    Screen().OpenFreeCratePanel();
    EXPECT_TRUE(Screen().freeCratePanel->IsActiveSelf());
    Screen().crateFTUEHandler->CrateDisplayed();
    RunFor(1.2f);
    EXPECT_TRUE(Screen().highlighter->IsHighlightApplied());
    EXPECT_NE(LastSent("display_ftue_level").find("action='shown'"), std::string::npos);

    Screen().crateFTUEHandler->CrateDisplayed();  // The highlight listens once.
    EXPECT_EQ(CountSent("display_ftue_level"), 1u);
    Screen().crateFTUEHandler->CrateClaimed();
    EXPECT_FALSE(Screen().highlighter->IsHighlightApplied());
    EXPECT_NE(LastSent("display_ftue_level").find("action='tap'"), std::string::npos);
}

// The dimmer counts as applied once it starts to fade up, half a second after it is asked for; a reset before then puts
// it away for good.
TEST_F(LevelWonTest, TheHighlightIsAppliedAsItFadesUpAndAnEarlyResetPutsItAway) {
    Win(3, 3, 0.2f);
    InterimHighlighter& highlighter = *Screen().highlighter;
    highlighter.HighlightRightPanel();
    RunFor(0.3f);
    EXPECT_FALSE(highlighter.IsHighlightApplied());
    RunFor(0.4f);
    EXPECT_TRUE(highlighter.IsHighlightApplied());

    highlighter.ResetHighlights();
    highlighter.HighlightRightPanel();
    RunFor(0.2f);
    highlighter.ResetHighlights();
    RunFor(1.5f);
    EXPECT_FALSE(highlighter.IsHighlightApplied());
    EXPECT_FALSE(highlighter.leftPanelFader->Self().IsActiveSelf());
}

// A ready free crate takes the multiplier's place; once it has slid in, the tutorial dims the rest, the first time
// only; opening the crate on its panel ends it.
TEST_F(LevelWonTest, AReadyFreeCrateStartsTheCrateTutorialOnceAndItsOpeningEndsIt) {
    CrateSystemManager::Instance().Init();
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW() - 60 * 60 * 1000);
    Win(3, 3, 6);
    ASSERT_TRUE(Screen().highlighter->IsHighlightApplied());
    FreeCrateUIHandler* panel = FindComponent<FreeCrateUIHandler>();
    ASSERT_TRUE(panel);
    panel->OnFreeCrate();
    EXPECT_FALSE(Screen().highlighter->IsHighlightApplied());
    EXPECT_NE(LastSent("display_ftue_level").find("action='tap'"), std::string::npos);
}

TEST_F(LevelWonTest, AReadyFreeCrateStartsTheCrateTutorialOnce) {
    for (const bool first : {true, false}) {
        CrateSystemManager::Instance().Init();
        CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW() - 60 * 60 * 1000);
        const size_t sent = CountSent("display_ftue_level");
        Win(3, 3, 6);
        ASSERT_TRUE(Screen().freeCratePanel->IsActiveSelf()) << first;
        EXPECT_EQ(Screen().highlighter->IsHighlightApplied(), first);
        EXPECT_EQ(CountSent("display_ftue_level") - sent, first ? 1u : 0u);
        Screen().crateFTUEHandler->CrateClaimed();
        EXPECT_FALSE(Screen().highlighter->IsHighlightApplied());
    }
}

// The multiplier alternates from one level-won screen to the next even where a crate stood in its place.
TEST_F(LevelWonTest, AReadyCrateStillTurnsTheMultiplierOver) {
    multiplier2X3XToggle = false;
    CrateSystemManager::Instance().Init();
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW() - 60 * 60 * 1000);
    Win(3, 3, 6);
    ASSERT_TRUE(Screen().freeCratePanel->IsActiveSelf());
    EXPECT_TRUE(multiplier2X3XToggle.Get());
}

// After the crate tutorial the player goes straight on to the next level, past the level-end screen.
TEST_F(LevelWonTest, OnceTheCrateTutorialIsShownNextSkipsTheLevelEnd) {
    Win(3);
    Screen().crateFTUEShown = true;
    Tap("next");
    RunFor(1);
    EXPECT_FALSE(scenes::IsLoaded("GameOver"));
    EXPECT_EQ(levelFromSource, "next_interim_win");
}

}  // namespace
