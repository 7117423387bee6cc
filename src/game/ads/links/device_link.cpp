/*
 * Hands the device side callbacks that read the ad state when they are asked, so no copy is kept
 * here to go stale; the banner listener stays for good.
 */
#include "game/ads/links/device_link.h"

#include "engine/base/ref.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/device/ads_link.h"

void JoinAdsToDevice() {
    using namespace VNLGameConstants;
    DeviceAds::fullScreenAdOpen.Join([] { return VNLAdHelper::isInterstitialOrVideoAdOpen; });
    DeviceAds::bannerShown.Join([] { return VNLAdHelper::IsBannerDisplayed(); });
    DeviceAds::adBreakPause.Join([] { return isAdPauseEndScreen || isAdPauseInterimScreen || isAdPauseFreeDrive; });
    DeviceAds::bannerWanted.Add(Forever(), [](bool shown) { VNLAdHelper::ToggleBanner(shown); });
}
