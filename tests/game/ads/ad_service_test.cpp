#include <fmt/format.h>

#include "engine/base/clocks.h"
#include "engine/net/network.h"
#include "engine/platform/platform.h"
#include "engine/ui/dialog.h"
#include "game/ads/ad_muting.h"
#include "game/ads/ad_panels.h"
#include "game/ads/ad_state.h"
#include "game/ads/freedrive_link.h"
#include "game/ads/rewarded/video_rewards.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/legal_pages.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/open_world_variables.h"
#include "game/theme/theme.h"
#include "services/backends/ad_network.h"
#include "services/backends/ad_quality.h"
#include "support/services_test.h"

using namespace VNLGameConstants;
using services::Ads;
using Supply = services::AdNetwork::Supply;

namespace {

class AdServiceTest : public ServicesTest {
protected:
    void SetUp() override {
        LaunchToEmptyScene();
        // The popup canvas is there for the popups of the ad search, whose buttons some tests tap.
        LoadScene([](Object& root) { theme::Screen(root, "screen")->Add<PopupCanvas>(); });
    }

    // Consent stands at 1 when it is given but not yet passed on; the helper moves it to 2 once
    // the network has it. The frames let the start and the first loads come through.
    static void StartAds() {
        VNLConsentShown = 1;
        VNLAdHelper::instance->InitApplovin();
        RunFrames(6);
    }

    /// Asks as a screen would, and notes each outcome.
    void AskForVideo() {
        outcomes.clear();
        // Without this a second call in the same test would leave two sets of listeners, and each
        // outcome would be noted twice.
        VNLAdHelper::ClearRewardedVideoSubscribers();
        VNLAdHelper::OnRewardedVideoClosed.Clear();
        const auto note = [this](auto& signal, const char* word) {
            signal.Add(Forever(), [this, word] { outcomes += word; });
        };
        note(VNLAdHelper::OnRewardedVideoWatched, "paid ");
        note(VNLAdHelper::OnRewardedVideoWatched_Closed, "closed");
        note(VNLAdHelper::OnRewardedVideoClosed, "unpaid");
        note(VNLAdHelper::OnRewardedVideo_NoAds, "no ads");
        note(VNLAdHelper::OnRewardedVideo_NoInternet, "offline");
        // Names what the video pays for, so it is set before the request. It must be down again
        // once the request has ended, however it ended.
        isWatchVideoForCarUnlock = true;
        VNLAdHelper::ShowRewardedVideo("unlock_car_garage");
        RunFrames(3);
    }

    static bool OfferBreak() {
        // The result tells whether any ad is on the screen, so it answers for the break only when
        // nothing was showing before.
        VNLAdHelper::instance->CheckForInterstitial(0, "int_scolvar_endscrn", "next");
        RunFrames(4);
        return Ads().Showing().has_value();
    }

    static bool IsMuted() { return AudioManager::aud->audioMaster->GetFloat("MasterVolume") == AudioMixer::kSilence; }

