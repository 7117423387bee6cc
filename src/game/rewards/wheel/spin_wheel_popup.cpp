// The wheel's popup: the spin, its prize and its payment.

#include "game/rewards/wheel/spin_wheel_popup.h"
#include <cmath>
#include "engine/base/strings.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/lib/event_broker.h"
#include "game/device/audio_manager.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/item_manager.h"
#include "game/rewards/wheel/spin_wheel_reports.h"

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
    OnWait([this](SpinWheelStatusHandler& wait) {
        wait.source = source;
        wait.spinAgainButtonName = "in_popup";
    });
    if (wheelController) {
        wheelController->OnSpinStartedEvent.Add(*this, &SpinWheelPopup::OnSpinStarted);
        wheelController->OnRewardSelectedEvent.Add(*this, &SpinWheelPopup::OnRewardSelected);
    }
    if (rewardHandler) rewardHandler->onRewardMultipliedEvent.Add(*this, &SpinWheelPopup::OnRewardMultiplied);
    VNL::Events::EventBroker::AddListener(SpinWheelStatus::spinWheelUnlockedEvent, *this,
                                          &SpinWheelPopup::OnFeatureUnlocked);
    if (rewardHandler) rewardHandler->Self().SetActive(false);
    ShowBalances();
    SetShown(closeButton, true);
    // A wheel that is not free stays locked, and the wait shows with its keys and video buttons.
    SetShown(tapPointer, true);
    if (SpinWheelStatus::CanUnlockSpinWheel() && wheelController) wheelController->Unlock();
    SetShown(spinButton, wheelController && wheelController->spinEnabled);
    AnalyticsEvent("display_minigame").Mode().Level().Add("source", EnumName(source)).Add("action", "shown").Send();
    // The banner would cover the wheel's heading.
    isBannerActive = VNLAdHelper::IsBannerDisplayed();
    VNLAdHelper::ToggleBanner(false);
}

bool SpinWheelPopup::CanClose() const {
    return !(wheelController && wheelController->IsTurning());
}

void SpinWheelPopup::Close() {
    if (!CanClose()) return;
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
    SetShown(closeButton, false);
    SetShown(tapPointer, false);
    SetShown(spinButton, false);
    VNLFirebaseHelper::LogFireBaseEvent("unlock_item", "button_name", "tap_to_spin");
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
    SpinWheelReports::ReportClaim(reward, source);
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
    co_await Seconds(3);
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
