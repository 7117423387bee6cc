// The level-won screen's offer to multiply the level's rewards for a video.

#include "engine/animation/animator.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/constants/upsell.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/screen_flow.h"

using namespace VNLGameConstants;
using screen_flow::SetText;

namespace {

constexpr float kLeaveAfterReward = 3;  // Seconds.
// Caps the extra at four times the level's amounts, well above the one or two shares that 2x and
// 3x need.
constexpr int kMaxExtraShares = 4;

void ReportPanel(const std::string& action) {
    VNLFirebaseEventsManager::DisplayInterimRightPanelFirebaseEvent(action, "rewards_video_multiplier", "video",
                                                                    currentMultiplier, "");
}

void ReportOffer() {
    AnalyticsEvent event("interim_screen_upsell_popup_shown_right");
    // Relies on the order of ChapterMode: modes after NIGHT are reported without their mode.
    if (curMode <= ChapterMode::NIGHT) event.Mode();
    event.Level().Add("action", "shown").Add("multiplier", currentMultiplier);
    event.Add("interim_popup_shown_right", "coin_multipler").Send();
}

void RefuseOffline() {
    AnalyticsEvent("no_internet").Add("economy_type", "coins").Add("content_name", LastUnlockedChapter).Level().Send();
    // Any multiplier other than 2 is reported as 3X.
    VNLFirebaseEventsManager::DisplayNoInternetPopupEvent(currentMultiplier == 2 ? "rewards_video_2X"
                                                                                 : "rewards_video_3X");
    ShowNoInternetPopup();
}

/// The level's own amounts are in the wallet already.
void CreditExtra() {
    constexpr auto kReason = ConsumableChangeType::EarnedInterimDoubleIt;
    // One share is already paid, so 3x adds two: 100 coins bring 200 more. The lower bound keeps a
    // multiplier of 0 from taking coins away.
    const int shares = std::clamp(currentMultiplier - 1, 0, kMaxExtraShares);
    ScoreManager::UpdateCoinBalance(totalCoinsRewarded * shares, kReason);
    if (BluePrintsEarnedInThisLevel > 0)
        ScoreManager::UpdateBluePrintBalance(BluePrintsEarnedInThisLevel * shares, kReason);
    if (KeysEarnedInThisLevel > 0) ScoreManager::UpdateKeysBalance(KeysEarnedInThisLevel * shares, kReason);
}

}  // namespace

// SetMultiplier must come first, because the report reads the multiplier it chooses.
void InterimScreen::OfferMultiplier() {
    SetMultiplier(coinsToAdd, BluePrintsEarnedInThisLevel, KeysEarnedInThisLevel);
    ReportPanel("show");
}

// Alternates between 2x and 3x: a true toggle gives 2 and is left false, so the next call gives 3.
int InterimScreen::TurnMultiplierOver() {
    const bool isDouble = multiplier2X3XToggle;
    multiplier2X3XToggle = !isDouble;
    return currentMultiplier = isDouble ? 2 : 3;
}

// Each call turns the multiplier over, so calling it again merely to redraw would change the
// offer. The amounts are the level's plain ones; they are multiplied here for display and nothing
// is credited.
int InterimScreen::SetMultiplier(int coins, int blueprints, int keys) {
    const bool isDouble = TurnMultiplierOver() == 2;
    rightSidePanelType = isDouble ? RightSidePanelType::Multipler2x : RightSidePanelType::Multipler3x;

    const RightSideBGData& dress = isDouble ? rightSideBGData2X : rightSideBGData3X;
    multiplierCountImage->sprite = isDouble ? image2X : image3X;
    rightSideBG->sprite = dress.bgSprite;
    const auto showRow = [&](Object& row, ui::Text& label, int amount) {
        // A reward the level did not give has its row hidden. 50 coins at 3x read 150.
        row.SetActive(amount >= 1);
        label.text = std::to_string(amount * currentMultiplier);
        label.color = dress.colorOfFont;
    };
    const EarnedRewardUIClass& rows = coinMultiplierEarnedRewardUIClass;
    showRow(*rows.coinValueGO, *rows.coinValueText, coins);
    showRow(*rows.blueprintValueGO, *rows.blueprintValueText, blueprints);
    showRow(*rows.keyValueGO, *rows.keyValueText, keys);

    ReportOffer();
    DoubleCoinPopUp->SetActive(true);
    return currentMultiplier;
}

// The payment count decides between two looks: at 0 the video button is offered, above 0 the
// collected mark replaces it.
void InterimScreen::ShowMultiplierTexts() {
    const bool isPaid = multiplierDoneCount > 0;
    SetText(*youEarnedCoinsText, Tr("InterimScreen.TotalEarned.Text"));
    SetText(*coinMultiplierTitleText,
            Tr(isPaid ? "InterimScreen.YouHaveEarned.Text" : "InterimScreen.GetMoreCoins.Text"));
    // The multiplier is part of the text key, as in "InterimScreen.Claim2XRewards.Text"; the clamp
    // keeps it to 2 or 3.
    SetText(*claimNowMultiplierButtonMessageText,
            Tr(Format("InterimScreen.Claim{0}XRewards.Text", std::clamp(currentMultiplier, 2, 3))));
    RewardVideoButton->SetActive(!isPaid);
    coinCollectedGO->SetActive(isPaid);
}

// Starts the video but credits nothing; the reward is paid in CoinMultiplierDone. The tap is
// reported offline too.
void InterimScreen::DoubleCoins() {
    isDoubleCoin = true;
    if (IsInternetAvailable()) {
        doubleCoins = true;
        // Cleared before the video is shown, so listeners left from an earlier one do not answer
        // it.
        VNLAdHelper::ClearRewardedVideoSubscribers();
        VNLAdHelper::ShowRewardedVideo(RewardedPlacements::Rwd_Multiplier_Chapter);
        VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("double_coin_video", "interim_screen");
    } else {
        RefuseOffline();
    }
    ReportPanel("tap");
}

// Pays the reward, then updates the texts and leaves. With 100 coins at 3x, the total starts at
// 100, 200 are credited and the total becomes 300. A further payment builds on that: at 2x it
// credits 300 and makes 600.
void InterimScreen::CoinMultiplierDone() {
    rightPanelCoinMultiplerAnimator->SetTrigger(triggerCoinMultipleConst);
    if (multiplierDoneCount == 0) totalCoinsRewarded = coinsToAdd;
    CreditExtra();
    // Must follow CreditExtra, which works out the extra from the total before it is multiplied.
    totalCoinsRewarded *= currentMultiplier;
    // Raised before ShowMultiplierTexts, which reads it to switch to the paid look.
    ++multiplierDoneCount;

    // Counts up from the number on screen, or from 0 if that text is not a number. The ad-free
    // bonus is added for display and is not multiplied.
    StartCoinMultiplierAnim(true, ParseInt(earnedCoins->text).value_or(0), totalCoinsRewarded + adFreeBonus);
    earnedRewardUIClass.blueprintValueText->text = std::to_string(currentMultiplier * BluePrintsEarnedInThisLevel);
    earnedRewardUIClass.keyValueText->text = std::to_string(currentMultiplier * KeysEarnedInThisLevel);
    ShowMultiplierTexts();

    // The screen leaves by itself after three seconds, so the buttons are turned off for the wait.
    nextReplayPanelLeftPanelAnimator->SetTrigger(triggerTurnOffNextButtonConst);
    LeaveAfter(kLeaveAfterReward);
    // Passes the extra shares, not the multiplier: 1 for 2x, 2 for 3x.
    MissionSystem::MissionEventTracker::MultiplerCollectEvent(currentMultiplier - 1);
}
