#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"

namespace services {

struct Impression {
    std::string adUnit;
    std::optional<double> revenue;  ///< US dollars; made up, since no money moves.
    std::string precision;
    std::string placement;
};

/// The ad back end: it decides what is on offer and what is on screen, and leaves the drawing to the game. It runs on
/// real time. Callbacks come on a later frame than the call that caused them, for a video in the order opened,
/// impression, rewarded, closed.
class AdNetwork {
public:
    static constexpr float kVideoSeconds = 5;
    static constexpr float kInterstitialSeconds = 2;  ///< Until it can be closed.

    /// What is on offer. `InterstitialsFailToShow` offers only interstitials, and each one fails as it is shown.
    enum class Supply { Fill, InterstitialsOnly, NoFill, FailToShow, InterstitialsFailToShow };
    /// `BannerPage`: the page that a tapped banner opens over the game, until it is closed.
    enum class Format { Interstitial, RewardedVideo, BannerPage };
    /// The kinds of ad that initialisation asks for; a kind not asked for is never on offer.
    enum class AdUnit { RewardedVideo, Interstitial, Banner };

    struct FullScreenAd {
        Format format;
        int number;     ///< Counts the ads of this run, so that the placards take turns.
        float age = 0;  ///< Unscaled seconds on screen.
        bool isRewarded = false;
    };

    struct FullScreenEvents {
        Signal<> opened, clicked, closed;
        Signal<const std::string&> showFailed;
    };

    Signal<> initialised;
    Signal<const Impression&> impressionReady;
    Signal<> bannerLoaded, bannerLoadFailed, bannerClicked;
    /// The banner's page has opened over the game, has been closed, or the player left the game from it.
    Signal<> bannerScreenPresented, bannerScreenDismissed, bannerLeftApplication;
    Signal<> interstitialReady, interstitialLoadFailed, interstitialShowSucceeded;
    Signal<> videoRewarded;
    FullScreenEvents interstitial, video;

    void SetSupply(Supply newSupply) { supply = newSupply; }

    /// Never completes without an app key.
    void Initialise(const std::string& appKey, std::vector<AdUnit> units);
    /// Whom the ads are for; the revenue of each impression is booked to them.
    void SetUserId(std::string id) { userId = std::move(id); }
    const std::string& UserId() const { return userId; }
    void SetConsent(bool given) { hasConsent = given; }
    bool HasConsent() const { return hasConsent; }
    /// An ad's countdown stands still while the application is paused.
    void SetPaused(bool paused);

    void LoadInterstitial();
    bool IsInterstitialReady() const {
        return hasInterstitial && supply != Supply::NoFill && Serves(AdUnit::Interstitial);
    }
    void ShowInterstitial(const std::string& placement);
    bool IsRewardedVideoAvailable() const {
        return CanFill() && Serves(AdUnit::RewardedVideo) && supply != Supply::InterstitialsOnly &&
               supply != Supply::InterstitialsFailToShow;
    }
    void ShowRewardedVideo(const std::string& placement);

    void LoadBanner();
    void DisplayBanner() { isBannerHidden = false; }
    void HideBanner() { isBannerHidden = true; }
    void DestroyBanner() { banner = BannerState::Absent; }

    // For whoever draws the ads.
    bool IsBannerVisible() const { return banner == BannerState::Loaded && !isBannerHidden; }
    const std::optional<FullScreenAd>& Showing() const { return showing; }
    /// Until the video pays or the interstitial can be closed.
    float SecondsLeft() const;
    bool CanClose() const;
    void Close();
    void Click();
    /// Opens the banner's page, which shows the product of `number`, the banner's turn.
    void ClickBanner(int number = 0);

    /// Runs the countdown; the frame loop calls it.
    void Step();

private:
    enum class BannerState { Absent, Loading, Loaded };

    bool CanFill() const;
    bool Serves(AdUnit unit) const { return std::ranges::count(units, unit) > 0; }
    FullScreenEvents& EventsOf(Format format) { return format == Format::Interstitial ? interstitial : video; }
    void Show(Format format, bool isReady, const std::string& placement);

    Supply supply = Supply::Fill;
    bool isInitialised = false;
    bool hasConsent = false;
    std::vector<AdUnit> units;
    std::string userId;
    bool isPaused = false;
    bool hasInterstitial = false;
    BannerState banner = BannerState::Absent;
    bool isBannerHidden = false;
    std::optional<FullScreenAd> showing;
    int shownCount = 0;
};

}  // namespace services
