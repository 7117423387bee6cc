#include "game/ads/ad_muting.h"
#include "game/ads/ad_state.h"
#include "game/ads/freedrive_link.h"
#include "game/ads/level_link.h"
#include "game/ads/rewarded/built_in_rewards.h"
#include "game/ads/rewarded/unfilled_report.h"
#include "game/ads/rewarded/video_search_popup.h"
#include "game/ads/rewarded/watch_flags.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/milestones.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/device/level_link.h"
#include "services/backends/ad_network.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace {

template <class... Args>
void RaiseOnce(Signal<Args...>& outcome, Args... args) {
    // Emptied first, so that a listener can subscribe for its next request.
    std::exchange(outcome, {}).Raise(args...);
}

// Leaves the no-internet, no-ads and unpaid-close listeners in place, since those outcomes may
// still have to be raised.
void DropWatchedListeners() {
    VNLAdHelper::OnRewardedVideoWatched.Clear();
    VNLAdHelper::OnRewardedVideoWatched_Closed.Clear();
    VNLAdHelper::OnRewardedVideoWatched_Closed_Adtype.Clear();
}

void Report(AdStatus status, const std::string& buttonName) {
    VNLFirebaseEventsManager::GetAdsStatusFirebaseEvent(AdType::Rewarded_Video, status, buttonName);
}

// Has to run before EndUnpaid, which clears the police-stop flag read here. With the pause screen
// up, an unpaid police-stop video does not raise the resume signal; other outcomes do.
void LetTheGameRun(bool wasPaid) {
    if (!DeviceLevel::pauseShown()) {
        clocks::SetTimeScale(1);
    } else if (wasPaid || !isWatchVideoForCopBustingScreen) {
        AdsLevel::resumePauseOutsideStore.Raise();
    }
    if (curMode == ChapterMode::FREE) AdsFreeDrive::otherAdEnded.Raise();
}

}  // namespace

void VNLAdHelper::ListenToVideos() {
    services::AdNetwork& ads = services::Ads();
    ads.video.opened.Add(*listening, [this] { OnVideoOpened(); });
    ads.video.clicked.Add(*listening, [] { Report(AdStatus::AdClicked, currentRewardedAdPlacement); });
    ads.video.closed.Add(*listening, [this] { OnVideoClosed(); });
    ads.video.showFailed.Add(*listening, [this](const std::string& error) { OnVideoShowFailed(error); });
    ads.videoRewarded.Add(*listening, [this] { OnVideoRewarded(); });
}

bool VNLAdHelper::IsRewardedReady() {
    return services::Ads().IsRewardedVideoAvailable();
}

void VNLAdHelper::ClearRewardedVideoSubscribers() {
    DropWatchedListeners();
    OnRewardedVideo_NoInternet.Clear();
    OnRewardedVideo_NoAds.Clear();
}

// The checks run in order of precedence. A failed search is tested before readiness, so a request
// the player gave up ends even if an ad has loaded meanwhile. The placement is stored first
// because the popup hands the request back without a name of its own.
void VNLAdHelper::ShowRewardedVideo(const std::string& placementName) {
    currentRewardedAdPlacement = placementName;
    if (!IsInternetAvailable()) {
        EndWithoutInternet();
    } else if (isAdSearchFailed) {
        EndWithoutAds();
    } else if (IsRewardedReady()) {
        // Muted before the show call; RestoreLevel at the end of EndVideo is the counterpart.
        ad_muting::MuteLevel();
        services::Ads().ShowRewardedVideo(watch_flags::ShownPlacement(placementName));
    } else if (isInterstitialLoaded && IsInterstitialReady()) {
        isRewardedInterstitial = true;
        ShowInterstitial(placementName);
    } else {
        PopupManager::Instance->AddPopup(assets::Load<PopupTemplate>(VideoSearchPopup::ResourcePath));
    }
}

// Called after the search popup has set isAdSearchFailed, which makes the repeated request end
// without ads, or without internet when offline, rather than search again.
void VNLAdHelper::AdsNotAvailable() {
    ShowRewardedVideo(currentRewardedAdPlacement);
}

void VNLAdHelper::ShowRewardedVideoAfterSearch() {
    ShowRewardedVideo(currentRewardedAdPlacement);
}

void VNLAdHelper::ResetAdFlag() {
    watch_flags::ClearAll();
}

// Acts on the next ad opening and then unsubscribes. The owner is static so that the lambda can
// name it without a capture and it outlives this call.
void VNLAdHelper::SetSourceForLevelAfterAds() {
    static Owner waiting;
    OnInterstitialOrRewardedVideoOpen.Add(waiting, [] {
        OnInterstitialOrRewardedVideoOpen.Remove(waiting);
        levelFromSource = "ads_popup";
    });
}

// Resets the paid mark, so that an earlier payment cannot count for this video.
void VNLAdHelper::OnVideoOpened() {
    isVideoAdRewarded = false;
    ad_muting::MuteMaster();
    Report(AdStatus::AdOpened, currentRewardedAdPlacement);
}

