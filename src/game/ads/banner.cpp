/*
 * Creates, shows and hides the banner and decides in which scenes it may appear. Requests go
 * through ToggleBanner, which asks for a load if there is no banner yet; the result comes back
 * through the ad network's signals. Each loaded scene runs ApplyBannerPolicy again.
 * `isBannerAdCreated` is set as soon as a load is asked for, which stops a second request
 * meanwhile, and a failed load clears it so that a later one can try again.
 */
#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/ads/ad_state.h"
#include "game/ads/chapters_link.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/switches.h"
#include "game/openworld/free_drive_state.h"
#include "services/backends/ad_network.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace {

constexpr std::array kMenuScenes{"Intro", "ChapterSelect", "Garage", "Deals", "DealsCarsView"};
constexpr std::array kShopScenes{"Store", "Store_Android", "DailyReward"};

bool IsActiveSceneIn(const auto& names) {
    return std::ranges::count(names, scenes::Active()) > 0;
}

/// The remote switch for banners while driving, in free drive or outside it.
int DrivingSwitch() {
    return IsFreeDrive() ? IsInGameBannerFree : IsInGameBannerOn;
}

/// The banner's page covers the game: the world stands still under it, as under the pause, unless something else
/// already holds it.
void HoldTheWorld(bool hold) {
    // Remembers that the time was stopped here, so that only then a dismissal starts it. If the
    // pause has already set the scale to 0, presenting changes nothing and dismissing leaves it at
    // 0.
    static bool holding = false;
    if (hold) {
        if (clocks::TimeScale() != 1) return;
        clocks::SetTimeScale(0);
        holding = true;
        return;
    }
    // The claim is given up in either case, but a scale that other code has changed from 0
    // meanwhile is left alone.
    if (std::exchange(holding, false) && clocks::TimeScale() == 0) clocks::SetTimeScale(1);
}

void Report(AdStatus status) {
    VNLFirebaseEventsManager::GetAdsStatusFirebaseEvent(AdType::Banner, status);
}

}  // namespace

void VNLAdHelper::ListenToBanner() {
    services::AdNetwork& ads = services::Ads();
    ads.bannerLoaded.Add(*listening, [this] { OnBannerLoaded(); });
    ads.bannerClicked.Add(*listening, [] { Report(AdStatus::AdClicked); });
    ads.bannerScreenPresented.Add(*listening, [] {
        LogInfo("Banner ad screen presented");
        HoldTheWorld(true);
    });
    ads.bannerScreenDismissed.Add(*listening, [] {
        LogInfo("Banner ad screen dismissed");
        HoldTheWorld(false);
    });
    ads.bannerLeftApplication.Add(*listening, [] { LogInfo("Banner ad left the application"); });
    ads.bannerLoadFailed.Add(*listening, [] {
        isBannerAdCreated = false;
        Report(AdStatus::AdLoadFailed);
    });
    scenes::loaded.Add(*listening, [this] { ApplyBannerPolicy(); });
}

bool VNLAdHelper::IsAdFreePause() {
    return isAdPauseEndScreen || isAdPauseInterimScreen || isAdPauseFreeDrive;
}

void VNLAdHelper::CreateBanner() {
    if (!isAdSDKInitilized || NoAdsPurchased || IsAdFreePause() || isBannerAdCreated) return;
    services::Ads().LoadBanner();
    isBannerAdCreated = true;
}

void VNLAdHelper::DestroyBannerAd() {
    services::Ads().DestroyBanner();
}

void VNLAdHelper::ToggleBanner(bool isOn) {
    if (NoAdsPurchased) return DestroyBannerAd();
    // Only asks for the load; `isBannerDisplayed` keeps its value.
    if (isOn && !isBannerAdCreated) return CreateBanner();

    isBannerDisplayed = isOn && bannerScreenActive && !IsAdFreePause();
    if (isBannerDisplayed) {
        services::Ads().DisplayBanner();
    } else {
        services::Ads().HideBanner();
    }
}

void VNLAdHelper::OnBannerLoaded() {
    isBannerAdCreated = true;
    // The screen, the switch or a pause may have changed while the banner was loading, so they are
    // checked once it arrives.
    if (!bannerScreenActive || DrivingSwitch() == OffStatus || IsAdFreePause()) ToggleBanner(false);
    Report(AdStatus::AdLoaded);
}

// Later rules override earlier ones.
void VNLAdHelper::ApplyBannerPolicy() {
    const auto apply = [](bool isOn) {
        // Hiding always goes through; showing is refused while a pack removes the ads or an
        // ad-free pause is on.
        if (!isOn || (!AreAdsRemovedByPack() && !IsAdFreePause())) ToggleBanner(isOn);
    };
    const auto applySwitch = [&](int remoteSwitch) {
        // A switch with any other value has no say, and the result of the rules before it stands.
        if (remoteSwitch == OnStatus || remoteSwitch == OffStatus) apply(remoteSwitch == OnStatus);
    };

    apply(!IsActiveSceneIn(kMenuScenes));
    const bool isNight = AdsChapters::isNight();
    // Until the chapters have joined, all three answer false and the driving switch is not
    // applied.
    if (isNight || AdsChapters::isDay() || AdsChapters::isDusk()) applySwitch(DrivingSwitch());
    if (IsActiveSceneIn(kShopScenes)) apply(false);
    // In a night level outside the menu and shop scenes, with the driving switch off and the night
    // switch on, the calls are show, hide, show, so the banner is wanted in the end.
    if (isNight) applySwitch(IsInGameBannerNight);
}
