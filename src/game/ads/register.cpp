#include "game/ads/register.h"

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
}
