#pragma once

#include "engine/scene/component.h"

class OpenWorldRewarMultiplierManager;
class MissionRewardsScreen;
class VIPCrateProgressionUIHandler;
namespace ui {
class Node;
}

/// What the end of a ride offers beyond its fare: the shared multiplier, in the next-passenger panel, and the bar
/// towards the VIP crate, which a finished ride advances by one step. The screen's own multiply buttons are never
/// shown: with both, a ride would pay twice.
class RideRewardOffer : public Component {
public:
    Ref<Object> rewardButtonsPanel, rewardsClaimedPanel, nextPassengerPanel, vipProgresspanel;
    Ref<OpenWorldRewarMultiplierManager> owRewardMultiplier;
    Ref<VIPCrateProgressionUIHandler> vipProgress;

    /// Once the ride has been paid: shows the next-passenger panel and counts a step towards the VIP crate.
    void CountRide();
    /// Offers the multiplier on `fare`, the fare before its penalties.
    void OfferMultiplier(int fare);
    void ShowNextPassengerPanel(bool toShow);
    void ShowRewardClaimedPanel(bool toShow);
    void ShowRewardButtonsPanel(bool toShow);
};

/// Stands the offer beside the result panel of the reward screen, on its scrim.
void BuildRideRewardOffer(ui::Node scrim, ui::Node resultPanel, MissionRewardsScreen& screen);
