#pragma once

#include <string>
#include "game/rewards/wheel/spin_wheel.h"
#include "game/rewards/wheel/spin_wheel_reward_handler.h"
#include "game/rewards/wheel/spin_wheel_status_handler.h"

/// The popup that holds the wheel, its wait with the key and video buttons, and the prize panel; it pays the prize
/// with the fly-in and hides the banner while it is open. The popup manager makes it from `ResourcePath`.
class SpinWheelPopup : public Popup {
public:
    static constexpr char ResourcePath[] = "Popups/SpinWheelPopup";
    /// What the entry copies onto the template before it opens it.
    struct Data : IPopupData {
        FirebaseEventSource source = FirebaseEventSource::store;
        explicit Data(FirebaseEventSource source) : source(source) {}
    };

    Ref<VNL::SpinWheel::SpinWheelController> wheelController;
    Ref<SpinWheelRewardHandler> rewardHandler;
    Ref<Object> tapPointer, closeButton, spinButton;
    /// The wait: the popup's own until the entry that opens it hands over its own.
    Ref<SpinWheelStatusHandler> statusHandler;
    /// The popup's face of that wait, with its key and video buttons, standing above the screen's. It follows
    /// `statusHandler` and acts through it.
    Ref<SpinWheelStatusHandler> statusView;
    Ref<Object> flyLayer;
    /// The wheel with its wait, which steps aside while the prize stands beside it, so that the lit sector shows.
    Ref<Object> wheelColumn;
    VNL::Reward::RewardData reward;
    /// The screen the wheel is offered on, for the reports and the double-it placement.
    FirebaseEventSource source = FirebaseEventSource::store;
    bool isBannerActive = false;

    void OnDestroy() override;

    using Popup::Init;
    /// Its own set-up once it is open: the wheel is freed when its wait has passed, the banner goes.
    void Init();
    /// Takes the entry's wait as its own and sets itself up: the spin's end, a paid unlock and the popup's key and
    /// video buttons go through the entry's handler from then on.
    void SetStatuHandler(SpinWheelStatusHandler& handler);
    /// Closes once, never while the wheel turns; a prize not yet paid is credited as the popup goes.
    void Close() override;
    bool CanClose() const override;
    bool IsOpen() const { return CurrentState() == State::Opened && !closing; }
    /// Whether the prize on show was paid.
    bool IsPaid() const { return paid; }

    void ClaimReward();
    void OnRewardMultiplied(int times);
    /// The wheel came free while the popup is open.
    void OnFeatureUnlocked();
    /// Closes the popup 3 seconds on.
    void CloseDelay();
    /// Flies `icon` from `from` to `to`; the popup closes as they land or 3 seconds on, whichever comes first.
    void CollectAnimation(Object& from, Object& to, const std::string& icon);
    /// The key button: too few keys make way for the offer of the missing ones.
    void UnlockWithKeys();
    /// The video button: a video cuts the wait.
    void WatchVideoToDeductTimer();

private:
    void OnSpinStarted();
    void OnRewardSelected(const std::string& feature, const VNL::Reward::RewardData& reward);
    /// Credits the prize once, `times` over; false when it was credited already.
    bool Credit(int times);
    /// The prize's icons fly to their counter, and the popup closes.
    void FlyIn();
    Routine ShowCloseLater();
    /// Runs `step` on the wait and on the popup's face of it.
    template <class Step>
    void OnWait(Step step) {
        if (statusHandler) step(*statusHandler);
        if (statusView && statusView != statusHandler) step(*statusView);
    }
    /// The counters show the wallet.
    void ShowBalances();
    Routine ClosePopupWithDelay();
    /// Slides the wheel aside for the prize, or back to the middle once the prize has gone.
    void StagePrize(bool shown);

    bool paid = true;
    bool initialised = false;
    bool closing = false;
};
