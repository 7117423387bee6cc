/*
 * Replaces the ad helper's listeners with those of one request, records why the video is wanted
 * and then asks for it, so that the outcome is handled by this request alone.
 */
#include "game/rewards/rewarded_video.h"

#include "engine/base/ref.h"
#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/catalogue/ad_events.h"

void AskForRewardVideo(IsWatchVideoSource kind, const std::string& placement, const std::string& reportType,
                       std::function<void(AdType)> paid) {
    using namespace VNLGameConstants;
    // The listeners below are added with `Forever()`, so without this step one watched video would
    // also run the `paid` of earlier requests.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    const auto none = [] { isWatchVideoSource = IsWatchVideoSource::None; };
    VNLAdHelper::OnRewardedVideo_NoAds.Add(Forever(), [reportType, none] {
        VNLFirebaseEventsManager::DisplayNoAdsEvent(reportType);
        none();
    });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(Forever(), [reportType, none] {
        VNLFirebaseEventsManager::DisplayNoInternetPopupEvent(reportType);
        none();
    });
    VNLAdHelper::OnRewardedVideoClosed.Add(Forever(), none);
    // The reason stands while the reward is granted and is cleared once it has been.
    VNLAdHelper::OnRewardedVideoWatched.Add(Forever(), [paid = std::move(paid), none](AdType type) {
        paid(type);
        none();
    });
    // Set once the listeners are in place and before the show call, so an outcome raised during
    // that call finds both ready.
    isWatchVideoSource = kind;
    VNLAdHelper::ShowRewardedVideo(placement);
}
