#include "engine/ui/dialog.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/level/hud/revive_popup.h"
#include "hud_test.h"

using namespace VNLGameConstants;

namespace {

class PoliceStopTest : public HudTest {
protected:
    /// What the level controller does once the rules broken reach the limit.
    static void GetStopped() {
        ScoreManager::UpdateCoinBalance(2000, ConsumableChangeType::None);
        noOfRulesNotFollowed = 5;
        isCopBustingStarted = true;
        Level().currentGameState = GameManager::AllGameStates::COPBUSTING;
        Hud().ShowCopBustingPanel(true);
        RunFor(1);
        Hud().CopBustingBottomPanelShow();
        RunFor(1);
        CloseLiveryOffer();
    }

    /// Drives on from a stop and checks that `report` was already sent when the level heard the stop was over.
    static void ExpectStopEndsAfter(void (*driveOn)(), std::string_view report) {
        StartLesson(6);
        GetStopped();
        std::optional<size_t> reportsWhenOver;
        GameManager::OnCopBustingStatusChange.Add(Forever(), [&](bool started) {
            if (!started) reportsWhenOver = CountSent(report);
        });
        const size_t before = CountSent(report);
        driveOn();
        RunFrames(2);
        GameManager::OnCopBustingStatusChange.Remove(Forever());
        ASSERT_TRUE(reportsWhenOver) << "the stop never ended";
        EXPECT_EQ(*reportsWhenOver, before + 1);
    }
};

TEST_F(PoliceStopTest, ThePanelTakesOverTheControlsAndTheBackKey) {
    StartLesson(6);
    GetStopped();
    EXPECT_FALSE(ui::FindTappable("gas"));
    EXPECT_TRUE(ui::FindTappable("give_up") && ui::FindTappable("restart"));
    EXPECT_FALSE(Hud().HandleBackButton());
    EXPECT_FALSE(scenes::IsLoaded(sceneNamePause));
    ExpectTidy();
    Screenshot("/tmp/police.png");
}

// Without the panel there is nothing to pay or restart with: the stop ends the level as giving up does.
TEST_F(PoliceStopTest, AStopWithoutItsPanelEndsTheLevel) {
    StartLesson(6);
    Level().currentGameState = GameManager::AllGameStates::COPBUSTING;
    Destroy(*Hud().copBustingPanel);
    RunFrames();
    Hud().ShowCopBustingPanel(true);
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::GAMELOSE);
    EXPECT_EQ(CountSent("cop_busting_popup_shown"), 0u);
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameGameOver); }, 5));
}

TEST_F(PoliceStopTest, PayingTheFineDrivesOn) {
    StartLesson(6);
    GetStopped();
    const int coins = ScoreManager::GetCoinBalance();
    Tap("pay");
    RunFor(1);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins - copBustingReviveCoinCount);
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
    EXPECT_FALSE(isCopBustingStarted);
    EXPECT_FALSE(Hud().copBustingPanel->IsActive());
    EXPECT_TRUE(ui::FindTappable("gas"));
}

TEST_F(PoliceStopTest, GivingUpGoesStraightToTheEndScreen) {
    StartLesson(6);
    GetStopped();
    // The level controller meets the lost state in the frame before the end screen replaces the level.
    input::PostPointerDown(0, ui::FindTappable("give_up")->point);
    RunFrames();
    input::PostPointerUp(0);
    RunFrames();
    EXPECT_FALSE(ShowRevivePopup::Instance->PopUp->IsShown());
    EXPECT_FALSE(Level_win_lose);
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameGameOver); }, 5));
    RunFor(4);
    EXPECT_EQ(clocks::TimeScale(), 1);
    EXPECT_TRUE(ui::FindTappable("replay"));
    EXPECT_EQ(CountSent("revive_popup"), 0u);
}

// The level hears that the stop is over only after the drive-on is on record: the ticket for the fine, the video's
// own reports for a video.
TEST_F(PoliceStopTest, TheStopEndsForTheLevelAfterTheFineIsReported) {
    ExpectStopEndsAfter([] { Tap("pay"); }, "unlock_item");
}

TEST_F(PoliceStopTest, TheStopEndsForTheLevelAfterTheVideoIsReported) {
    ExpectStopEndsAfter([] { Hud().RevivedUsingCopBustingVideo(); }, "cop_busting_video_watch");
}

TEST_F(PoliceStopTest, RestartingClearsTheCountAndReportsTheAbandonedLevel) {
    StartLesson(6);
    GetStopped();
    Tap("restart");
    EXPECT_EQ(noOfRulesNotFollowed, 0);
    EXPECT_EQ(levelFromSource, "broken_rules_restart");
    EXPECT_TRUE(Contains(LastSent("end_level"), "abondon_broken_rules"));
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded("Loading"); }, 5)) << "the lesson loads again";
}

}  // namespace
