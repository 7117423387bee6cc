// The wheel's entry on a screen.

#include "game/rewards/wheel/spin_wheel_ui_handler.h"
#include "engine/base/log.h"
#include "engine/storage/assets.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/lib/event_broker.h"
#include "game/core/lib/ui/popup_manager.h"

void SpinWheelUIHandler::OnCreate() {
    if (statusHandler) {
        // Both values end up in what the status handler reports for a key unlock: paid with the
        // timer panel showing, its button is named "spin_again_with_timer_on_screen".
        statusHandler->source = source;
        statusHandler->spinAgainButtonName = "on_screen";
    }
    VNL::Events::EventBroker::AddListener(SpinWheelStatus::spinWheelUnlockedEvent, *this,
                                          &SpinWheelUIHandler::OnUnlocked);
    VNL::Events::EventBroker::AddListener(SpinWheelStatus::spinWheelRewardedEvent, *this,
                                          &SpinWheelUIHandler::OnSpinWheelRewarded);
}

void SpinWheelUIHandler::OnStart() {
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
    // Loaded on the first tap and kept, so later taps reuse the template. Its data must be in
    // place through Init before AddPopup shows it.
    if (!spinWheelPopupPrefab) spinWheelPopupPrefab = assets::Load<PopupTemplate>(SpinWheelPopup::ResourcePath);
    if (!spinWheelPopupPrefab) return;
    spinWheelPopupPrefab->Init(std::make_shared<SpinWheelPopup::Data>(source));
    PopupManager::Instance->Reset();
    PopupManager::Instance->AddPopup(spinWheelPopupPrefab, PopupManager::PopupOpenMode::Immediate);
    // The cast gives null when the manager's current popup is not a wheel, and the setup is then
    // skipped.
    popup = dynamic_cast<SpinWheelPopup*>(PopupManager::Instance->GetCurrentPopup());
    if (!popup) return;
    popup->source = source;
    Start(&SpinWheelUIHandler::SetUpPopup);
}

Routine SpinWheelUIHandler::SetUpPopup() {
    // A copy held over the frame's wait, because the member may change or the popup close
    // meanwhile; the test after the wait catches a popup that has gone.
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
    // The wheel's popup is already open from this entry, so a second one would cover the spin.
    if (popup) return;
    // Raised before Spin, so that the event coming again opens nothing more until a reward lowers
    // it.
    isPopupTriggeredForPurchase = true;
    Spin();
}

void SpinWheelUIHandler::OnSpinWheelRewarded() {
    isPopupTriggeredForPurchase = false;
    if (statusHandler) {
        // Reset must come first: it lowers IsPurchaseUnlock and restores the wait lengths from
        // which UpdateUI works out the end of the new countdown.
        statusHandler->Reset();
        statusHandler->UpdateUI();
    }
    SetShown(spinEntryButton, false);
    SetShown(tapPointer, false);
}
