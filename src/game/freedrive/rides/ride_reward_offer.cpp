/*
 * Switches the panels beside a finished ride's result and hands the ride's fare to the shared
 * multiplier. BuildRideRewardOffer has to run first, because it adds the component and sets the
 * references used here; it leaves rewardButtonsPanel and rewardsClaimedPanel unset. Once a ride is
 * paid, CountRide opens the next-passenger panel, and OfferMultiplier then loads the multiplier
 * that stands inside it.
 */
#include "game/freedrive/rides/ride_reward_offer.h"

#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/level/rewards_link.h"
#include "game/rewards/multiplier/open_world_reward_multiplier.h"
#include "game/rewards/multiplier/reward_multiplier_layout.h"
#include "game/rewards/vip_progress_bar.h"
#include "game/theme/theme.h"

void RideRewardOffer::CountRide() {
    ShowNextPassengerPanel(true);
    // Counted before the bar is set up below; a second call for the same ride would count a second
    // step.
    LevelRewards::levelsCompleted(1);
    SetShown(vipProgresspanel, true);
    if (vipProgress) vipProgress->Init(true);
}

void RideRewardOffer::OfferMultiplier(int fare) {
    // Set ahead of the load, so that the multiplier starts from this ride's fare.
    OpenWorldRewarMultiplierManager::totalEarnings = fare;
    if (owRewardMultiplier) owRewardMultiplier->LoadRewardMultiplier();
}

void RideRewardOffer::ShowNextPassengerPanel(bool toShow) {
    SetShown(rewardButtonsPanel, !toShow);
    SetShown(rewardsClaimedPanel, !toShow);
    SetShown(nextPassengerPanel, toShow);
}

void RideRewardOffer::ShowRewardClaimedPanel(bool toShow) {
    SetShown(rewardButtonsPanel, !toShow);
    SetShown(nextPassengerPanel, !toShow);
    SetShown(rewardsClaimedPanel, toShow);
}

void RideRewardOffer::ShowRewardButtonsPanel(bool toShow) {
    SetShown(rewardsClaimedPanel, !toShow);
    SetShown(nextPassengerPanel, !toShow);
    SetShown(rewardButtonsPanel, toShow);
}

void BuildRideRewardOffer(ui::Node scrim, ui::Node resultPanel, MissionRewardsScreen& screen) {
    // Added to the screen's own object, which is where MissionRewardsScreen::Show looks for it.
    RideRewardOffer& offer = screen.Self().Add<RideRewardOffer>();
    // The result on the left, the offer on the right, side by side in the middle of the screen.
    const ui::Node row = ui::Row(scrim, theme::kMargin).Named("ride_result_row").Align({0.5f, 0.5f});
    // Joins the row before the offer column is made, which puts the result on the left.
    resultPanel->SetParent(&static_cast<Object&>(row), false);
    const ui::Node side = ui::Column(row, theme::kGap).Named("ride_offer").PopIn(0.15f);
    const ui::Node nextPassenger = ui::Column(side).Named("nextPassengerPanel");
    offer.nextPassengerPanel = nextPassenger;
    offer.owRewardMultiplier = Ref<OpenWorldRewarMultiplierManager>(&BuildRewardMultiplier(nextPassenger));

    VIPCrateProgressionUIHandler& progress = BuildVipProgressBar(side);
    offer.vipProgresspanel = progress.Self();
    offer.vipProgress = Ref<VIPCrateProgressionUIHandler>(&progress);
}
