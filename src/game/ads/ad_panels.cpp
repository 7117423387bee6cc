/*
 * Ties the banner, the restart of the player's car and a sliding panel to the moments when their
 * screens go on and off, and logs how the ad-quality companion started. The sliding panel
 * remembers its resting place in `origPos`, and every slide goes back there before it starts a new
 * delayed tween.
 */
#include "game/ads/ad_panels.h"

#include "engine/scene/tween.h"
#include "game/ads/level_link.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/switches.h"
#include "game/openworld/free_drive_state.h"

using namespace VNLGameConstants;

namespace {

constexpr float kSlideDelay = 4, kSlideDuration = 1;  // Seconds.

}  // namespace

void ShowHideAdbanner::Switch(bool wanted) const {
    // Free drive needs both switches: with the first on and `IsInGameBannerFree` off, the banner
    // is wanted in other driving but not there.
    const bool allowedWhileDriving = IsInGameBannerOn == OnStatus && (!IsFreeDrive() || IsInGameBannerFree == OnStatus);
    VNLAdHelper::ToggleBanner(wanted && (!isInGame || allowedWhileDriving));
}

void OnDisableShowBanner::OnEnable() {
    VNLAdHelper::ToggleBanner(false);
}

void OnDisableShowBanner::OnDisable() {
    VNLAdHelper::ToggleBanner(true);
}

void OnDisableInterstitialRewardPanel::OnDisable() {
    AdsLevel::restartCar.Raise();
}

void AdBasedAnimatedPanel::OnEnable() {
    if (!ResetOnDisable || !origPos) return;  // The first activation is left to the start.
    // Records the resting place and not the target, because OnDisable has put the panel back.
    RecordStart();
    Slide();
}

void AdBasedAnimatedPanel::OnStart() {
    RecordStart();
    // Each slide stops following the ads, and the first comes at once, so in the end no ad moves the panel.
    VNLAdHelper::OnInterstitialOrRewardedVideoClose.Add(*this, &AdBasedAnimatedPanel::Slide);
    VNLAdHelper::OnInterstitialOrRewardedVideoOpen.Add(*this, &AdBasedAnimatedPanel::PutBack);
    LogInfo("The bottom panel slides up once its delay is over");
    Slide();
}

void AdBasedAnimatedPanel::OnDisable() {
    if (ResetOnDisable && bottomPanelToAnimate) PutBack();
}

void AdBasedAnimatedPanel::Slide() {
    PutBack();
    TweenLocalPosition(*bottomPanelToAnimate, {targetPos.x, targetPos.y, 0}, kSlideDuration).Delay(kSlideDelay);
    StopFollowingAds();
}

void AdBasedAnimatedPanel::StopFollowingAds() {
    VNLAdHelper::OnInterstitialOrRewardedVideoClose.Remove(*this, &AdBasedAnimatedPanel::Slide);
    VNLAdHelper::OnInterstitialOrRewardedVideoOpen.Remove(*this, &AdBasedAnimatedPanel::PutBack);
}

void AdBasedAnimatedPanel::PutBack() {
    // OnDisable can come before the start has recorded a place, and the value is read below.
    if (!origPos) RecordStart();
    // A tween left running would move the panel away again after it is put back.
    Tween::KillAll(*bottomPanelToAnimate);
    bottomPanelToAnimate->SetLocalPosition(*origPos);
}

void AdQualitySdkInit::adQualitySdkInitSuccess() {
    LogInfo("The ad-quality companion has started");
}

void AdQualitySdkInit::adQualitySdkInitFailed(const std::string& error, const std::string& message) {
    LogError("The ad-quality companion failed to start: " + error + ", " + message);
}
