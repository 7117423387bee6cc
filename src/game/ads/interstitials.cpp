#include "game/ads/ad_muting.h"
#include "game/ads/ad_state.h"
#include "game/ads/freedrive_link.h"
#include "game/ads/level_link.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/milestones.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/openworld/open_world_variables.h"
#include "services/backends/ad_network.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace {

constexpr int kLongestBackOff = 6;  // As a power of two, in seconds.

// Neither loaded nor requested is the state from which the checks may start a load. Free drive
// reads its own copy of the readiness, so it is cleared along with them.
void EmptySlot() {
    isInterstitialLoaded = false;
    isInterstitialRequested = false;
    OpenWorldVariables::isInterstitialReady = false;
}

void RequestLoad() {
    EmptySlot();
    // Offline, the request is not marked as pending, so the next check is free to try again.
    isInterstitialRequested = IsInternetAvailable();
    services::Ads().LoadInterstitial();
}

void EndAdBreak() {
    // Cleared before the signals go out, so that the next ad counts as an ordinary one unless a
    // new break marks it.
    OpenWorldVariables::IsOpenWorldInterstitialWatched = false;
    AdsFreeDrive::adBreakWatched.Raise();
    AdsLevel::resumePause.Raise();
    AdsFreeDrive::noAdsOfferDue.Raise();
    if (!VNLAdHelper::IsInterstitialReady()) RequestLoad();
    AdsLevel::adBreakEnded.Raise();
}

// A set flag means that the ad just closed was the timed break's own. Any other ad puts the break
// off and closes the pause screen; the break's ad goes through `EndAdBreak`, unless no-ads has
// been purchased, when only the pause screen closes.
void ContinueFreeDrive() {
    const bool wasAdBreak = OpenWorldVariables::IsOpenWorldInterstitialWatched;
    if (!wasAdBreak) AdsFreeDrive::otherAdEnded.Raise();
    if (wasAdBreak && !NoAdsPurchased) return EndAdBreak();
    AdsLevel::resumePause.Raise();
}

}  // namespace

void VNLAdHelper::ListenToInterstitials() {
    services::AdNetwork& ads = services::Ads();
    ads.interstitialReady.Add(*listening, [this] { OnInterstitialReady(); });
    ads.interstitialLoadFailed.Add(*listening, [this] { OnInterstitialLoadFailed(); });
    ads.interstitialShowSucceeded.Add(*listening, [this] { ReportInterstitial(AdStatus::AdShowSucceeded); });
    ads.interstitial.showFailed.Add(*listening, [this] { OnInterstitialShowFailed(); });
    ads.interstitial.opened.Add(*listening, [this] { OnInterstitialOpened(); });
    ads.interstitial.clicked.Add(*listening, [this] { ReportInterstitial(AdStatus::AdClicked); });
    ads.interstitial.closed.Add(*listening, [this] { OnInterstitialClosed(); });
}

bool VNLAdHelper::IsInterstitialReady() {
    return services::Ads().IsInterstitialReady();
}

// Does nothing when no ad is ready. The time limit is not checked here but in `CheckInterstitial`.
void VNLAdHelper::ShowInterstitial(const std::string& placement) {
    if (IsInterstitialReady()) services::Ads().ShowInterstitial(placement);
}

void VNLAdHelper::RequestForInterstitial() {
    if (!AreAdsRemovedByPack() && !isInterstitialRequested && !isInterstitialLoaded) RequestLoad();
}

void VNLAdHelper::OfferInterstitial(const std::string& placementId, const std::string& buttonName) {
    if (instance) instance->CheckForInterstitial(0, placementId, buttonName);
}

void VNLAdHelper::CheckForInterstitial(float delay, const std::string& placementId, const std::string& buttonName) {
    // Noted even when a pack has removed the ads; `ReportInterstitial` and the retry read them
    // later.
    lastplacementID = placementId;
    lastPressedbutton = buttonName;
    callInterstitialFirstTime = true;
    if (AreAdsRemovedByPack()) return;
    // Only the latest check counts: one still waiting out its delay is dropped.
    checkRoutine.Stop();
    checkRoutine = Start(CheckInterstitial(delay, placementId));
}

