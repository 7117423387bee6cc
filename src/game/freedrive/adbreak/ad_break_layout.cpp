#include "engine/ui/graphics.h"
#include "game/ads/ad_panels.h"
#include "game/content/dialogs/no_internet_popup.h"
#include "game/freedrive/adbreak/free_drive_gameplay_interval_manager.h"
#include "game/freedrive/top_pill.h"
#include "game/theme/theme.h"

namespace {

using ui::Node;

constexpr float kOfferWidth = 580;
constexpr float kFinalSize = 220;

/// A small pill under the top edge, where a ride shows its line: how long the player may drive before the next break.
void BuildTimer(Node screen, FreeDriveGameplayIntervalManager& adBreak) {
    const Node pill = TopPill(screen, "ad_break_timer");
    adBreak.timerPanel = pill;
    theme::Icon(pill, "timer", 24).Tint(theme::kAmber);
    theme::Caption(pill, Tr("AdBreak.In")).Tint(theme::kMuted).OneLine();
    adBreak.timerText = Ref<ui::Text>(&theme::Label(pill, "").Tint(theme::kAmber).OneLine().As<ui::Text>());
}

/// In the middle of the view for the last three seconds: the car has stopped and the ad is about to play.
void BuildFinalCountdown(Node screen, FreeDriveGameplayIntervalManager& adBreak) {
    const Node panel = theme::Panel(screen, "ad_break_final")
                           .At(ui::kCentre, {0, 48})
                           .Width(kFinalSize)
                           .Column(theme::kTight, {theme::kGap, theme::kWide})
                           .PopIn()
                           .Hidden();
    adBreak.CountDownTimerObject = panel;
    theme::Caption(panel, Tr("AdBreak.In")).Tint(theme::kAmber).UpperCase().OneLine();
    adBreak.finalText = Ref<ui::Text>(&theme::Heading(panel, "3").OneLine().As<ui::Text>());
    theme::Body(panel, Tr("AdBreak.Soon")).Tint(theme::kMuted).FillWidth();
    const theme::Bar bar = theme::ProgressBar(panel, "ad_break_fill");
    bar.track.FillWidth();
    adBreak.countFillImage = Ref<ui::Image>(&bar.fill);
}

/// Between zero and the ad: what the break has paid.
void BuildReward(Node screen, FreeDriveGameplayIntervalManager& adBreak) {
    const Node panel = theme::Panel(screen, "ad_break_reward")
                           .At(ui::kCentre, {0, 48})
                           .Column(theme::kTight, {theme::kWide, theme::kWide})
                           .PopIn()
                           .Hidden();
    // The car drives again when this panel goes, whatever hid it.
    panel->Add<OnDisableInterstitialRewardPanel>();
    adBreak.RewardPanel = panel;
    const Node amount = ui::Row(panel, theme::kGap);
    theme::Icon(amount, "coins", 56);
    const Node number = ui::Row(amount);
    theme::Heading(number, "+").Tint(theme::kAmber).OneLine();
    adBreak.RewardText = Ref<ui::Text>(&theme::Heading(number, "").Tint(theme::kAmber).OneLine().As<ui::Text>());
    theme::Body(panel, Tr("AdBreak.Reward")).Tint(theme::kMuted).OneLine();
}

/// After the ad, for a few seconds, low between the wheel and the pedals: the way to drive without breaks.
void BuildNoAdsOffer(Node screen, FreeDriveGameplayIntervalManager& adBreak) {
    const Node panel = theme::Panel(screen, "no_ads_offer")
                           .At(ui::kBottom, {0, theme::kWide})
                           .Width(kOfferWidth)
                           .Row(theme::kGap, {theme::kMargin, theme::kGap})
                           .SlideIn({0, -120})
                           .Hidden();
    adBreak.NoAdsGameObject = panel;
    theme::Icon(panel, "no_ads", 48).Tint(theme::kAmber);
    theme::Label(panel, Tr("AdBreak.NoAds")).Align(ui::kLeft).Grow();
    const Node buy = theme::Primary(panel, "remove_ads", "", {adBreak, &FreeDriveGameplayIntervalManager::BuyNoAds});
    adBreak.removeAdsButton = buy;
    adBreak.LocalizedRemoveAds = Ref<ui::Text>(&buy.As<ui::Text>());
}

}  // namespace

FreeDriveGameplayIntervalManager& BuildAdBreak(Object& root) {
    Object& holder = root.AddChild("FreeDriveAdBreak");
    holder.Add<FreeDriveAdBreak>();
    FreeDriveGameplayIntervalManager& adBreak = holder.Add<FreeDriveGameplayIntervalManager>();
    // Over the driving controls, under the ride's screens and the popups.
    const Node screen = theme::Screen(holder, "AdBreak", theme::kHudOrder + 1);
    BuildTimer(screen, adBreak);
    BuildFinalCountdown(screen, adBreak);
    BuildReward(screen, adBreak);
    BuildNoAdsOffer(screen, adBreak);
    adBreak.noInternetPopup = BuildNoInternetPopup(theme::Screen(holder, "AdBreakNotices", theme::kPopupOrder));
    return adBreak;
}
