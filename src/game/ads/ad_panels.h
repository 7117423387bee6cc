#pragma once

#include "engine/scene/component.h"
#include "services/backends/ad_quality.h"

/// Shows the banner while its screen is active.
class ShowHideAdbanner : public Component {
public:
    bool ShowOnStart = true;
    bool HideOnDestroy = true;
    bool isInGame = false;  ///< Obey the switches for banners while driving.

    void OnEnable() override { Switch(ShowOnStart); }
    void OnStart() override { Switch(ShowOnStart); }
    void OnDisable() override { Switch(!HideOnDestroy); }

private:
    void Switch(bool wanted) const;
};

/// Hides the banner while its panel is active.
class OnDisableShowBanner : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Starts the player's car again when its panel closes.
class OnDisableInterstitialRewardPanel : public Component {
public:
    void OnDisable() override;
};

/// Slides a panel to another place once an interstitial has had its chance to open.
class AdBasedAnimatedPanel : public Component {
public:
    Ref<Object> bottomPanelToAnimate;
    Vec3 targetPos{0};
    bool ResetOnDisable = false;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Slide();
    void PutBack();
    void RecordStart() { origPos = bottomPanelToAnimate->LocalPosition(); }
    void StopFollowingAds();

    std::optional<Vec3> origPos;
};

/// Hears how the ad-quality companion started. Nothing depends on the answer.
class AdQualitySdkInit : public services::AdQuality::InitCallback {
public:
    void adQualitySdkInitSuccess() override;
    void adQualitySdkInitFailed(const std::string& error, const std::string& message) override;
};
