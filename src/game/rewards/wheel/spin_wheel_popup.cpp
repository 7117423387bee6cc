// The wheel's entry and its popup.

#include <fmt/format.h>

#include <functional>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/tween.h"
#include "engine/storage/assets.h"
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
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/lib/ui/timer.h"
#include "game/device/audio_manager.h"
#include "game/rewards/crates/crate_state.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/item_manager.h"
#include "game/rewards/rewarded_video.h"
#include "game/rewards/wheel/spin_wheel.h"

using namespace VNLGameConstants;

namespace {

void SetShown(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

/// Whether a button answers; it stays on show either way.
void SetInteractable(const Ref<Object>& button, bool on) {
    if (!button) return;
    if (ui::Control* control = button->Get<ui::Control>()) control->interactable = on;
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

bool PayKeys(FirebaseEventSource source, const std::string& buttonName, const std::string& key) {
    if (!SpinWheelStatus::UnlockWithKeys(source, buttonName, key)) {
        AudioManager::PlayEffect("Penalty");
        return false;
    }
    AudioManager::PlayEffect("Success");
    return true;
}

/// Asks for a video that cuts the wait; once it has paid, every countdown on show is told.
void CutWaitWithVideo(FirebaseEventSource source) {
    AskForRewardVideo(IsWatchVideoSource::None, "reduce_timer_spinwheel", "reduce_timer_spinwheel",
                      [source](AdType kind) {
                          SpinWheelStatus::CountVideoCutAd(kind == AdType::Rewarded_Video);
                          ReportVideoCut(source, SpinWheelStatus::ApplyVideoCut());
                          SpinWheelStatus::waitCut();
                      });
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("skip_timer", "store");
}

}  // namespace

// The gift decoration.

void RandomImageChangeOfGift::OnStart() {
    ui::Image* image = Self().Get<ui::Image>();
    if (!image || giftImages.empty()) return;
    image->sprite = Rng().Pick(giftImages);
}

// The wait.

void SpinWheelStatusHandler::OnCreate() {
    if (!statusPanel) statusPanel = Self();
    SpinWheelStatus::waitCut.Add(*this, &SpinWheelStatusHandler::UpdateUI);
}

void SpinWheelStatusHandler::OnStart() {
    SpinWheelStatus::Init();
    UpdateUI();
    if (timerUpdated) SetTimerVisibility(true);
}

void SpinWheelStatusHandler::OnDestroy() {
    // A screen's entry that goes takes the popups still waiting for its screen along; the popup's own wait, going with
    // the popup, leaves the popups queued behind it alone.
    SpinWheelStatus::waitCut.Remove(*this);
    if (!partOfPopup && PopupManager::Instance) PopupManager::Instance->Reset();
    if (listening && timer) {
        timer->onTimerUpdate.Remove(*this);
        timer->onTimerFiredEvent.Remove(*this);
    }
}

void SpinWheelStatusHandler::UpdateUI() {
    timerUpdated = false;
    if (SpinWheelStatus::UpdateFreed()) {
        SetShown(statusPanel, false);
        return;
    }
    if (timer) {
        if (!listening) {
            timer->onTimerUpdate.Add(*this, &SpinWheelStatusHandler::UpdateTimer);
            timer->onTimerFiredEvent.Add(*this, &SpinWheelStatusHandler::OnTimerFired);
            listening = true;
        }
        const int64_t end = SpinWheelStatus::GetLastUnlockedTime() + SpinWheelStatus::Timer();
        timer->SetTimer(DateTime::FromDate(1970, 1, 1).AddSeconds(static_cast<double>(end)));
        timerUpdated = true;
    }
    SetShown(statusPanel, true);
    UpdateTimer();
}

void SpinWheelStatusHandler::UpdateTimer() {
    // The countdown's own remaining time, so that the label and the clock agree to the second.
    int64_t left = SpinWheelStatus::Remaining();
    if (timer && timerUpdated) {
        timer->CalculateRemainingTime();
        left = std::max<int64_t>(0, static_cast<int64_t>(timer->remainingTime));
    }
    const int skip = SpinWheelStatus::SkipSeconds();
    const bool minutes = left < skip;
    if (timerText) {
        timerText->Self().SetActive(!minutes);
        if (!minutes) timerText->text = CutWords(skip);
    }
    if (timerTextMins) {
        timerTextMins->Self().SetActive(minutes);
        if (minutes) timerTextMins->text = Tr(watchVideoTextKeyMinutes, left / 60, left % 60);
    }
}

// A cut of half an hour would read "-0 HOUR" in hours: it is named in minutes unless it is whole hours.
std::string SpinWheelStatusHandler::CutWords(int skip) const {
    constexpr int kHour = 3600;
    if (skip >= kHour && skip % kHour == 0) return Tr(watchVideoTextKeyTimerHour, skip / kHour);
    return Tr(watchVideoTextKeyCutMinutes, (skip + 59) / 60);
}

void SpinWheelStatusHandler::OnTimerFired() {
    UpdateUI();
}

void SpinWheelStatusHandler::Unlock(const std::string& key) {
    const std::string buttonName = timerPanel && timerPanel->IsActive() ? "spin_again_with_timer_" + spinAgainButtonName
                                                                        : std::string("spin_again_without_timer");
    if (SpinWheelStatus::KeysShort(key)) {
        PayKeys(source, buttonName, key);  // Offers the missing keys.
        return;
    }
    IsPurchaseUnlock = true;
    if (!PayKeys(source, buttonName, key)) IsPurchaseUnlock = false;
}

void SpinWheelStatusHandler::WatchVideoToDeductTimer() {
    CutWaitWithVideo(source);
}

void SpinWheelStatusHandler::RewardSelected() {
    IsPurchaseUnlock = false;
    SpinWheelStatus::RewardSelected();
}

void SpinWheelStatusHandler::Reset() {
    IsPurchaseUnlock = false;
    SpinWheelStatus::Reset();
}

bool SpinWheelStatusHandler::IsUnlockedWithTimerReset() {
    SpinWheelStatus::Reset();
    LogInfo("Spin wheel Timer " + std::to_string(SpinWheelStatus::Timer()));
    return SpinWheelStatus::CanUnlockSpinWheel();
}

void SpinWheelStatusHandler::SetVisibility(bool on) {
    SetShown(statusPanel, on);
    LogInfo("Status Disabled");
}

void SpinWheelStatusHandler::SetTimerVisibility(bool on) {
    SetShown(timerPanel, on);
}

// The entry.

void SpinWheelUIHandler::OnCreate() {
    VNL::Events::EventBroker::AddListener(SpinWheelStatus::spinWheelUnlockedEvent, *this,
                                          &SpinWheelUIHandler::OnUnlocked);
    VNL::Events::EventBroker::AddListener(SpinWheelStatus::spinWheelRewardedEvent, *this,
                                          &SpinWheelUIHandler::OnSpinWheelRewarded);
}

void SpinWheelUIHandler::OnStart() {
    if (statusHandler) {
        statusHandler->source = source;
        statusHandler->spinAgainButtonName = "on_screen";
    }
    // The wheel already free when the screen opens.
    const bool free = SpinWheelStatus::CanUnlockSpinWheel();
    SetShown(spinEntryButton, free);
    SetShown(tapPointer, free);
}

void SpinWheelUIHandler::OnDestroy() {
    VNL::Events::EventBroker::RemoveListener(SpinWheelStatus::spinWheelUnlockedEvent, *this,
                                             &SpinWheelUIHandler::OnUnlocked);
    VNL::Events::EventBroker::RemoveListener(SpinWheelStatus::spinWheelRewardedEvent, *this,
                                             &SpinWheelUIHandler::OnSpinWheelRewarded);
}

void SpinWheelUIHandler::Spin() {
    VNLFirebaseEventsManager::ScreenButtonTap("minigame", EnumName(source));
    if (!PopupManager::Instance) {
        LogError("The lucky wheel needs a popup manager to open");
        return;
    }
    if (!spinWheelPopupPrefab) spinWheelPopupPrefab = assets::Load<PopupTemplate>(SpinWheelPopup::ResourcePath);
    if (!spinWheelPopupPrefab) return;
    spinWheelPopupPrefab->Init(std::make_shared<SpinWheelPopup::Data>(source));
    PopupManager::Instance->Reset();
    PopupManager::Instance->AddPopup(spinWheelPopupPrefab, PopupManager::PopupOpenMode::Immediate);
    popup = dynamic_cast<SpinWheelPopup*>(PopupManager::Instance->GetCurrentPopup());
    if (!popup) return;
    popup->source = source;
    Start(&SpinWheelUIHandler::SetUpPopup);
}

Routine SpinWheelUIHandler::SetUpPopup() {
    const Ref<SpinWheelPopup> opened = popup;
    co_await NextFrame();
    if (!opened) co_return;
    if (statusHandler) opened->SetStatuHandler(*statusHandler);
    opened->Init();
}

void SpinWheelUIHandler::OnUnlocked() {
    if (statusHandler) statusHandler->SetVisibility(false);
    SetShown(spinEntryButton, true);
    SetShown(tapPointer, true);
    // Paid for on the screen, the wheel opens, once for each unlock; paid for in its popup, it spins there.
    if (!statusHandler || !statusHandler->IsPurchaseUnlock || isPopupTriggeredForPurchase) return;
    if (popup) return;
    isPopupTriggeredForPurchase = true;
    Spin();
}

void SpinWheelUIHandler::OnSpinWheelRewarded() {
    isPopupTriggeredForPurchase = false;
    if (statusHandler) {
        statusHandler->Reset();
        statusHandler->UpdateUI();
    }
    SetShown(spinEntryButton, false);
    SetShown(tapPointer, false);
}

// The prize panel.

void SpinWheelRewardHandler::Show() {
    interactable = true;
    SetInteractable(ClaimedButton, true);
    SetInteractable(multiplierButton, true);
    SetShown(ClaimedButton, true);
    if (Self().IsActiveSelf()) {
        UpdateUI();
    } else {
        Self().SetActive(true);  // Enabled, the panel fills itself.
    }
}

void SpinWheelRewardHandler::UpdateUI() {
    if (!wheelController) return;
    const VNL::Reward::RewardData& won = wheelController->giftedReward;
    if (rewardIcon) rewardIcon->sprite = wheelController->GetRewardIcon();
    if (rewardCount) rewardCount->text = std::to_string(won.count * currentMultiplier);
    if (currentMultiplier == 1) {
        if (multiplierRewardIcon) multiplierRewardIcon->sprite = wheelController->GetRewardIcon();
        if (multiplierRewardCount) multiplierRewardCount->text = Tr("Crate.DoubleIt.Button", won.count * multiplier);
        SetShown(multiplierButton, true);
        SetShown(rewardClaimedPanel, false);
    } else {
        SetShown(rewardClaimedPanel, true);
    }
    is_ftue_reward = true;
    SetShown(rewardPanel, true);
}

void SpinWheelRewardHandler::MultiplyReward() {
    if (!interactable || !wheelController) return;
    // The video's listener outlives nothing but this panel: a dead one is skipped.
    const Ref<SpinWheelRewardHandler> self(this);
    AskForRewardVideo(IsWatchVideoSource::SpinWheelDoubleIt, "double_rwd_spinwheel", GetAdPlacementForDoubleReward(),
                      [self](AdType kind) {
                          if (!self || !self->interactable || !self->wheelController) return;
                          ReportDouble(self->wheelController->giftedReward, self->multiplier, Source,
                                       GetAdPlacementForDoubleReward(), kind);
                          self->ApplyMultiplier();
                      });
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("spinwheel_double_it_video", EnumName(Source));
}

void SpinWheelRewardHandler::ApplyMultiplier() {
    currentMultiplier = multiplier;
    UpdateUI();
    DisableButtonsAndEnablerewardClaimed();
    SetShown(ClaimedButton, false);
    onRewardMultipliedEvent(currentMultiplier);
}

void SpinWheelRewardHandler::DisableButtonsAndEnablerewardClaimed() {
    interactable = false;
    SetInteractable(ClaimedButton, false);
    SetInteractable(multiplierButton, false);
    SetShown(rewardClaimedPanel, false);
}

void SpinWheelRewardHandler::DisableMultiplierButton() {
    SetShown(multiplierButton, false);
}

// The popup.

void SpinWheelPopup::OnDestroy() {
    if (wheelController) {
        wheelController->OnSpinStartedEvent.Remove(*this);
        wheelController->OnRewardSelectedEvent.Remove(*this);
    }
    if (rewardHandler) rewardHandler->onRewardMultipliedEvent.Remove(*this);
    // The entry's wait is the screen's again.
    if (statusHandler && statusHandler != statusView) statusHandler->spinAgainButtonName = "on_screen";
    VNL::Events::EventBroker::RemoveListener(SpinWheelStatus::spinWheelUnlockedEvent, *this,
                                             &SpinWheelPopup::OnFeatureUnlocked);
    if (!initialised) return;
    AnalyticsEvent("display_minigame").Mode().Level().Add("source", EnumName(source)).Add("action", "close").Send();
    if (isBannerActive) VNLAdHelper::ToggleBanner(true);
}

void SpinWheelPopup::Init() {
    if (initialised) return;
    initialised = true;
    if (const auto* data = dynamic_cast<const Data*>(PopupData().get())) source = data->source;
    SpinWheelRewardHandler::Source = source;
    if (wheelController) {
        wheelController->OnSpinStartedEvent.Add(*this, &SpinWheelPopup::OnSpinStarted);
        wheelController->OnRewardSelectedEvent.Add(*this, &SpinWheelPopup::OnRewardSelected);
    }
    if (rewardHandler) rewardHandler->onRewardMultipliedEvent.Add(*this, &SpinWheelPopup::OnRewardMultiplied);
    VNL::Events::EventBroker::AddListener(SpinWheelStatus::spinWheelUnlockedEvent, *this,
                                          &SpinWheelPopup::OnFeatureUnlocked);
    OnWait([this](SpinWheelStatusHandler& wait) {
        wait.source = source;
        wait.spinAgainButtonName = "in_popup";
    });
    if (rewardHandler) rewardHandler->Self().SetActive(false);
    ShowBalances();
    SetShown(closeButton, true);
    // A wheel that is not free stays locked, and the wait shows with its keys and video buttons.
    if (SpinWheelStatus::CanUnlockSpinWheel() && wheelController) wheelController->Unlock();
    const bool spinnable = wheelController && wheelController->spinEnabled;
    SetShown(tapPointer, spinnable);
    SetShown(spinButton, spinnable);
    AnalyticsEvent("display_minigame").Mode().Level().Add("source", EnumName(source)).Add("action", "shown").Send();
    // The banner would cover the wheel's heading.
    isBannerActive = VNLAdHelper::IsBannerDisplayed();
    VNLAdHelper::ToggleBanner(false);
}

void SpinWheelPopup::Close() {
    if (wheelController && wheelController->IsTurning()) return;
    // Closed once: the landing icons, the timed close and the close button may all ask.
    if (closing || CurrentState() == State::Closed) return;
    closing = true;
    if (!paid) {
        paid = true;  // A prize on show is the player's, credited as the popup goes.
        ItemManager::Instance().AddItem(reward.itemId, reward.count);
    }
    Popup::Close();
}

void SpinWheelPopup::SetStatuHandler(SpinWheelStatusHandler& handler) {
    if (!statusView) statusView = statusHandler;
    statusHandler = handler;
    // A tap in the frame before the hand-over has set the popup up already.
    if (initialised) {
        handler.source = source;
        handler.spinAgainButtonName = "in_popup";
    }
    Init();
}

void SpinWheelPopup::OnFeatureUnlocked() {
    if (!IsOpen() || !wheelController || wheelController->IsTurning()) return;
    // Free now, the wait goes with its key and video buttons, so that nothing is paid for twice.
    OnWait([](SpinWheelStatusHandler& wait) { wait.SetVisibility(false); });
    // A prize on show, not yet paid, stays until it is claimed or the popup goes.
    if (!paid) return;
    if (rewardHandler) rewardHandler->Self().SetActive(false);
    StagePrize(false);
    wheelController->Unlock();
    SetShown(spinButton, true);
    if (statusHandler && statusHandler->IsPurchaseUnlock) {
        wheelController->Collect();
    } else {
        SetShown(tapPointer, true);
    }
}

void SpinWheelPopup::OnSpinStarted() {
    VNLFirebaseHelper::LogFireBaseEvent("unlock_item", "button_name", "tap_to_spin");
    SetShown(closeButton, false);
    SetShown(tapPointer, false);
    SetShown(spinButton, false);
    paid = false;
}

void SpinWheelPopup::OnRewardSelected(const std::string&, const VNL::Reward::RewardData& won) {
    reward = won;
    if (statusHandler) {
        statusHandler->RewardSelected();
    } else {
        SpinWheelStatus::RewardSelected();
    }
    OnWait([](SpinWheelStatusHandler& wait) {
        wait.UpdateUI();
        wait.SetVisibility(true);
        wait.SetTimerVisibility(true);
    });
    if (rewardHandler) rewardHandler->Show();
    StagePrize(true);
    Start(&SpinWheelPopup::ShowCloseLater);
}

void SpinWheelPopup::StagePrize(bool shown) {
    ui::Frame* column = wheelColumn ? wheelColumn->Get<ui::Frame>() : nullptr;
    ui::Frame* card =
        rewardHandler && rewardHandler->rewardPanel ? rewardHandler->rewardPanel->Get<ui::Frame>() : nullptr;
    if (!column || !card) return;
    // The wheel, a little smaller, and the prize side by side across the middle: they fit a 4:3 screen too.
    constexpr float kAsideScale = 0.85f, kBetween = 32, kSeconds = 0.35f;
    const float wheelWidth = column->LaidOutSize().x * kAsideScale;
    const float total = wheelWidth + kBetween + card->size.x;
    const float wheelAt = shown ? -total / 2 + wheelWidth / 2 : 0;
    const float cardAt = total / 2 - card->size.x / 2;
    const Vec2 wheelFrom = column->Position();
    const float scaleFrom = column->Self().LocalScale().x;
    const float scaleTo = shown ? kAsideScale : 1;
    // The prize stands still from the first frame, so that a quick tap on claim lands where it is pressed.
    if (shown) card->SetPosition({std::round(cardAt), 0});
    const Ref<Object> wheel = column->Self();
    TweenValue(*this, 0.0f, 1.0f, kSeconds,
               [wheel, wheelFrom, wheelAt, scaleFrom, scaleTo](float t) {
                   if (!wheel) return;
                   wheel->SetLocalPosition({std::round(Lerp(wheelFrom.x, wheelAt, t)), wheelFrom.y, 0});
                   const float scale = Lerp(scaleFrom, scaleTo, t);
                   wheel->SetLocalScale({scale, scale, 1});
               })
        .Unscaled()
        .Easing(Ease::OutCubic);
}

Routine SpinWheelPopup::ShowCloseLater() {
    co_await RealSeconds(1.5f);
    SetShown(closeButton, true);
}

void SpinWheelPopup::ClaimReward() {
    if (paid || (rewardHandler && !rewardHandler->IsInteractable())) return;
    // The credit, its report, the buttons, then the fly-in.
    if (!Credit(1)) return;
    ReportClaim(reward, source);
    if (rewardHandler) {
        rewardHandler->DisableButtonsAndEnablerewardClaimed();
        rewardHandler->DisableMultiplierButton();
    }
    // An item with no counter to fly to leaves the popup open until it is closed by hand.
    FlyIn();
}

void SpinWheelPopup::OnRewardMultiplied(int times) {
    if (!Credit(times)) return;
    OnWait([](SpinWheelStatusHandler& wait) { wait.SetTimerVisibility(true); });
    FlyIn();
}

bool SpinWheelPopup::Credit(int times) {
    if (paid) return false;
    paid = true;
    ItemManager::Instance().AddItem(reward.itemId, reward.count * times);
    AudioManager::PlayEffect("Coin");
    return true;
}

void SpinWheelPopup::FlyIn() {
    if (reward.itemId < 1000 || reward.itemId > 1002) return;
    if (!rewardHandler) {
        CloseDelay();
        return;
    }
    const std::optional<SpinWheelRewardHandler::Counter> counter = rewardHandler->CounterOf(reward.itemId);
    if (!counter->transform || !rewardHandler->claimTransform) {
        ShowBalances();
        CloseDelay();
        return;
    }
    CollectAnimation(*rewardHandler->claimTransform, *counter->transform, counter->icon);
}

void SpinWheelPopup::CollectAnimation(Object& from, Object& to, const std::string& icon) {
    CloseDelay();
    if (!flyLayer) return;
    ItemCollector& collector = flyLayer->Require<ItemCollector>();
    collector.itemPrefab = icon;
    const Ref<SpinWheelPopup> self(this);
    collector.Collect(from, to, [self] {
        if (!self) return;
        self->ShowBalances();
        self->Close();
    });
}

void SpinWheelPopup::CloseDelay() {
    Start(&SpinWheelPopup::ClosePopupWithDelay);
}

Routine SpinWheelPopup::ClosePopupWithDelay() {
    // Real time: a screen that pauses the game would otherwise hold the popup open.
    co_await RealSeconds(3);
    Close();
}

void SpinWheelPopup::UnlockWithKeys() {
    if (!statusHandler) return;
    Init();  // A tap in the frame before the entry sets the popup up.
    // Too few keys: the wheel makes way for the offer of the missing ones.
    if (SpinWheelStatus::KeysShort()) Close();
    // Paid, the wheel is told it is free and spins at once.
    statusHandler->Unlock(SpinWheelStatusHandler::priceItemKey);
}

void SpinWheelPopup::WatchVideoToDeductTimer() {
    if (statusHandler) statusHandler->WatchVideoToDeductTimer();
}

void SpinWheelPopup::ShowBalances() {
    if (!rewardHandler) return;
    for (const int item : {1000, 1001, 1002}) {
        const Ref<Object> counter = rewardHandler->CounterOf(item)->transform;
        if (!counter) continue;
        if (ui::Text* label = counter->GetInChildren<ui::Text>(true)) {
            label->text = Format("{0:N0}", ItemManager::Instance().GetItemCount(item));
        }
    }
}
