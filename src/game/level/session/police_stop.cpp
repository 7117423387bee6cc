// Broken rules counted against the allowance of a run, and the police stop that follows when it is used up.

#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/level_state.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/police/cop_busting_script.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;

namespace {

// At this scale 0.3 s of game time pass in each real second, which is why the waits around the
// slow motion use RealSeconds.
constexpr float kSlowMotion = 0.3f;

void ReleasePedals(UIManager& display) {
    display.Brake(0);
    display.Accelerator(0);
}

}  // namespace

// Keeps two counts: the rules broken in this level, going up, and the allowance left, going down.
// Neither changes in free mode, during the early lessons, in a police car, or once a stop has
// begun or been done in this session.
void GameManager::RuleBreak() {
    if (curMode == ChapterMode::FREE || copBustingOn != OnStatus) return;
    if (IsLessonUpTo(copBustingScolvarGracePlay)) return;
    if (isCopBustingStarted || isCopBustingDoneForSession || isPlayerCarIsPoliceCar) return;
    ++copBustingRuleBreakCountInCurrentLevel;
    copBustingRuleBreakCountCurrent -= 1;
    if (CanGameOverCopBustingPossible()) StartCopBusting();
}

bool GameManager::CanGameOverCopBustingPossible() {
    // With an allowance of 3 the breaks leave 2, 1 and 0, so the third one brings the stop.
    return copBustingRuleBreakCountCurrent < 1;
}

void GameManager::StartCopBusting() {
    if (isCopBustingStarted) return;
    Stop(&GameManager::StartCopBustingCoroutine);
    Start(&GameManager::StartCopBustingCoroutine);
}

void GameManager::ShowCopBustingPopup() {
    const auto display = UIManager::ui();
    // Without a HUD the game state is left as it was, because the panel is the way out of the
    // stop.
    if (!display) return;
    currentGameState = AllGameStates::COPBUSTING;
    if (const auto stage = CopBustingScript::Instance()) stage->ShowCopBustingScene();
    display->ShowCopBustingPanel(true);
}

Routine GameManager::StartCopBustingCoroutine() {
    // Both flags are set before the first wait, so rules broken while the sequence runs are
    // ignored by RuleBreak.
    isCopBustingDoneForSession = true;
    isCopBustingStarted = true;
    copBustingRuleBreakCountCurrent = copBustingRuleBreakCount.Get();
    TriggerCopBustingStatusEvent(true);
    if (const auto stage = CopBustingScript::Instance()) stage->PlayPoliceSirenFromLowToHigh();
    VNLAdHelper::ToggleBanner(false);
    co_await Seconds(static_cast<float>(notificationTime));

    if (const auto display = UIManager::ui()) {
        if (display->onScreenUIPanel) display->onScreenUIPanel->SetActive(false);
        ReleasePedals(*display);
        display->HideNotificationPanel();
    }
    co_await Seconds(1);

    // The stage and the HUD are looked up again after each wait, since either may have gone
    // meanwhile.
    if (const auto stage = CopBustingScript::Instance()) stage->PlayPoliceRadio();
    if (const auto display = UIManager::ui()) {
        display->ShowNotificationPanel("Notification.CopBusting.Text", true, true, false, false, true);
    }
    // Whole seconds: a notice of 1 to 3 s leaves no pause at all.
    co_await RealSeconds(static_cast<float>((notificationTime - 1) / 3));

    clocks::SetTimeScale(kSlowMotion);
    // Twice the pause before it: a notice of 7 s gives 2 s at normal speed and then 4 s slowed.
    co_await RealSeconds(static_cast<float>(2 * ((notificationTime - 1) / 3)));

    if (const auto display = UIManager::ui()) {
        display->HideNotificationPanel();
        display->FadeIn();
    }
    co_await RealSeconds(0.5f);

    // The car is stopped and the view changed after the fade-in has had half a second, so that the
    // swap happens behind it. Normal speed returns before the game-time waits below.
    if (myCar) myCar->StopVehicle();
    ShowCopBustingPopup();
    if (const auto stage = CopBustingScript::Instance()) stage->PlayPoliceSiren();
    clocks::SetTimeScale(1);
    co_await Seconds(0.2f);

    if (const auto display = UIManager::ui()) display->FadeOut();
    co_await Seconds(3.5f);

    if (const auto display = UIManager::ui()) display->CopBustingBottomPanelShow();
    VNLAdHelper::ToggleBanner(false);
}
