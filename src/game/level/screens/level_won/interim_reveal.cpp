// The timeline on which the level-won screen reveals the result. Waits are on real time; count-ups on game time.

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/level_results.h"
#include "game/core/score_manager.h"
#include "game/device/audio_manager.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/screen_flow.h"

using VNLGameConstants::currentStarCount;

namespace {

// Seconds from the start of the reveal.
constexpr std::array kStarTimes{0.1f, 0.4f, 0.8f};
constexpr float kEarnedCoinsTime = 2;
constexpr float kLeftPanelTime = 2;
constexpr float kBalanceTime = 3;
constexpr float kButtonsTime = 5;

constexpr float kRightPanelLag = 1.1f;  // Seconds after the left one.

}  // namespace

void InterimScreen::StartCoinAnim(bool isXpAnim, int target) {
    StartStarAnimations();
    earnedCoinParentGO->SetActive(false);
    Restart(earnedCount, TrunOnEarnedCoinParentGOCoroutine(0, coinsToAdd, kEarnedCoinsTime));
    Restart(panelSlide, StartMoveLeftAnimation(kLeftPanelTime));
    Restart(buttonReveal, StartReplayNextLeftAnimation(kButtonsTime));
    if (isXpAnim) coinsUpdated = false;
    Restart(balanceCount, CountTo(target != 0 ? target : ScoreManager::GetCoinBalance(), kBalanceTime));
}

void InterimScreen::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = Start(std::move(routine));
}

void InterimScreen::StartStarAnimations() {
    const std::array stars{star1Animator, star2Animator, star3Animator};
    constexpr std::array kTriggers{triggerSet1Const, triggerSet2Const, triggerSet3Const};
    if (currentStarCount < 1 || currentStarCount > std::ssize(stars)) return;
    for (int i = 0; i < std::ssize(stars); ++i) {
        Start(StartStarAnimation(stars[i], i < currentStarCount ? kTriggers[i] : triggerDestroyConst, kStarTimes[i]));
    }
}

Routine InterimScreen::StartStarAnimation(Ref<Animator> star, std::string trigger, float delay) {
    co_await RealSeconds(delay);
    star->SetTrigger(trigger);
    if (trigger != triggerDestroyConst) AudioManager::PlayEffect("Star");
}

Routine InterimScreen::CountUp(int start, int target, std::function<void(int)> show) {
    for (float elapsed = 0; elapsed < duration; elapsed += clocks::DeltaTime()) {
        show(static_cast<int>(Lerp(static_cast<float>(start), static_cast<float>(target), elapsed / duration)));
        co_await NextFrame();
    }
    show(target);
}

void InterimScreen::ShowEarnedCoins(int coins) {
    earnedCoins->text = std::to_string(coins);
}

Routine InterimScreen::CountTo(int target, float delay) {
    co_await RealSeconds(delay);
    co_await CountUp(score, target, [this](int balance) { score = balance; });
    coinsUpdated = true;
}

Routine InterimScreen::TrunOnEarnedCoinParentGOCoroutine(int start, int target, float delay) {
    co_await RealSeconds(delay);
    earnedCoinParentGO->SetActive(true);
    AudioManager::PlayEffect("Coin");
    co_await CountUp(start, target, [this](int coins) { ShowEarnedCoins(coins); });
}

void InterimScreen::StartCoinMultiplierAnim(bool isXpAnim, int startCoin, int target) {
    if (isXpAnim) coinsUpdatedMultiplier = false;
    Restart(earnedCount, CoinMultiplierCountTo(startCoin, target));
}

Routine InterimScreen::CoinMultiplierCountTo(int start, int target) {
    balanceCount.Stop();
    coinsUpdated = true;
    earnedCoinParentGO->SetActive(true);
    co_await screen_flow::WaitForAd();
    AudioManager::PlayEffect("Coin");
    co_await CountUp(start, target, [this](int coins) { ShowEarnedCoins(coins); });
    coinsUpdatedMultiplier = true;
}

Routine InterimScreen::StartMoveLeftAnimation(float delay) {
    co_await RealSeconds(delay);
    leftPanelLevelScroreStatusAnimator->SetBool(boolMoveLeftConst, true);
    co_await RealSeconds(kRightPanelLag);
    if (HoldsFreeCrate()) {
        rightPanelCoinMultiplerAnimator->SetTrigger(triggerMoveLeftFreeConst);
    } else if (HoldsVipCrate()) {
        rightPanelCoinMultiplerAnimator->SetTrigger(triggerMoveLeftVIPConst);
    } else {
        rightPanelCoinMultiplerAnimator->SetBool(boolMoveLeftConst, true);
    }
}

Routine InterimScreen::StartReplayNextLeftAnimation(float delay) {
    co_await RealSeconds(delay);
    const bool holdsCrate = HoldsFreeCrate() || HoldsVipCrate();
    if (holdsCrate) WaitForCrateClaim();
    nextReplayPanelLeftPanelAnimator->SetTrigger(holdsCrate ? triggerMissItOnlyConst : triggerStartConst);
}
