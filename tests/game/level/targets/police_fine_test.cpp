/*
 * Brings a lesson to the police stop and checks the ways on from there: paying the fine, lacking
 * the coins for it, and the video. GetStoppedHolding forces the stop by setting the game state and
 * opening the panels, whereas the last test reaches it by breaking rules in the running level.
 * Both paths end at the same pay button.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/dialog.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/switches.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/hud_test.h"
#include "game/level/session/police/cop_busting_script.h"

using namespace VNLGameConstants;

namespace {

/// The police panel of a real lesson, up to the choice of how to drive on.
class PoliceFineTest : public HudTest {
protected:
    static void GetStoppedHolding(int coins) {
        StartLesson(6);
        // The balance can only be changed by an amount, so the difference is added: from 200 to
        // 750 that is 550, and from 1000 it is -250.
        ScoreManager::UpdateCoinBalance(coins - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
        // The flag and the game state are set by hand because no rule has been broken on this
        // path; the panels are then opened in their usual order, with time for each to appear.
        isCopBustingStarted = true;
        Level().currentGameState = GameManager::AllGameStates::COPBUSTING;
        Hud().ShowCopBustingPanel(true);
        RunFor(1);
        Hud().CopBustingBottomPanelShow();
        RunFor(1);
        CloseLiveryOffer();
    }
};

TEST_F(PoliceFineTest, TheExactFineDrivesOn) {
    copBustingReviveCoinCount = 750;  // A fine set remotely, which the button must name.
    GetStoppedHolding(copBustingReviveCoinCount);
    EXPECT_TRUE(ui::FindTappable(std::to_string(copBustingReviveCoinCount.Get()))) << "the button names the fine";
    Tap("pay");
    // A balance equal to the fine is enough, and the whole fine is taken.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
    EXPECT_FALSE(ui::IsAlertShown());
}

TEST_F(PoliceFineTest, OneCoinShortOffersCoinsAndKeepsThePanel) {
    // One below whatever the fine is at the moment, so the missing amount in the message is 1 in
    // any case; a fine of 750 leaves 749 in hand.
    GetStoppedHolding(copBustingReviveCoinCount - 1);
    Tap("pay");
    RunFrames(2);
    EXPECT_TRUE(ui::ShowsText("Not enough coins"));
    EXPECT_TRUE(ui::ShowsText("You need 1 more coins to pay the fine"));
    // A refused payment takes nothing, and the state and the panel stay as they were, so the
    // player can still choose.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), copBustingReviveCoinCount - 1);
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::COPBUSTING);
    EXPECT_TRUE(Hud().copBustingPanel->IsActive());
}

TEST_F(PoliceFineTest, TheVideoIsOfferedOnlyWhenSwitchedOn) {
    // Each round starts the lesson again, so the panel is built after the switch has been set.
    // With no coins in hand the video does not depend on the balance.
    for (const int on : {0, 1}) {
        CopBustingReviveVideoOn = on;
        GetStoppedHolding(0);
        EXPECT_EQ(static_cast<bool>(ui::FindTappable("video")), on == 1);
        if (on) {
            EXPECT_TRUE(ui::FindTappable("Drive"));
        }
    }
}

}  // namespace

namespace {

TEST_F(PoliceFineTest, TheFifthBrokenRuleStagesTheStopAndTheFineDrivesOnInTheLevel) {
    StartLesson(6);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(CopBustingScript::Instance()); }, 5));
    RunFor(3.5f);  // The stage settles and is put away.
    // Added on top of whatever the player holds, so the fine can be paid.
    ScoreManager::UpdateCoinBalance(copBustingReviveCoinCount, ConsumableChangeType::None);
    for (int rule = 0; rule < copBustingRuleBreakCount; ++rule) Level().RuleBreak();
    // The stop does not follow at once from the last broken rule, so the state is waited for, and
    // then the pay button, which comes later still.
    ASSERT_TRUE(RunUntil([] { return hud::IsState(hud::LevelState::COPBUSTING); }, 15));
    CloseLiveryOffer();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ui::FindTappable("pay")); }, 8));

    const CopBustingPrefabData* stage = FindComponent<CopBustingPrefabData>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(Camera::Main(), stage->cameraGO->Get<Camera>()) << "the stop is seen through the stage's camera";
    EXPECT_TRUE(CopBustingScript::Instance()->policeSirenAudioSource->IsPlaying());
    ExpectTidy();
    Screenshot("police_stop_in_level.png");

    Tap("pay");
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
    EXPECT_FALSE(CopBustingScript::Instance()->policeSirenAudioSource->IsPlaying());
    // The stage that was shown has made way for a fresh one, put away.
    ASSERT_NE(Camera::Main(), nullptr);
    // The level is seen through its own camera again, not through one on the police stage's layer.
    EXPECT_NE(Camera::Main()->Self().Layer(), LayerNamed(LAYERNAME_CopBusting));
    EXPECT_FALSE(Level().myCar->MyRigidbody().IsKinematic()) << "the car drives on";
}

}  // namespace
