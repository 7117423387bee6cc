#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/ads/ad_type.h"
#include "game/ads/placements.h"

namespace services {
struct Impression;
}

/// The game's one client of the ad back end. It lasts for the run.
///
/// To pay for a video, a screen calls `ClearRewardedVideoSubscribers`, subscribes to the outcomes it needs, sets its
/// watch-video flag and calls `ShowRewardedVideo`. A request ends in a payout, an early close, no ads or no internet.
/// The screen needs a `PopupCanvas`, for the popup that searches for a video.
class VNLAdHelper : public Component {
public:
    static inline Ref<VNLAdHelper> instance;

    // Any full-screen ad. Either may come twice for one ad.
    static inline Signal<> OnInterstitialOrRewardedVideoOpen;
    static inline Signal<> OnInterstitialOrRewardedVideoClose;

    // The outcomes of a rewarded request. Listeners are dropped once they have been called.
    static inline Signal<AdType> OnRewardedVideoWatched;
    static inline Signal<> OnRewardedVideoWatched_Closed;
    static inline Signal<AdType> OnRewardedVideoWatched_Closed_Adtype;
    static inline Signal<> OnRewardedVideoClosed;  ///< Before it had paid.
    static inline Signal<> OnRewardedVideo_NoAds;
    static inline Signal<> OnRewardedVideo_NoInternet;

    // Never raised; an interstitial that fails drops their listeners.
    static inline Signal<> OnInterstitialOrRewardedVideoFailed;
    static inline Signal<> OnInterstitialOrRewardedVideoDisplayFailed;

    static inline bool isAdSDKInitilized = false;
    static inline bool isInterstitialOrVideoAdOpen = false;
    static inline float interstitialTimer = 0;        ///< Scaled seconds since the last full-screen ad or reward.
    static constexpr float interstitalDelayTime = 2;  ///< Seconds from a closed interstitial to the next load.
    static inline bool isAdSearchFailed = false;
    static inline bool bannerScreenActive = false;  ///< The screen that is showing allows a banner.

    std::string advertisingID;
    bool limitTracking = false;
    std::string lastplacementID;    ///< Of the last interstitial request.
    std::string lastPressedbutton;  ///< Of the last interstitial request.
    /// The lifetime ad revenues, in US cents, that are each reported once when reached.
    static constexpr std::array CohortEventValues{1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 100, 200, 300, 400, 500};

    /// Starts the back end after consent; offline it tries again every second. Calling it again is harmless.
    void InitApplovin();
    void CheckPermission();
    Routine RequestPermission();

    // Rewarded videos.
    static void ShowRewardedVideo(const std::string& placementName);
    /// Drops the listeners of every outcome but the early close.
    static void ClearRewardedVideoSubscribers();
    static bool IsRewardedReady();
    static const std::string& CurrentPlacementID() { return currentRewardedAdPlacement; }
    /// For the search popup: both repeat the pending request.
    static void AdsNotAvailable();
    static void ShowRewardedVideoAfterSearch();
    /// Clears the watch-video flags and their source.
    static void ResetAdFlag();
    /// The next ad to open becomes the source of the next level.
    static void SetSourceForLevelAfterAds();

    // Interstitials.
    /// Offers a break at once; nothing happens before the ads are set up.
    static void OfferInterstitial(const std::string& placementId = "", const std::string& buttonName = "");
    /// Offers a break: shows the loaded interstitial if enough time has passed, or loads one for the next break.
    void CheckForInterstitial(float delay, const std::string& placementId = "", const std::string& buttonName = "");
    void CheckForInterstitial(float delay, const InterstitialRequest& request) {
        CheckForInterstitial(delay, request.placement, request.button);
    }
    static bool IsInterstitialReady();
    static void ShowInterstitial(const std::string& placement);
    void RequestForInterstitial();

    // The banner.
    static void ToggleBanner(bool isOn);
    static void CreateBanner();
    static void DestroyBannerAd();
    static bool IsBannerDisplayed() { return isBannerDisplayed; }
    /// The player has earned a run without banners.
    static bool IsAdFreePause();
    static bool AreAdsRemovedByPack();

    // Revenue.
    void RecordAdRevenueEvent(const services::Impression& impression);
    bool EventCountMatch(int count) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnDisable() override;

private:
    static inline std::string currentRewardedAdPlacement;
    static inline bool isRewardedInterstitial = false;  ///< The interstitial on screen stands in for a video.
    static inline bool isBannerAdCreated = false;
    static inline bool isBannerDisplayed = false;
    static inline bool HasAskedForPermission = false;

    void OnInitialised();

    void ListenToVideos();
    void OnVideoOpened();
    void OnVideoRewarded();
    void OnVideoClosed();
    void OnVideoShowFailed(const std::string& error);
    void EndVideo();
    void PayRequest(AdType type);
    void PayStandIn();
    static void EndUnpaid();
    static void EndWithoutInternet();
    static void EndWithoutAds();

    void ListenToInterstitials();
    Routine CheckInterstitial(float delay, std::string placementId);
    Routine RecheckInterstitial();
    void OnInterstitialReady();
    void OnInterstitialLoadFailed();
    void OnInterstitialShowFailed();
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void ReportInterstitial(AdStatus status) const;
    void RetryInterstitial();

    void ListenToBanner();
    void OnBannerLoaded();
    void ApplyBannerPolicy();

    std::optional<Owner> listening;  ///< Owns the listeners on the back end, while the object is active.
    bool isVideoAdRewarded = false;
    int interstitialRetryAttempt = 0;
    RoutineHandle checkRoutine;
    RoutineHandle recheckRoutine;
};
