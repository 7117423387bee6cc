// The prize panel of the wheel's popup.

#include "game/rewards/wheel/spin_wheel_reward_handler.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/core/constants/prompts.h"
#include "game/rewards/crates/crate_state.h"
#include "game/rewards/rewarded_video.h"
#include "game/rewards/wheel/spin_wheel_reports.h"

using namespace VNLGameConstants;

namespace {

/// Whether a button answers; it stays on show either way.
void SetInteractable(const Ref<Object>& button, bool on) {
    if (!button) return;
    if (ui::Control* control = button->Get<ui::Control>()) control->interactable = on;
}

}  // namespace

void SpinWheelRewardHandler::Show() {
    interactable = true;
    SetInteractable(ClaimedButton, true);
    SetInteractable(multiplierButton, true);
    // `ApplyMultiplier` hides this button, so the next prize has to bring it back.
    SetShown(ClaimedButton, true);
    // A panel that is already active would get no `OnEnable` from `SetActive`, so it is refilled
    // directly.
    if (Self().IsActiveSelf()) {
        UpdateUI();
    } else {
        Self().SetActive(true);  // Enabled, the panel fills itself.
    }
}

// Reads the prize from the wheel at each call and keeps no copy. Without a wheel the panel stays
// as it was.
void SpinWheelRewardHandler::UpdateUI() {
    if (!wheelController) return;
    const VNL::Reward::RewardData& won = wheelController->giftedReward;
    if (rewardIcon) rewardIcon->sprite = wheelController->GetRewardIcon();
    if (rewardCount) rewardCount->text = std::to_string(won.count * currentMultiplier);
    // With a prize of 50 and a multiplier of 2, the panel shows 50 and the offer shows 100. Once
    // doubled, the panel itself shows 100 and the offer is not filled again.
    if (currentMultiplier == 1) {
        if (multiplierRewardIcon) multiplierRewardIcon->sprite = wheelController->GetRewardIcon();
        if (multiplierRewardCount) multiplierRewardCount->text = std::to_string(won.count * multiplier);
        SetShown(multiplierButton, true);
        SetShown(rewardClaimedPanel, false);
    } else {
        SetShown(rewardClaimedPanel, true);
    }
    isRewardCollectedFirstTIME = true;
    SetShown(rewardPanel, true);
}

void SpinWheelRewardHandler::MultiplyReward() {
    if (!interactable || !wheelController) return;
    // The video's listener outlives nothing but this panel: a dead one is skipped.
    const Ref<SpinWheelRewardHandler> self(this);
    AskForRewardVideo(IsWatchVideoSource::SpinWheelDoubleIt, "double_rwd_spinwheel", GetAdPlacementForDoubleReward(),
                      [self](AdType kind) {
                          // Checked again because the prize may have been claimed, or the panel
                          // destroyed, between the tap and the end of the video.
                          if (!self || !self->interactable || !self->wheelController) return;
                          self->ApplyMultiplier();
                          isWatchVideoSource = IsWatchVideoSource::None;
                          // `giftedReward` still holds the undoubled count, which is what
                          // `ReportDouble` expects.
                          SpinWheelReports::ReportDouble(self->wheelController->giftedReward, self->multiplier, Source,
                                                         GetAdPlacementForDoubleReward(), kind);
                      });
    // Reports the tap itself, whatever comes of the video.
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("spinwheel_double_it_video", EnumName(Source));
}

// The multiplier is set first so that `UpdateUI` draws the raised count. The signal goes last,
// when the buttons no longer answer: the popup credits the prize on it and starts the fly-in.
void SpinWheelRewardHandler::ApplyMultiplier() {
    currentMultiplier = multiplier;
    UpdateUI();
    DisableButtonsAndEnablerewardClaimed();
    SetShown(ClaimedButton, false);
    onRewardMultipliedEvent(currentMultiplier);
}

// Both ways of taking the prize end here, the plain claim and the doubling. Clearing
// `interactable` is what makes `MultiplyReward`, a late video and the popup's `ClaimReward` turn
// back, until `Show` sets it again.
void SpinWheelRewardHandler::DisableButtonsAndEnablerewardClaimed() {
    interactable = false;
    SetInteractable(ClaimedButton, false);
    SetInteractable(multiplierButton, false);
    SetShown(rewardClaimedPanel, false);
}

void SpinWheelRewardHandler::DisableMultiplierButton() {
    // Lasts until `UpdateUI` next runs with the multiplier at 1, which shows the offer again.
    SetShown(multiplierButton, false);
}