    std::string outcomes;
};

TEST_F(AdServiceTest, StartsAndPassesTheConsentOnOnceOnline) {
    // Offline, the start has to wait and the consent must stay at 1, or it would count as passed
    // on without the network ever having had it.
    network::SetConnected(false);
    StartAds();
    EXPECT_FALSE(VNLAdHelper::isAdSDKInitilized);
    EXPECT_EQ(VNLConsentShown, 1);

    network::SetConnected(true);
    // Nobody asks again: the helper notices the connection by itself and finishes its start.
    RunFor(1.5f);
    EXPECT_TRUE(Ads().HasConsent());
    EXPECT_EQ(VNLConsentShown, 2);
    EXPECT_TRUE(VNLAdHelper::IsInterstitialReady());
    EXPECT_TRUE(services::AdQualityCompanion().IsInitialised());
    EXPECT_EQ(Ads().UserId(), VNLAdHelper::instance->advertisingID);
}

TEST_F(AdServiceTest, AVideoPaysOnceWhenWatchedAndNothingWhenSkipped) {
    StartAds();
    // The ad has to run on while the game's clock stands still. Closing it sets the scale to 1,
    // not back to the 0 it found.
    clocks::SetTimeScale(0);
    AskForVideo();
    EXPECT_TRUE(IsMuted());
    RunFor(8);
    // The reward comes as soon as the video has been watched, and the close is a second signal, so
    // a player who has seen it through is paid before tapping anything.
    EXPECT_EQ(outcomes, "paid ");
    Tap("close");
    EXPECT_EQ(outcomes, "paid closed");
    EXPECT_FALSE(IsMuted());
    EXPECT_EQ(clocks::TimeScale(), 1);

    // A skipped video must drop this flag too, or the next video watched would pay for it. The
    // count of watched videos stays at the 1 from before.
    doubleCoins = true;
    AskForVideo();
    RunFor(4);
    Tap("ad_skip");
    RunFor(2);
    EXPECT_EQ(outcomes, "unpaid");
    EXPECT_FALSE(doubleCoins || isWatchVideoForCarUnlock);
    EXPECT_EQ(fb_watched_video, 1);
}

TEST_F(AdServiceTest, APaidVideoGivesTheRewardOfTheFirstFlagSetAndAFreeDriveChapterOnlyOnceClosed) {
    StartAds();
    std::string given;
    // The pair holds a reference, so Join is handed the flag itself; a pair of plain bool would
    // hand it a copy made with the list. The word is captured by value, because the handler runs
    // long after this list is gone.
    for (const auto& [why, word] : {std::pair<const bool&, std::string>{isWatchVideoForNoAdsUnlock, "no ads "},
                                    {isWatchVideoForSkipLevel, "skip "},
                                    {isWatchVideoForChapterUnlockFreeDrive, "free drive "}}) {
        VideoRewards::Join(why, [&given, word] {
            given += word;
            return true;
        });
    }
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // Three flags are up, but the video pays for one: no ads comes first, and skip is never given.
    // The free drive chapter is apart from that choice and waits for the close, so the text grows
    // from "no ads " to "no ads free drive ".
    isWatchVideoForNoAdsUnlock = isWatchVideoForSkipLevel = isWatchVideoForChapterUnlockFreeDrive = true;
    VNLAdHelper::ShowRewardedVideo("");
    RunFor(8);
    EXPECT_EQ(given, "no ads ");
    EXPECT_FALSE(isWatchVideoForNoAdsUnlock);
    Tap("close");
    EXPECT_EQ(given, "no ads free drive ");
    EXPECT_FALSE(isWatchVideoForChapterUnlockFreeDrive);
}

TEST_F(AdServiceTest, AMultiplierThatFoundNoVideoIsNotPaidByTheNextVideo) {
    StartAds();
    std::string given;
    for (const auto& [why, word] :
         {std::pair<const bool&, std::string>{doubleCoins, "multiplier "}, {startPauseAdsTimerInterim, "ad-free "}}) {
        VideoRewards::Join(why, [&given, word] {
            given += word;
            return true;
        });
    }
    VNLAdHelper::ClearRewardedVideoSubscribers();
    isDoubleCoin = doubleCoins = true;
    // With the search marked as failed, the request ends at once without a video and must take its
    // flag down. Nothing here resets the mark, so the next request has to get past it by itself.
    VNLAdHelper::isAdSearchFailed = true;
    VNLAdHelper::ShowRewardedVideo("");
    EXPECT_FALSE(doubleCoins);

    // Left set, the multiplier would take the place of the ad-free pause that the next video pays for.
    startPauseAdsTimerInterim = true;
    VNLAdHelper::ShowRewardedVideo("");
    RunFor(8);
    Tap("close");
    EXPECT_EQ(given, "ad-free ");
}

TEST_F(AdServiceTest, AVideoThatFailsToShowEndsAsAnEarlyClose) {
    StartAds();
    // The network has a video but can't put it up. The player gets nothing, and the sound, the
    // open mark and the reward flag must all go back as after an early close.
    Ads().SetSupply(Supply::FailToShow);
    AskForVideo();
    EXPECT_EQ(outcomes, "unpaid");
    EXPECT_FALSE(VNLAdHelper::isInterstitialOrVideoAdOpen || isWatchVideoForCarUnlock || IsMuted());
}

TEST_F(AdServiceTest, AnInterstitialStandsInForAMissingVideo) {
    StartAds();
    Ads().SetSupply(Supply::InterstitialsOnly);
    AskForVideo();
    RunFor(2);
    Tap("close");
    EXPECT_EQ(outcomes, "paid closed");
    EXPECT_EQ(RVInterstitials, 1);
}

TEST_F(AdServiceTest, AStandInThatFailsToShowPaysNothingAndEndsTheRequest) {
    StartAds();
    Ads().SetSupply(Supply::InterstitialsFailToShow);
    AskForVideo();
    RunFor(1);
    EXPECT_EQ(outcomes, "unpaid");
    EXPECT_FALSE(VNLAdHelper::isInterstitialOrVideoAdOpen || isWatchVideoForCarUnlock || IsMuted());
    EXPECT_EQ(RVInterstitials, 0);

    // A full request straight after the failure shows that nothing of the old one is left in the
    // way.
    Ads().SetSupply(Supply::Fill);
    AskForVideo();
    EXPECT_TRUE(Ads().Showing());
}

TEST_F(AdServiceTest, WithoutFillTheSearchGivesUpAfterFifteenSeconds) {
    Ads().SetSupply(Supply::NoFill);
    StartAds();
    AskForVideo();
    // The search is still going at 14 seconds and has given up by 16, when the popup offers
    // another try. Its layout is checked as well, since it is on screen only now.
    RunFor(14);
    EXPECT_FALSE(ui::FindTappable("try_again"));
    RunFor(2);
    EXPECT_EQ(ui::FindUntidiness(), std::vector<std::string>());
    Tap("later");
    EXPECT_EQ(outcomes, "no ads");
    EXPECT_FALSE(PopupManager::Instance->HasActivePopup());

    AskForVideo();
    // This time ads turn up while the search is running, and it must show one without being asked
    // again.
    Ads().SetSupply(Supply::Fill);
    RunFor(5.5f);
    EXPECT_TRUE(Ads().Showing());
}

TEST_F(AdServiceTest, GivingUpOfflineDoesNotSpoilTheNextRequest) {
    Ads().SetSupply(Supply::NoFill);
    StartAds();
    AskForVideo();
    // The connection goes while the search is open, so cancelling reports "offline" and not "no
    // ads", and an alert tells the player. The report gives the time in whole seconds: 7.2 becomes
    // 7.
    network::SetConnected(false);
    RunFor(7.2f);
    Tap("cancel");
    EXPECT_EQ(outcomes, "offline");
    EXPECT_TRUE(ui::IsAlertShown());
    EXPECT_TRUE(LastSent("display_searching_ads").ends_with("button_name='cancel' count=1 time=7"));

    network::SetConnected(true);
    Ads().SetSupply(Supply::Fill);
    // The cancelled search must leave no mark of failure behind, or this request would end before
    // it looked for an ad.
    AskForVideo();
    EXPECT_TRUE(Ads().Showing());
}

TEST_F(AdServiceTest, WithoutTheAudioOwnerAnAdIsNeitherAnnouncedOpenNorClosed) {
    int opened = 0, closed = 0;
    VNLAdHelper::OnInterstitialOrRewardedVideoOpen.Add(Forever(), [&opened] { ++opened; });
    VNLAdHelper::OnInterstitialOrRewardedVideoClose.Add(Forever(), [&closed] { ++closed; });
    // The frames let the destruction take effect; the check that follows makes sure that the owner
    // is really gone before the four steps are tried.
    Destroy(AudioManager::aud->Self());
    RunFrames(2);
    ASSERT_FALSE(AudioManager::aud);
    for (const auto& [step, name] : {std::pair<void (*)(), const char*>{ad_muting::MuteMaster, "master muted"},
                                     {ad_muting::MuteLevel, "level muted"},
                                     {ad_muting::RestoreMaster, "master restored"},
                                     {ad_muting::RestoreLevel, "level restored"}}) {
        SCOPED_TRACE(name);
        step();
        EXPECT_FALSE(VNLAdHelper::isInterstitialOrVideoAdOpen);
        // Open and close go together. If one step announced itself without the owner and another
        // did not, listeners would be left waiting for the other half.
        EXPECT_EQ(opened + closed, 0);
    }
}

TEST_F(AdServiceTest, InterstitialsKeepToTheirTimer) {
    // The timer starts full: a break at once is refused, and one after 10 seconds is shown.
    InterstitialTimer = 10;
    StartAds();
    EXPECT_FALSE(OfferBreak());
    RunFor(10);
    EXPECT_TRUE(OfferBreak());
    EXPECT_TRUE(IsMuted());
    // The close button comes only after about two seconds, so it can't be tapped at once.
    EXPECT_FALSE(ui::FindTappable("close"));
    RunFor(2);
    Tap("close");
    EXPECT_FALSE(IsMuted());

    // Five seconds after the close is too early. Six more make 11, past the timer, so the last
    // refusal must come from the deal that was bought.
    RunFor(5);
    EXPECT_FALSE(OfferBreak());
    RunFor(6);
    SUV_DealPurchased = true;
    EXPECT_FALSE(OfferBreak());
}

TEST_F(AdServiceTest, ARetryOfAFailedLoadNeverShowsAnAdByItself) {
    InterstitialTimer = 0;
    Ads().SetSupply(Supply::NoFill);
    StartAds();
    // The first load has already failed, so the break finds nothing to show even though ads are to
    // be had again. The retry fills the slot within five seconds but must leave it at that: the
    // moment the player agreed to is over, and an ad now would cut into the drive.
    Ads().SetSupply(Supply::Fill);
    EXPECT_FALSE(OfferBreak());
    RunFor(5);
    EXPECT_TRUE(isInterstitialLoaded);
    EXPECT_FALSE(Ads().Showing());
}

TEST_F(AdServiceTest, AnInterstitialThatFailsToLoadBehindAVideoLeavesTheGameMuted) {
    StartAds();
    AskForVideo();
    // Makes the helper believe that no interstitial is loaded or on its way, so the break asks for
    // a load, which fails while the video is still playing.
    isInterstitialLoaded = isInterstitialRequested = false;
    Ads().SetSupply(Supply::NoFill);
    OfferBreak();
    // The failed load must not undo the mute or the open mark, since these belong to the video on
    // the screen. They go only when it is closed, and the reward is paid as usual.
    EXPECT_TRUE(VNLAdHelper::isInterstitialOrVideoAdOpen);
    EXPECT_TRUE(IsMuted());

    Ads().SetSupply(Supply::Fill);
    RunFor(6);
    Tap("close");
    EXPECT_EQ(outcomes, "paid closed");
    EXPECT_FALSE(VNLAdHelper::isInterstitialOrVideoAdOpen || IsMuted());
}

TEST_F(AdServiceTest, ALaterStartNoticeFromTheBackEndIsIgnored) {
    StartAds();
    ASSERT_TRUE(VNLAdHelper::isAdSDKInitilized);
    // Lowered by hand so that a second notice would show: had the helper still been listening, the
    // flag would be up again.
    VNLAdHelper::isAdSDKInitilized = false;
    Ads().initialised.Raise();
    EXPECT_FALSE(VNLAdHelper::isAdSDKInitilized);
}

// Free drive's countdown to its next ad break starts over after any other full-screen ad; the ad break's own close
// leaves it alone, even once no-ads is owned.
TEST_F(AdServiceTest, OnlyAnAdOtherThanTheAdBreakRestartsFreeDrivesCountdown) {
    InterstitialTimer = 0;
    StartAds();
    int restarts = 0;
    AdsFreeDrive::otherAdEnded.Add(Forever(), [&restarts] { ++restarts; });
    curMode = ChapterMode::FREE;
    for (const bool isAdBreak : {false, true}) {
        SCOPED_TRACE(isAdBreak ? "ad break" : "other ad");
        restarts = 0;
        // Gives the next interstitial time to load after the last round's was used up.
        RunFor(3);
        ASSERT_TRUE(VNLAdHelper::IsInterstitialReady());
        // This mark is what tells the ad break from another ad when it closes. In its round no-ads
        // is owned as well, which must not make the close count as another ad's.
        OpenWorldVariables::IsOpenWorldInterstitialWatched = isAdBreak;
        NoAdsPurchased = isAdBreak;
        VNLAdHelper::ShowInterstitial(InterstitialPlacements::OW_LA_CountDown_Ingame);
        RunFor(2.5f);
        Tap("close");
        EXPECT_EQ(restarts, isAdBreak ? 0 : 1);
    }
    NoAdsPurchased = false;
    curMode = ChapterMode::SCOLVAR;
}

TEST_F(AdServiceTest, TheBannerFollowsTheScreenAndStaysAwayDuringAnAdFreePause) {
    StartAds();
    // Asking for the banner isn't enough: the screen has to allow one too.
    VNLAdHelper::ToggleBanner(true);
    EXPECT_FALSE(Ads().IsBannerVisible());

    VNLAdHelper::bannerScreenActive = true;
    // Loading a scene decides anew, without another call to ToggleBanner. The road comes twice to
    // show that the banner returns after a screen that has none.
    for (const auto& [scene, isShown] : {std::pair{"Road", true}, {"Store", false}, {"Road", true}, {"Deals", false}}) {
        LoadScene([](Object&) {}, scene);
        EXPECT_EQ(Ads().IsBannerVisible(), isShown) << scene;
    }
    // The pause outranks both the request and a screen that allows banners.
    isAdPauseInterimScreen = true;
    VNLAdHelper::ToggleBanner(true);
    EXPECT_FALSE(Ads().IsBannerVisible());
}

// A tapped banner opens its page over the game. The page's opening, its closing, and a player who leaves the game from
// it are each logged; the banner comes back once the page is closed.
TEST_F(AdServiceTest, TheBannersPageLogsItsOpeningItsClosingAndTheGameBeingLeft) {
    StartAds();
    VNLAdHelper::bannerScreenActive = true;
    VNLAdHelper::ToggleBanner(true);
    RunFrames(3);
    ASSERT_TRUE(Ads().IsBannerVisible());
    SetLogging(true);
    testing::internal::CaptureStderr();
    const auto logged = [](std::string_view line) {
        const std::string log = testing::internal::GetCapturedStderr();
        // Only one capture can run at a time and reading it ends it, so a new one starts here.
        // Each check therefore sees just what was logged since the one before.
        testing::internal::CaptureStderr();
        return log.find(line) != std::string::npos;
    };
    Tap("ad_banner");
    RunFrames(3);
    EXPECT_TRUE(Ads().Showing() && Ads().Showing()->format == services::AdNetwork::Format::BannerPage);
    EXPECT_TRUE(logged("Banner ad screen presented"));
    EXPECT_EQ(clocks::TimeScale(), 0) << "the game ran on under the banner's page";
    Tap("close");
    RunFrames(3);
    EXPECT_TRUE(logged("Banner ad screen dismissed"));
    EXPECT_EQ(clocks::TimeScale(), 1);
    EXPECT_TRUE(Ads().IsBannerVisible() && !Ads().Showing());

    Tap("ad_banner");
    RunFrames(3);
    // Pausing the app while the page is open is how a player who goes to another app looks from
    // here.
    platform::SetPaused(true);
    RunFrames(3);
    platform::SetPaused(false);
    RunFrames(3);
    EXPECT_TRUE(logged("Banner ad left the application"));
    // Ends the capture that the last check began, so that later output reaches the console again.
    testing::internal::GetCapturedStderr();
    SetLogging(false);
}

TEST_F(AdServiceTest, ABottomPanelSlidesAfterItsDelayAndStartsOverWhenShownAgain) {
    LoadScene([](Object& root) {
        Object& holder = root.AddChild("holder");
        auto& animated = holder.Add<AdBasedAnimatedPanel>();
        animated.bottomPanelToAnimate = holder.AddChild("panel");
        animated.targetPos = {0, 100, 0};
        // With this set, hiding the holder puts the panel back and the delay counts from zero
        // again.
        animated.ResetOnDisable = true;
    });
    Object& holder = *FindObject("holder");
    Object& panel = *FindObject("panel");
    RunFor(3.5f);
    EXPECT_EQ(panel.LocalPosition().y, 0);
    holder.SetActive(false);
    holder.SetActive(true);
    // Seven seconds have gone by in all but only 3.5 since the panel was shown again, so it hasn't
    // moved. Two more bring it to its target.
    RunFor(3.5f);
    EXPECT_EQ(panel.LocalPosition().y, 0);
    RunFor(2);
    EXPECT_EQ(panel.LocalPosition().y, 100);

    // No ad moves it back.
    VNLAdHelper::OnInterstitialOrRewardedVideoOpen.Raise();
    EXPECT_EQ(panel.LocalPosition().y, 100);
}

TEST_F(AdServiceTest, EachRevenueThresholdIsReportedOnce) {
    // The running total goes 0.045, 0.31, 0.311; the negative amount is dropped, which leaves
    // three reports out of four. The tiny last amount comes after both thresholds have been passed
    // and must not send either a second time.
    for (const double dollars : {0.045, 0.265, -1.0, 0.001}) {
        VNLAdHelper::instance->RecordAdRevenueEvent({"banner", dollars, "estimated", "default"});
    }
    EXPECT_EQ(CountSent("ad_value"), 3u);
    EXPECT_EQ(CountSent("ad_ltv_4"), 1u);
    EXPECT_EQ(CountSent("ad_ltv_30"), 1u);
    EXPECT_EQ(prefs::GetInt("LtvEventCount"), 7);
}

TEST_F(AdServiceTest, AChallengesBreakIsNamedByCityAndEventAndNoCityCountsAsTheSecond) {
    using Map = LevelDataManager::MAPS;
    Object& city = Object::Create("City");
    EventHandler::instance = city.Add<EventHandler>();
    // Makes the given event the active one, sets the city, and joins the placement after a win and
    // the one after a loss with a space. A lone space thus means that neither has a name.
    const auto next = [](auto* event, Map map) {
        EventHandler::_activeEvent = event;
        LevelDataManager::lastPlayedMap = map;
        return InterstitialRequests::NextChallenge().placement + " " +
               InterstitialRequests::NextChallengeAfterLoss().placement;
    };
    curMode = ChapterMode::CHALLENGES;
    // Outside free drive the city and the event don't matter, and there is no placement.
    EXPECT_EQ(next(&city.Add<SpeedControlEvent>(), Map::LA), " ");

    curMode = ChapterMode::FREE;
    EXPECT_EQ(next(&city.Add<SpeedControlEvent>(), Map::LA), "int_ow_la_speed_endscrn int_ow_la_speed_revive");
    EXPECT_EQ(next(&city.Add<StuntEvent>(), Map::LA), "int_ow_la_extreme_endscrn int_ow_la_extreme_revive");
    EXPECT_EQ(next(&city.Add<ValetParkingEvent>(), Map::WASHINGTON),
              "int_ow_dc_vallet_endscrn int_ow_dc_vallet_revive");
    // No city gives the same names as Washington. The next line shows that not every pair has a
    // name: speed control has none there.
    EXPECT_EQ(next(&city.Add<ValetParkingEvent>(), Map::NONE), "int_ow_dc_vallet_endscrn int_ow_dc_vallet_revive");
    EXPECT_EQ(next(&city.Add<SpeedControlEvent>(), Map::WASHINGTON), " ");
    // The placement is empty at this point, but the button is still named.
    EXPECT_EQ(InterstitialRequests::NextChallenge().button, "nextchallenge");
}

TEST_F(AdServiceTest, ABreakIsReportedWithItsPlacementAndTheButtonThatAskedForIt) {
    InterstitialTimer = 0;
    StartAds();
    // One request has a fixed button and the other takes the button from the promo's own name, so
    // both ways of filling the report are covered.
    for (const auto& [request, words] : {std::pair{InterstitialRequests::EntryPassDrive(),
                                                   "type='int_home_entry_pass_timer' button_name='entrypass_drive'"},
                                         {InterstitialRequests::FeaturePromo(FeaturePromoButton::ow_vallet_parking),
                                          "type='int_ow_feature_promo_pop_up' button_name='ow_vallet_parking'"}}) {
        VNLAdHelper::instance->CheckForInterstitial(0, request);
        RunFrames(4);
        ASSERT_TRUE(Ads().Showing());
        EXPECT_EQ(
            LastSent("get_ads_status"),
            fmt::format("ads_type='Interstitial' status='AdShowSucceeded' {} level=1 level=1 content_name='scolvar'",
                        words));
        RunFor(2);
        Tap("close");
        RunFor(4);  // The next one loads.
    }
}

TEST_F(AdServiceTest, ALegalPageOpensOnlyOnline) {
    legal_pages::ReportAndOpen(legal_pages::Page::TermsOfService);
    network::SetConnected(false);
    // Offline, the page isn't opened and isn't reported either; the player gets an alert. So the
    // one address on the list is that of the first page, asked for while online.
    legal_pages::ReportAndOpen(legal_pages::Page::PrivacyPolicy);
    EXPECT_EQ(platform::OpenedAddresses(), std::vector{services::Url("/corporate/terms-of-service.asp")});
    EXPECT_EQ(CountSent("privacy_policy"), 0u);
    EXPECT_TRUE(ui::IsAlertShown());
}

}  // namespace
