#pragma once

#include <memory>
#include "game/rewards/wheel/spin_wheel.h"
#include "game/rewards/wheel/spin_wheel_popup.h"
#include "game/rewards/wheel/spin_wheel_status_handler.h"

/// The wheel's entry on a screen: the wait with its key and video buttons, and the button that opens the popup once
/// the wheel is free.
class SpinWheelUIHandler : public Component {
public:
    /// The wait of this entry.
    Ref<SpinWheelStatusHandler> statusHandler;
    /// The popup to open.
    std::shared_ptr<PopupTemplate> spinWheelPopupPrefab;
    /// The popup opened from this entry, while it is open.
    Ref<SpinWheelPopup> popup;
    /// The button that opens the popup, shown while the wheel is free.
    Ref<Object> spinEntryButton;
    /// Hint shown while the wheel is free; optional.
    Ref<Object> tapPointer;
    /// The screen the wheel is offered on, for the reports and the double-it placement.
    FirebaseEventSource source = FirebaseEventSource::store;
    /// The popup has already been opened for the current key unlock.
    bool isPopupTriggeredForPurchase = false;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Opens the popup through the popup manager; it is set up a frame later.
    void Spin();
    void OnUnlocked();
    void OnSpinWheelRewarded();

private:
    Routine SetUpPopup();
};
