/*
 * Simulates ad supply and full-screen ads as a small state machine, with invented revenue and no
 * network requests. State changes at once while signals are queued with frame::Post, so callers
 * can read the new state before hearing of it. Fills depend on a finished Initialise, the supply
 * setting, the requested units and being online. Full-screen ads and the banner's page share the
 * single slot `showing`, which Show or ClickBanner fills, Step ages and Close empties.
 */
#include "services/backends/ad_network.h"

#include "engine/base/clocks.h"
#include "engine/net/network.h"
#include "engine/scene/frame.h"
#include "services/services.h"

namespace services {
namespace {

constexpr const char* kPrecision = "estimated";
constexpr const char* kDefaultPlacement = "default";
constexpr double kBannerRevenue = 0.0002;
constexpr double kInterstitialRevenue = 0.004;
constexpr double kVideoRevenue = 0.012;

Impression ImpressionOf(AdNetwork::Format format, const std::string& placement) {
    const std::string named = placement.empty() ? kDefaultPlacement : placement;
    if (format == AdNetwork::Format::Interstitial) return {"interstitial", kInterstitialRevenue, kPrecision, named};
    return {"rewarded_video", kVideoRevenue, kPrecision, named};
}

const frame::System kStepAds{frame::Phase::Services, [] { Ads().Step(); }};

}  // namespace

// The units are stored immediately, but CanFill stays false until the posted step has run. A
// repeated call replaces the units without raising `initialised` again.
void AdNetwork::Initialise(const std::string& appKey, std::vector<AdUnit> adUnits) {
    if (appKey.empty()) return;
    units = std::move(adUnits);
    frame::Post([this] {
        if (!std::exchange(isInitialised, true)) initialised();
    });
}

bool AdNetwork::CanFill() const {
    return isInitialised && supply != Supply::NoFill && network::IsOnline();
}

void AdNetwork::LoadInterstitial() {
    frame::Post([this] {
        // Supply and connection are judged when the callback runs, not when the load was
        // requested.
        hasInterstitial = CanFill() && Serves(AdUnit::Interstitial);
        (hasInterstitial ? interstitialReady : interstitialLoadFailed).Raise();
    });
}

void AdNetwork::ShowInterstitial(const std::string& placement) {
    Show(Format::Interstitial, IsInterstitialReady(), placement);
    // Cleared after Show has been given the readiness, and also when the show failed, so each
    // attempt needs a new load.
    hasInterstitial = false;
}

void AdNetwork::ShowRewardedVideo(const std::string& placement) {
    Show(Format::RewardedVideo, IsRewardedVideoAvailable(), placement);
}

void AdNetwork::Show(Format format, bool isReady, const std::string& placement) {
    if (!isReady || showing || supply == Supply::FailToShow || supply == Supply::InterstitialsFailToShow) {
        frame::Post([this, format] { EventsOf(format).showFailed("the ad could not be shown"); });
        return;
    }
    // Filling the slot before the callbacks run makes a second Show in the same frame fail.
    // Numbers start at 0.
    showing = FullScreenAd{.format = format, .number = shownCount++};
    frame::Post([this, format, placement] {
        EventsOf(format).opened();
        if (format == Format::Interstitial) interstitialShowSucceeded();
        impressionReady(ImpressionOf(format, placement));
    });
}

void AdNetwork::LoadBanner() {
    banner = BannerState::Loading;
    frame::Post([this] {
        // Drops a load whose banner was destroyed meanwhile. Of two loads queued together, the
        // first settles the state and the second ends here, so one result is raised.
        if (banner != BannerState::Loading) return;
        banner = CanFill() && Serves(AdUnit::Banner) ? BannerState::Loaded : BannerState::Absent;
        if (banner == BannerState::Absent) return bannerLoadFailed();

        isBannerHidden = false;
        bannerLoaded();
        impressionReady({"banner", kBannerRevenue, kPrecision, kDefaultPlacement});
    });
}

void AdNetwork::SetPaused(bool paused) {
    // Reads the old `isPaused`, so repeated pauses report leaving only once.
    if (paused && !isPaused && showing && showing->format == Format::BannerPage)
        frame::Post([this] { bannerLeftApplication(); });
    isPaused = paused;
}

// An interstitial aged 0.5 has 2 - 0.5 = 1.5 seconds left; past its length the result stays 0.
float AdNetwork::SecondsLeft() const {
    if (!showing || showing->format == Format::BannerPage) return 0;
    const float length = showing->format == Format::Interstitial ? kInterstitialSeconds : kVideoSeconds;
    return std::max(0.f, length - showing->age);
}

// A video may be closed at any time, but closing it at 3 of its 5 seconds forfeits the reward,
// since Step no longer ages it. A banner page closes at once because its SecondsLeft is 0.
bool AdNetwork::CanClose() const {
    return showing && (showing->format == Format::RewardedVideo || SecondsLeft() == 0);
}

void AdNetwork::Close() {
    if (!CanClose()) return;
    if (showing->format == Format::BannerPage) {
        frame::Post([this] { bannerScreenDismissed(); });
    } else {
        // The format is copied because `showing` is already empty when the callback runs.
        frame::Post([this, format = showing->format] { EventsOf(format).closed(); });
    }
    showing.reset();
}

void AdNetwork::Click() {
    if (!showing || showing->format == Format::BannerPage) return;
    frame::Post([this, format = showing->format] { EventsOf(format).clicked(); });
}

void AdNetwork::ClickBanner(int number) {
    frame::Post([this] { bannerClicked(); });
    if (showing || !IsBannerVisible()) return;
    showing = FullScreenAd{.format = Format::BannerPage, .number = number};
    frame::Post([this] { bannerScreenPresented(); });
}

void AdNetwork::Step() {
    if (!showing || isPaused) return;
    showing->age += clocks::UnscaledDeltaTime();
    // A video at 4.9 seconds that gains 0.2 reaches 5.1, has 0 left and pays; `isRewarded` keeps
    // later frames from paying again while it remains open.
    if (showing->format != Format::RewardedVideo || showing->isRewarded || SecondsLeft() > 0) return;
    showing->isRewarded = true;
    frame::Post([this] { videoRewarded(); });
}

}  // namespace services
