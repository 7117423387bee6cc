#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "engine/storage/stored.h"
#include "game/openworld/open_world_variables.h"
#include "game/openworld/ride_registry.h"

namespace VNLGameConstants {
/// A local date and time as a save's date code, in decimal.
inline constexpr Stored<std::string> OWGplayInterval_startTime{"OWGplayInterval_startTime", ""};
}  // namespace VNLGameConstants

class NoInternetPopup;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The timed ad break of free drive. A countdown runs under the top edge while the player roams; at zero the player is
/// paid coins and, when an interstitial is ready, the last three seconds stop the car, a reward panel shows and the
/// advert plays. The ad service starts the countdown again after the advert and has the no-ads offer shown. The
/// countdown holds while anything else has the player's attention, and never runs for an owner of the no-ads pack.
class FreeDriveGameplayIntervalManager : public Component {
public:
    static inline Ref<FreeDriveGameplayIntervalManager> instance;
    static constexpr float kFinalSeconds = 3;
    static constexpr float kRewardPanelSeconds = 2.5f;
    static constexpr float kNoAdsOfferSeconds = 7;

    bool IsTimerActive = false;
    Ref<Object> reviveDialog;  ///< The countdown holds, and leaves its final phase, while it shows.
    Ref<NoInternetPopup> noInternetPopup;
    Ref<ui::Text> timerText;
    Ref<ui::Image> countFillImage;     ///< May be empty.
    Ref<Object> CountDownTimerObject;  ///< The final countdown.
    Ref<Object> NoAdsGameObject;       ///< The no-ads offer.
    Ref<ui::Button> removeAdsButton;   ///< The offer's button.
    Ref<ui::Text> LocalizedRemoveAds;  ///< The offer's price.
    Ref<Object> RewardPanel;           ///< Between zero and the advert.
    Ref<ui::Text> RewardText;
    Ref<Object> timerPanel;    ///< The countdown under the top edge, shown while it counts.
    Ref<ui::Text> finalText;   ///< The seconds again, large, in the final countdown.
    float countDownTimer = 0;  ///< Seconds left until the break.

    /// Any other full-screen ad puts the break off.
    static void RestartAfterOtherAd() {
        if (!instance || OpenWorldVariables::IsOpenWorldInterstitialWatched) return;
        instance->ResetTimer();
        instance->ResetCountDownTimer();
    }

    /// Whether the player owns the pack that takes adverts away, and with them the ad break.
    static bool isNoAdsPackPurchased();
    void StartTimer();
    /// A stopped timer never shows the final countdown: it keeps at least its three seconds.
    void StopTimer();
    void ResetTimer(float seconds);
    void ResetTimer();
    /// Only during the final countdown: back to the full interval, and the car drives again.
    void ResetCountDownTimer();
    void ShowNoAdsNotification();
    void DisableNOADSIAPPanel();
    void BuyNoAds();
    /// When the interval began; now while none is stored. Nothing reads or writes it as yet.
    static DateTime StartTime();
    static void StartTime(DateTime time);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void PhysicsUpdate() override;
    void OnDestroy() override;

private:
    enum class Interruption { None, Hold, Reset };
    Interruption WhatHolds() const;
    void CountDown(float seconds);
    void Fire();
    void LeaveFinalCountdown();
    void OnMissionStateChanged(MissionState state);
    Routine ShowInterstitialAfterReward();
    Routine HideNoAdsOffer();
    static void RequestInterstitial();

    bool listening = false;
};

/// Ends the break as when no advert was ready: the countdown runs again and another advert is asked for. An advert of
/// the break that fails to show comes to this too.
void EndAdBreakWithoutAdvert();

/// "1:15.50" for 75.5 s and "0:00.00", and so on for the other format names; "error" for an unknown one.
std::string FloatToTime(float toConvert, const std::string& format);

/// Marks the driving screen that holds the ad break. It has no behaviour.
class FreeDriveAdBreak : public Component {};

/// The countdown, its final phase, the reward and the no-ads offer, over the driving view.
FreeDriveGameplayIntervalManager& BuildAdBreak(Object& root);
