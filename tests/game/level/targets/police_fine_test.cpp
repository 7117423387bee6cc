#include "engine/ui/dialog.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/switches.h"
#include "game/level/hud/hud_test.h"

using namespace VNLGameConstants;

namespace {

/// The police panel of a real lesson, up to the choice of how to drive on.
class PoliceFineTest : public HudTest {
protected:
    static void GetStoppedHolding(int coins) {
        StartLesson(6);
        ScoreManager::UpdateCoinBalance(coins - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
        isCopBustingStarted = true;
        Level().currentGameState = GameManager::AllGameStates::COPBUSTING;
        Hud().ShowCopBustingPanel(true);
        RunFor(1);
        Hud().CopBustingBottomPanelShow();
        RunFor(1);
    }
};

TEST_F(PoliceFineTest, TheExactFineDrivesOn) {
    GetStoppedHolding(copBustingReviveCoinCount);
    EXPECT_TRUE(ui::FindTappable(std::to_string(copBustingReviveCoinCount.Get()))) << "the button names the fine";
    Tap("pay");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
    EXPECT_FALSE(ui::IsAlertShown());
}

TEST_F(PoliceFineTest, OneCoinShortOffersCoinsAndKeepsThePanel) {
    GetStoppedHolding(copBustingReviveCoinCount - 1);
    Tap("pay");
    EXPECT_TRUE(ui::IsAlertShown());
    EXPECT_EQ(ScoreManager::GetCoinBalance(), copBustingReviveCoinCount - 1);
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::COPBUSTING);
    EXPECT_TRUE(Hud().copBustingPanel->IsActive());
}

TEST_F(PoliceFineTest, TheVideoIsOfferedOnlyWhenSwitchedOn) {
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
