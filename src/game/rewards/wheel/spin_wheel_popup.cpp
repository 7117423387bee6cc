// The wheel's entry and its popup.

#include <fmt/format.h>

#include "engine/scene/tween.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/lib/event_broker.h"
#include "game/device/audio_manager.h"
#include "game/rewards/crates/crate_state.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/item_manager.h"
#include "game/rewards/rewarded_video.h"
#include "game/rewards/wheel/spin_wheel.h"
#include "game/theme/theme.h"

using namespace VNLGameConstants;

namespace {

void SetShown(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string CurrencyType(int itemId) {
    return itemId == 1000 ? "coins" : itemId == 1001 ? "bps" : "keys";
}

CurruncySpentTypeForEvents EarnedType(int itemId) {
    return itemId == 1000   ? CurruncySpentTypeForEvents::COINS
           : itemId == 1001 ? CurruncySpentTypeForEvents::BLUEPRINTS
                            : CurruncySpentTypeForEvents::KEY;
}

/// A prize claimed as it stands.
void ReportClaim(const VNL::Reward::RewardData& reward, FirebaseEventSource source) {
    UnlockedItem report;
    report.item_type = "reward";
    report.source = EnumName(source);
    report.item_name = "minigame";
    report.action = "claim";
    report.currency_type = CurrencyType(reward.itemId);
    report.curruncy_earned_type = EarnedType(reward.itemId);
    report.curruncy_earned = reward.count;
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(report);
}

/// A prize doubled by a video of that kind: the attempt, then the unlock.
void ReportDouble(const VNL::Reward::RewardData& reward, int multiplier, FirebaseEventSource source,
                  const std::string& placement, AdType kind) {
    const bool rewarded = kind == AdType::Rewarded_Video;
    UnlockedItem report;
    report.item_type = "minigame";
    report.source = EnumName(source);
    report.item_category = "reward";
    report.item_name = "minigame";
    report.type = "double_rwd_spinwheel";
    report.type_old = placement;
    report.count = "1";
    report.currency_type = CurrencyType(reward.itemId);
    report.action = rewarded ? "video" : "rv_to_interstitials";
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(report);
    report.curruncy_earned_type = EarnedType(reward.itemId);
    report.curruncy_earned = reward.count * multiplier;
    report.count_rv = rewarded ? 1 : 0;
    report.count_rv_to_interstitals_ads = rewarded ? 0 : 1;
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(report);
}

/// A wait cut by videos: the attempt, then the unlock, their action from the ads counted for the cut.
void ReportVideoCut(FirebaseEventSource source, std::pair<int, int> counts) {
    const auto [videos, others] = counts;
    UnlockedItem report;
    report.item_type = "minigame";
    report.source = EnumName(source);
    report.item_category = "reward";
    report.item_name = "minigame_reduce_timer";
    report.type = report.type_old = "reduce_timer_spinwheel";
    report.action = others > 0 ? "rv_to_interstitials" : "video";
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(report);
    report.action = videos < 1 ? "rv_to_interstitials" : others < 1 ? "video" : "combine";
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(report);
}

}  // namespace

std::string ItemIcon(int itemId) {
    switch (itemId) {
        case 1001: return "blueprint";
        case 1002: return "key";
        default: return "coin";
    }
}

std::string BigItemSprite(int itemId) {
    switch (itemId) {
        case 1001: return "Store/blueprint_2";
        case 1002: return "Store/key_2";
        default: return "Store/coins_3";
    }
}

void SpinWheelUIHandler::OnEnable() {
    SpinWheelStatus::Init();
    VNL::Events::EventBroker::AddListener(SpinWheelStatus::spinWheelUnlockedEvent, *this, &SpinWheelUIHandler::Refresh);
    if (wheel) {
        wheel->OnSpinStartedEvent.Add(*this, &SpinWheelUIHandler::OnSpinStarted);
        wheel->OnRewardSelectedEvent.Add(*this, &SpinWheelUIHandler::OnRewardSelected);
    }
    Every(0, 1, &SpinWheelUIHandler::UpdateTimer);
    Refresh();
}

void SpinWheelUIHandler::OnDisable() {
    VNL::Events::EventBroker::RemoveListener(SpinWheelStatus::spinWheelUnlockedEvent, *this,
                                             &SpinWheelUIHandler::Refresh);
    if (wheel) {
        wheel->OnSpinStartedEvent.Remove(*this);
        wheel->OnRewardSelectedEvent.Remove(*this);
    }
    Cancel(&SpinWheelUIHandler::UpdateTimer);
}

void SpinWheelUIHandler::Refresh() {
    const bool free = SpinWheelStatus::UpdateFreed();
    SetShown(statusPanel, !free);
    SetShown(spinEntryButton, free);
    SetShown(popupStatus, !free);
    if (wheel && free && paid && !wheel->IsTurning()) {
        // Freed with the popup open: the last prize, already paid, makes way for the wheel.
        SetShown(rewardPanel, false);
        wheel->Unlock();
    }
    const bool spinnable = free && paid && wheel && wheel->spinEnabled;
    SetShown(tapPointer, spinnable);
    SetShown(spinButton, spinnable);
    UpdateTimer();
}

void SpinWheelUIHandler::UpdateTimer() {
    const int64_t left = SpinWheelStatus::Remaining();
    if (left <= 0) {
        if (statusPanel && statusPanel->IsActiveSelf()) Refresh();
        return;
    }
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", (left / 3600) % 24, (left / 60) % 60, left % 60);
    if (timerText) timerText->text = clock;
    if (popupStatusText) popupStatusText->text = Tr("SpinWheel.NextSpin.Text", clock);
    const int skip = SpinWheelStatus::SkipSeconds();
    const std::string skipLabel =
        left < skip ? Tr("Timer.SkipMinutes.text", left / 60, left % 60) : Tr("Timer.skiphour.Text", skip / 3600);
    for (const Ref<ui::Text>& label : {skipText, popupSkipText}) {
        if (label) label->text = skipLabel;
    }
}

void SpinWheelUIHandler::OpenPopup() {
    VNLFirebaseEventsManager::ScreenButtonTap("minigame", EnumName(source));
    AnalyticsEvent("display_minigame").Mode().Level().Add("source", EnumName(source)).Add("action", "shown").Send();
    for (const Ref<Object>& layer : {popup, flyLayer}) {
        if (layer && layer->Parent()) layer->SetSiblingIndex(layer->Parent()->ChildCount() - 1);
    }
    // The banner would cover the wheel's heading.
    if (!popup || !popup->IsActiveSelf()) bannerWasShown = VNLAdHelper::IsBannerDisplayed();
    VNLAdHelper::ToggleBanner(false);
    ++openings;
    SetShown(popup, true);
    SetShown(rewardPanel, false);
    SetShown(closeButton, true);
    Refresh();
}

void SpinWheelUIHandler::ClosePopup() {
    if (wheel && wheel->IsTurning()) return;
    // Closed once: the landing icons, the timed close and the close button may all ask.
    if (!popup || !popup->IsActiveSelf()) return;
    if (!paid) {
        paid = true;  // A prize on show is the player's, credited as the popup goes.
        ItemManager::Instance().AddItem(reward.itemId, reward.count);
    }
    SetShown(popup, false);
    if (bannerWasShown) VNLAdHelper::ToggleBanner(true);
    bannerWasShown = false;
    AnalyticsEvent("display_minigame").Mode().Level().Add("source", EnumName(source)).Add("action", "close").Send();
    Refresh();
}

void SpinWheelUIHandler::SpinNow() {
    if (!wheel) return;
    if (!wheel->spinEnabled) {
        Refresh();
        if (!wheel->spinEnabled) return;
    }
    wheel->Spin();
}

void SpinWheelUIHandler::OnSpinStarted() {
    VNLFirebaseHelper::LogFireBaseEvent("unlock_item", "button_name", "tap_to_spin");
    SetShown(closeButton, false);
    SetShown(tapPointer, false);
    SetShown(spinButton, false);
    paid = false;
}

void SpinWheelUIHandler::OnRewardSelected(const std::string&, const VNL::Reward::RewardData& won) {
    reward = won;
    SpinWheelStatus::RewardSelected();
    if (rewardIcon) rewardIcon->sprite = BigItemSprite(won.itemId);
    if (rewardCount) rewardCount->text = std::to_string(won.count);
    if (doubleCount) doubleCount->text = Tr("Crate.DoubleIt.Button", won.count * multiplier);
    SetShown(doubleButton, true);
    SetShown(claimButton, true);
    SetShown(claimedPanel, false);
    SetShown(rewardPanel, true);
    is_ftue_reward = true;
    Start(&SpinWheelUIHandler::ShowCloseLater);
    Refresh();
}

Routine SpinWheelUIHandler::ShowCloseLater() {
    co_await RealSeconds(1.5f);
    SetShown(closeButton, true);
}

bool SpinWheelUIHandler::Pay(int times) {
    if (paid) return false;
    paid = true;
    ItemManager::Instance().AddItem(reward.itemId, reward.count * times);
    SetShown(claimButton, false);
    SetShown(doubleButton, false);
    SetShown(claimedPanel, true);
    AudioManager::PlayEffect("Coin");
    const char* counters[] = {"wallet_coins", "wallet_blueprints", "wallet_keys"};
    const int index = reward.itemId - 1000;
    if (index < 0 || index > 2) return false;
    // The popup closes as the icons land, or 3 seconds on, whichever comes first.
    Start(&SpinWheelUIHandler::CloseAfterFlight);
    Object* target = flyLayer && rewardIcon ? Self().Root().FindDescendant(counters[index]) : nullptr;
    if (!target) return true;
    ItemCollector& collector = flyLayer->Require<ItemCollector>();
    collector.itemPrefab = ItemIcon(reward.itemId);
    const Ref<SpinWheelUIHandler> self(this);
    collector.Collect(rewardIcon->Self(), *target, [self, opened = openings] {
        if (self && self->openings == opened) self->ClosePopup();
    });
    return true;
}

void SpinWheelUIHandler::ClaimReward() {
    if (paid) return;
    ReportClaim(reward, source);
    // An item with no counter to fly to leaves the popup open until it is closed by hand.
    Pay(1);
}

Routine SpinWheelUIHandler::CloseAfterFlight() {
    const int opened = openings;
    // Real time: a screen that pauses the game would otherwise hold the popup open.
    co_await RealSeconds(3);
    if (openings == opened) ClosePopup();
}

void SpinWheelUIHandler::MultiplyReward() {
    if (paid) return;
    // The video's listener outlives nothing but this screen's wheel: a dead handler is skipped.
    const Ref<SpinWheelUIHandler> self(this);
    AskForRewardVideo(IsWatchVideoSource::SpinWheelDoubleIt, "double_rwd_spinwheel", GetAdPlacementForDoubleReward(),
                      [self](AdType kind) {
                          if (!self || self->paid) return;
                          ReportDouble(self->reward, self->multiplier, self->source,
                                       self->GetAdPlacementForDoubleReward(), kind);
                          self->Pay(self->multiplier);
                          if (self->rewardCount)
                              self->rewardCount->text = std::to_string(self->reward.count * self->multiplier);
                      });
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("spinwheel_double_it_video", EnumName(source));
}

void SpinWheelUIHandler::UnlockWithKeys() {
    // Too few keys: the wheel makes way for the offer of the missing ones.
    const bool inPopup = popup && popup->IsActiveSelf();
    const Ref<Object>& wait = inPopup ? popupStatus : statusPanel;
    const std::string buttonName = wait && wait->IsActive()
                                       ? std::string("spin_again_with_timer_") + (inPopup ? "in_popup" : "on_screen")
                                       : "spin_again_without_timer";
    if (SpinWheelStatus::KeysShort()) ClosePopup();
    if (!SpinWheelStatus::UnlockWithKeys(source, buttonName)) {
        AudioManager::PlayEffect("Penalty");
        return;
    }
    AudioManager::PlayEffect("Success");
    Refresh();
    // Paid for on the screen, the wheel opens; paid for in the popup, it spins at once.
    if (!inPopup) {
        OpenPopup();
    } else if (wheel) {
        wheel->Collect();
    }
}

void SpinWheelUIHandler::WatchVideoToDeductTimer() {
    const Ref<SpinWheelUIHandler> self(this);
    const FirebaseEventSource from = source;
    AskForRewardVideo(IsWatchVideoSource::None, "reduce_timer_spinwheel", "reduce_timer_spinwheel",
                      [self, from](AdType kind) {
                          SpinWheelStatus::CountVideoCutAd(kind == AdType::Rewarded_Video);
                          ReportVideoCut(from, SpinWheelStatus::ApplyVideoCut());
                          if (self) self->Refresh();
                      });
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("skip_timer", "store");
}