// Pays at once but leaves the closing signals to EndVideo, which reads the mark set here. A close
// that came first would be handled as unpaid.
void VNLAdHelper::OnVideoRewarded() {
    isVideoAdRewarded = true;
    fb_watched_video += 1;
    VNLFirebaseHelper::UserProperty("watched_video", std::to_string(fb_watched_video));
    VNLFirebaseEventsManager::GetVideoLevelWiseFirebaseEvent();
    PayRequest(AdType::Rewarded_Video);
}

// An interstitial shown in place of a video pays and closes in one go, so both halves of the
// reward run here. PayRequest must precede PayAtClose, because its statistics read flags that
// PayAtClose clears.
void VNLAdHelper::PayStandIn() {
    RVInterstitials += 1;
    isVideoAdRewarded = true;
    PayRequest(AdType::Interstitial);
    RaiseOnce(OnRewardedVideoWatched_Closed_Adtype, AdType::Interstitial);
    RaiseOnce(OnRewardedVideoWatched_Closed);
    built_in_rewards::PayAtClose();
    ad_muting::SetEffectsOn(true);
}

void VNLAdHelper::PayRequest(AdType type) {
    interstitialTimer = 0;
    if (!currentRewardedAdPlacement.empty()) {
        // Raised while the placement still has its name, then the name is cleared. A request with
        // an empty name skips this signal.
        OnRewardedVideoWatched(type);
        currentRewardedAdPlacement.clear();
    }
    if (OnRewardedVideoWatched.HasListeners()) {
        // Tested after the listeners have run, so a subscriber that stays subscribed must leave
        // its watch flag set until here; otherwise the request falls through to the built-in
        // rewards.
        if (watch_flags::IsPaidBySubscriber()) return OnRewardedVideoWatched.Clear();
        LogError("OnRewardedVideoWatched hace the reciver but no flag is set");
    }
    built_in_rewards::Pay(type);
}

void VNLAdHelper::OnVideoClosed() {
    ad_muting::RestoreMaster();
    EndVideo();
    // Payment has emptied currentRewardedAdPlacement by this point, so the report takes the other
    // name.
    Report(AdStatus::AdClosed, lastplacementID);
}

void VNLAdHelper::OnVideoShowFailed(const std::string& error) {
    LogError("Rewarded ad failed to display with error code: " + error);
    Report(AdStatus::AdShowFailed, currentRewardedAdPlacement);
    isVideoAdRewarded = false;  // Whatever paid before, this video did not.
    // Ended as an early close, though the failure itself only needs reporting: the game was muted for this video and
    // only a close unmutes it, and the asking screen waits for an outcome that a video never shown would not give.
    EndVideo();
}

// The mark is taken and cleared in one step, so a repeated close goes down the unpaid path. Time
// runs again before listeners are told, and the level sound comes back last.
void VNLAdHelper::EndVideo() {
    const bool wasPaid = std::exchange(isVideoAdRewarded, false);
    LetTheGameRun(wasPaid);
    if (wasPaid) {
        RaiseOnce(OnRewardedVideoWatched_Closed);
        RaiseOnce(OnRewardedVideoWatched_Closed_Adtype, AdType::Rewarded_Video);
        built_in_rewards::PayAtClose();
    } else {
        EndUnpaid();
    }
    ad_muting::RestoreLevel();
}

// The flags are reset after the listeners have run, so a listener can still read why the video was
// asked for, except for a police stop, whose flag is cleared first.
void VNLAdHelper::EndUnpaid() {
    if (std::exchange(isWatchVideoForCopBustingScreen, false)) ad_muting::PlayPoliceStopSiren();
    RaiseOnce(OnRewardedVideoClosed);
    ResetAdFlag();
}

void VNLAdHelper::EndWithoutInternet() {
    // A search given up offline ends here, so its failure goes too: kept, it would end the next request, made online
    // with a video ready, as one without ads.
    isAdSearchFailed = false;
    doubleCoins = false;
    DropWatchedListeners();
    // A screen with its own listener keeps the watch flags; without one the report must come
    // before the reset, because it reads those flags.
    if (OnRewardedVideo_NoInternet.HasListeners()) {
        RaiseOnce(OnRewardedVideo_NoInternet);
    } else {
        ReportUnfilledRequest(Unfilled::NoInternet);
        ResetAdFlag();
    }
    ShowNoInternetPopup();
}

void VNLAdHelper::EndWithoutAds() {
    isAdSearchFailed = false;
    doubleCoins = false;
    // The listener takes over the whole outcome here: watched listeners and watch flags stay as
    // they are.
    if (OnRewardedVideo_NoAds.HasListeners()) return RaiseOnce(OnRewardedVideo_NoAds);
    DropWatchedListeners();
    ReportUnfilledRequest(Unfilled::NoAds);
    ResetAdFlag();
}
