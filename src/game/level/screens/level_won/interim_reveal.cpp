// The timeline on which the level-won screen reveals the result. Waits are on real time; count-ups on game time.

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/level_results.h"
#include "game/core/score_manager.h"
#include "game/device/audio_manager.h"
#include "game/level/rewards_link.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/screen_flow.h"

using VNLGameConstants::currentStarCount;

namespace {

// Seconds from the start of the reveal.
constexpr std::array kStarTimes{0.1f, 0.4f, 0.8f};
// With the default count-up of 2 seconds, the coins earned run from 2 to about 4 and the balance
// from 3 to about 5, so the buttons arrive as the balance lands.
constexpr float kEarnedCoinsTime = 2;
constexpr float kLeftPanelTime = 2;
constexpr float kBalanceTime = 3;
constexpr float kButtonsTime = 5;

constexpr float kRightPanelLag = 1.1f;  // Seconds after the left one.

}  // namespace

// The parts of the reveal are routines of their own, with delays that count from this call, so
// they overlap. The balance target is read here, before the wait. With isXpAnim the screen shows
// the running score until CountTo ends; without it coinsUpdated keeps its value.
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
    // Two routines writing one text would fight over it. The reveal and the multiplier's count
    // share earnedCount, so starting one ends the other.
    handle.Stop();
    handle = Start(std::move(routine));
}

void InterimScreen::StartStarAnimations() {
    // The triggers of stars 1, 2 and 3 by the stars earned: the stars earned land in turn, the others are dropped.
    struct Stars {
        const char *first, *second, *third;
    };
    static constexpr std::array<Stars, 3> kByCount{{
        {triggerSet1Const, triggerDestroyConst, triggerDestroyConst},
        {triggerSet1Const, triggerSet2Const, triggerDestroyConst},
        {triggerSet1Const, triggerSet2Const, triggerSet3Const},
    }};
    // The count serves as an index, so 0 or 4 leaves the stars untouched. Two stars take entry 1:
    // Set1, Set2, then DestroyTrigger for the third.
    if (currentStarCount < 1 || currentStarCount > std::ssize(kByCount)) return;
    const Stars& stars = kByCount[currentStarCount - 1];
    Start(StartStar1Animation(stars.first, kStarTimes[0]));
    Start(StartStar2Animation(stars.second, kStarTimes[1]));
    Start(StartStar3Animation(stars.third, kStarTimes[2]));
}

Routine InterimScreen::StartStar1Animation(std::string trigger, float delay) {
    return SetStarTrigger(star1Animator, std::move(trigger), delay);
}

Routine InterimScreen::StartStar2Animation(std::string trigger, float delay) {
    return SetStarTrigger(star2Animator, std::move(trigger), delay);
}

Routine InterimScreen::StartStar3Animation(std::string trigger, float delay) {
    return SetStarTrigger(star3Animator, std::move(trigger), delay);
}

// The trigger is taken by value because the routine outlives the call that started it; a reference
// could dangle during the wait. The star is tested after the wait, since it may have gone
// meanwhile.
Routine InterimScreen::SetStarTrigger(Ref<Animator> star, std::string trigger, float delay) {
    co_await RealSeconds(delay);
    if (!star) co_return;
    star->SetTrigger(trigger);
    if (trigger != triggerDestroyConst) AudioManager::PlayEffect("Star");
}

// From 100 to 300 over 2 seconds, the value shown after 0.5 seconds is 150. The loop ends short of
// the target, so the last line shows it exactly, free of float rounding. A duration of 0 skips the
// loop and with it the division.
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
    // The count starts from score as it stands after the delay. Update paints score until the flag
    // below goes up, then follows the wallet.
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
    // Stopping the count also skips its last line, which sets coinsUpdated; it is set here so that
    // Update leaves the half-counted score for the wallet.
    balanceCount.Stop();
    coinsUpdated = true;
    // Restart may have ended the reveal's own count before it showed this block.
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
        // The free crate stands in its place: the crate tutorial may begin.
        if (crateFTUEHandler) crateFTUEHandler->CrateDisplayed();
    } else if (HoldsVipCrate()) {
        rightPanelCoinMultiplerAnimator->SetTrigger(triggerMoveLeftVIPConst);
    } else {
        rightPanelCoinMultiplerAnimator->SetBool(boolMoveLeftConst, true);
    }
}

Routine InterimScreen::StartReplayNextLeftAnimation(float delay) {
    co_await RealSeconds(delay);
    // Read once, so that the claim listener and the buttons' trigger follow the same answer.
    const bool holdsCrate = HoldsFreeCrate() || HoldsVipCrate();
    if (holdsCrate) WaitForCrateClaim();
    nextReplayPanelLeftPanelAnimator->SetTrigger(holdsCrate ? triggerMissItOnlyConst : triggerStartConst);
}
