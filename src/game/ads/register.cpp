#include "game/ads/register.h"

#include "game/ads/consent/app_tracking.h"
#include "game/ads/links/device_link.h"
#include "game/ads/placards/ad_display.h"
#include "game/ads/rewarded/video_search_popup.h"
#include "game/ads/vnl_ad_helper.h"

void RegisterAds() {
    JoinAdsToDevice();
    RegisterPopup<VideoSearchPopup>(VideoSearchPopup::ResourcePath, BuildVideoSearchPopup);
}

void AddAdsServices(Object& root) {
    Object& ads = root.AddChild("Ads");
    ads.Add<VNLAdHelper>();
    BuildAdDisplay(ads);
    // The tracking primer's application lasts the whole run; this platform asks nothing, so it holds no view.
    root.AddChild("AppTrackingTransparencyApplication").Add<VNL::ATT::AppTrackingTransparencyApplication>();
}