// The placement is taken by value because the routine outlives the caller's string. A loaded ad
// that is too early, or one still loading, leads to nothing: with a limit of 60, a timer at 59
// shows no ad and one at 60 does.
Routine VNLAdHelper::CheckInterstitial(float delay, std::string placementId) {
    co_await Seconds(delay);
    if (!isInterstitialRequested && !isInterstitialLoaded) {
        RequestLoad();
    } else if (isInterstitialLoaded && interstitialTimer >= static_cast<float>(InterstitialTimer)) {
        ShowInterstitial(placementId);
    }
}

void VNLAdHelper::OnInterstitialReady() {
    OpenWorldVariables::isInterstitialReady = true;
    isInterstitialLoaded = true;
    isInterstitialRequested = false;
    // A check still waiting would otherwise find the ad loaded and could show it unasked.
    checkRoutine.Stop();
    ReportInterstitial(AdStatus::AdReady);
}

void VNLAdHelper::OnInterstitialLoadFailed() {
    // Loads also fail in the background of a video, which is still open then.
    if (!services::Ads().Showing()) ad_muting::Announce(false);
    RetryInterstitial();
    ReportInterstitial(AdStatus::AdLoadFailed);
    OnInterstitialOrRewardedVideoFailed.Clear();
}

void VNLAdHelper::OnInterstitialShowFailed() {
    RetryInterstitial();
    ReportInterstitial(AdStatus::AdShowFailed);
    OnInterstitialOrRewardedVideoDisplayFailed.Clear();
    ad_muting::Announce(false);
    // A stand-in that never showed pays nothing, yet still ends its request as an early close: the asking screen
    // would otherwise wait for ever for an outcome, with the request's flags left set for the next video to pay.
    if (std::exchange(isRewardedInterstitial, false)) EndUnpaid();
    if (OpenWorldVariables::IsOpenWorldInterstitialWatched) AdsFreeDrive::adBreakShowFailed.Raise();
}

void VNLAdHelper::OnInterstitialOpened() {
    ad_muting::MuteMaster();
    ReportInterstitial(AdStatus::AdOpened);
    VNLFirebaseEventsManager::AdsWatchedFirebaseTrigger(AdType::Interstitial);
}

void VNLAdHelper::OnInterstitialClosed() {
    if (std::exchange(isRewardedInterstitial, false)) PayStandIn();
    if (curMode == ChapterMode::FREE) ContinueFreeDrive();
    interstitialTimer = 0;
    EmptySlot();
    // Reported before the new check, which overwrites the last placement and button. The slot is
    // empty by then, so that check loads an ad instead of showing one.
    ReportInterstitial(AdStatus::AdClosed);
    CheckForInterstitial(interstitalDelayTime);
    ad_muting::RestoreMaster();
}

void VNLAdHelper::ReportInterstitial(AdStatus status) const {
    VNLFirebaseEventsManager::GetAdsStatusFirebaseEvent(AdType::Interstitial, status, lastPressedbutton,
                                                        lastplacementID);
}

void VNLAdHelper::RetryInterstitial() {
    EmptySlot();
    // One retry waits at a time; a further failure starts the wait anew, and longer.
    recheckRoutine.Stop();
    recheckRoutine = Start(RecheckInterstitial());
}

Routine VNLAdHelper::RecheckInterstitial() {
    // The wait doubles with each attempt up to the cap: a counter at 0 becomes 1 and waits 2
    // seconds, the next waits 4, and from the sixth on it stays at 64.
    co_await Seconds(static_cast<float>(1 << std::min(kLongestBackOff, ++interstitialRetryAttempt)));
    // Only ever to load: if a break has loaded one meanwhile, a check now would show it in the middle of play.
    if (!isInterstitialLoaded) CheckForInterstitial(0, lastplacementID);
}
