/*
 * Searches for an ad while the popup is open and hands the request back to the ad service in
 * either case. Enabling the popup or tapping retry starts the Search routine, which switches the
 * panels through SetState. Success repeats the request, while Close marks the search as failed
 * first, so that the same request ends instead of searching again.
 */
#include "game/ads/rewarded/video_search_popup.h"

#include "engine/storage/stored.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/run_state.h"

namespace {

constexpr int pingInterval = 5;     // Seconds.
constexpr int searchDuration = 15;  // Seconds.
constexpr Stored<int> ViewCount{"VideoSearchPopupViewCount", 0};

constexpr const char* kSearchEvent = "display_searching_ads";
constexpr const char* kTryAgainEvent = "display_searching_ads_try_again";

AnalyticsEvent Report(const char* name) {
    return AnalyticsEvent(name).DetailedMode().Level().Add("type", VNLAdHelper::CurrentPlacementID());
}

void ReportTryAgainTap(const char* button) {
    Report(kTryAgainEvent).Add("action", "tap").Add("count", ViewCount).Add("button_name", button).Send();
}

bool IsAdReady() {
    // The ad service stands an interstitial in for a video only once it has counted it loaded; handing the request
    // back for one it has not would only open this popup again, and count another view.
    const bool hasStandIn = VNLGameConstants::isInterstitialLoaded && VNLAdHelper::IsInterstitialReady();
    return VNLGameConstants::IsInternetAvailable() && (VNLAdHelper::IsRewardedReady() || hasStandIn);
}

}  // namespace

// Counts a view for each opening; a retry starts another search under the same count.
void VideoSearchPopup::OnEnable() {
    OverlayPopup::OnEnable();
    ViewCount += 1;
    Start(Search());
}

Routine VideoSearchPopup::Search() {
    SetState(SearchState::Searching);
    for (searchTime = 0; searchTime < searchDuration; UpdateTime()) {
        // Looks at 0, 5 and 10 seconds. The loop ends at 15 without another look, and the failed
        // panel appears.
        if (searchTime % pingInterval == 0 && IsAdReady()) {
            VNLAdHelper::ShowRewardedVideoAfterSearch();
            // Hidden directly and not through Close, which would report a cancel and mark the
            // search as failed.
            Self().SetActive(false);
            co_return;
        }
        co_await Seconds(1);
    }
    SetState(SearchState::NotAvailable);
}

// Also sends the shown event, so each call counts as a display of that panel.
void VideoSearchPopup::SetState(SearchState newState) {
    state = newState;
    const bool isSearching = state == SearchState::Searching;
    searchPanel->SetActive(isSearching);
    failedPanel->SetActive(!isSearching);
    Report(isSearching ? kSearchEvent : kTryAgainEvent).Add("count", ViewCount).Add("action", "shown").Send();
}

void VideoSearchPopup::Retry() {
    ReportTryAgainTap("try_again");
    Start(Search());
}

void VideoSearchPopup::Close() {
    OverlayPopup::Close();
    // Serves both the cancel and the later button; the state tells which one was on screen.
    if (state == SearchState::Searching) {
        AnalyticsEvent event = Report(kSearchEvent);
        event.Add("action", "tap").Add("button_name", "cancel").Add("count", ViewCount).Add("time", searchTime).Send();
    } else {
        ReportTryAgainTap("later");
    }
    Self().SetActive(false);
    // Must be set before the next call, or the repeated request could open this popup again.
    VNLAdHelper::isAdSearchFailed = true;
    VNLAdHelper::AdsNotAvailable();
}
