/*
 * Tests the screens that offer, download and switch free-drive cities: the map switch, the event
 * list's notification card, the invitation and its twin in the garage. Open builds one of them on
 * a fresh screen over the running game, and a test then taps it or calls its handler and reads the
 * outcome from the controls, the ad banner or the analytics report. What a screen shows follows
 * from shared state, namely the last played city, the game mode, the cached mark and the visit
 * counters, so tests set this before building it.
 */
#include "game/content/maps/map_screens.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/inspect.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/handler/asset_handler.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/theme/theme.h"
#include "services/backends/ad_network.h"
#include "support/services_test.h"

using namespace MapExtension::UI;

namespace {

/// The free-drive city screens on a screen of their own, in LA, over the running game.
class MapScreensTest : public ServicesTest {
protected:
    MapScreensTest() {
        Launch();
        RunFrames(6);
        // The switch leaves out the city the player is in, so with LA here it has Washington to
        // offer.
        VNLGameConstants::lastPlayedCity = FreeDriveCity::LA;
    }

    static void Open(const std::function<void(ui::Node)>& build) {
        // The builder is copied into the load because the parameter may refer to a temporary made
        // from the caller's lambda. Whatever that lambda captures by reference must still live
        // when the scene is built.
        LoadScene([build](Object& root) {
            const ui::Node screen = theme::Screen(root, "Screen");
            screen->Add<PopupCanvas>("Test");
            build(screen);
        });
        RunFrames(2);
    }

    static bool Shows(std::string_view control) { return ui::FindTappable(control).has_value(); }
};

TEST_F(MapScreensTest, TheSwitchOffersTheDownloadAndOfflineRetriesItOnceTheConnectionIsBack) {
    // The switch is built only after initialisation, so the state of its buttons reflects content
    // that is ready.
    ASSERT_TRUE(RunUntil([] { return AssetBundleDownloadManager::isInitialised; }, 10));
    Open([](ui::Node screen) { BuildMapTogglePanel(screen); });
    EXPECT_TRUE(Shows("download_map"));
    EXPECT_FALSE(Shows("washington")) << "not yet downloaded";
    EXPECT_FALSE(Shows("la")) << "the city the player is in";

    network::SetConnected(false);
    Tap("download_map");
    EXPECT_TRUE(RunUntil([] { return ui::ShowsText(Tr("Download.MapError.Title")); }, 5))
        << "the size cannot be fetched offline";
    RunFor(3);
    // Three seconds offline have passed without the city: the error waits for the connection and
    // finds nothing to use in the meantime.
    EXPECT_FALSE(AssetBundleDownloadManager::IsMapDownloaded("Washington_Scene"));
    network::SetConnected(true);
    // Nothing is tapped here, so the download can only come from the retry that the returning
    // connection sets off.
    EXPECT_TRUE(RunUntil([] { return AssetBundleDownloadManager::IsMapDownloaded("Washington_Scene"); }, 20));
    EXPECT_FALSE(ui::ShowsText(Tr("Download.MapError.Title"))) << "the retry closed the error";
}

TEST_F(MapScreensTest, TheSwitchDownloadsTheCityAndGivesItsCar) {
    ASSERT_TRUE(RunUntil([] { return AssetBundleDownloadManager::isInitialised; }, 10));
    Open([](ui::Node screen) { BuildMapTogglePanel(screen); });
    Tap("download_map");
    EXPECT_TRUE(RunUntil([] { return AssetBundleDownloadManager::IsMapDownloaded("Washington_Scene"); }, 20));
    RunFor(1);
    EXPECT_TRUE(VNLGameConstants::IsCarUnlocked(VNLGameConstants::WashingtonCar));
    EXPECT_EQ(VNLGameConstants::lastPlayedCity, FreeDriveCity::WASHINGTON);
}

TEST_F(MapScreensTest, TheNotificationCallsWhenTheEventListClosesOnItsFirstThreeVisitsAndGoesOnceTheCityIsThere) {
    VNLGameConstants::curMode = ChapterMode::FREE;
    // Four rounds, one more than the three that call. On visit 4 the session count reads 4, while
    // the display count stays at min(4, 3) = 3 and the animator stays off.
    for (int visit = 1; visit <= 4; ++visit) {
        // Declared inside the loop, so each visit looks at the card built for it and not at the
        // one from the screen before.
        Ref<DownloadMapButton> notification;
        Open([&notification](ui::Node screen) { notification = &BuildDownloadMapButton(screen, true); });
        ASSERT_TRUE(notification && notification->animator);
        EXPECT_EQ(DownloadMapButton::SessionCount.Get(), visit);
        EXPECT_FALSE(notification->animator->IsEnabled()) << "quiet until the event list closes";
        // The handler is told false first to show that being called is not enough; only true, the
        // list having closed, starts the animator.
        notification->OnEventListClosed(false);
        EXPECT_FALSE(notification->animator->IsEnabled()) << "only a closing wakes it";
        notification->OnEventListClosed(true);
        EXPECT_EQ(notification->animator->IsEnabled(), visit <= 3) << visit;
        EXPECT_EQ(DownloadMapButton::DisplayCount.Get(), std::min(visit, 3)) << visit;
    }

    // Outside free drive it stays still; the store's screen hides it.
    VNLGameConstants::curMode = ChapterMode::SCOLVAR;
    // The visits above used up the three showings. Back at 0, the count cannot be what keeps the
    // card still, which leaves the game mode as the reason.
    DownloadMapButton::DisplayCount = 0;
    Ref<DownloadMapButton> notification;
    Open([&notification](ui::Node screen) { notification = &BuildDownloadMapButton(screen, true); });
    notification->OnEventListClosed(true);
    EXPECT_FALSE(notification->animator->IsEnabled());
    EXPECT_EQ(notification->canvasGroup->alpha, 1);
    // Loaded additively, the store comes on top and the card's screen stays, so its alpha can be
    // read changing from 1 to 0.
    scenes::Load(VNLGameConstants::StoreSceneName, scenes::Mode::Additive);
    RunFrames(3);
    EXPECT_EQ(notification->canvasGroup->alpha, 0);

    AssetBundleDownloadManager::ISWASINGTON_Cached = true;
    Ref<DownloadMapButton> invitation;
    // Both kinds are built side by side on one screen, so that the cached mark is seen to remove
    // the notification and to turn the invitation from downloading to driving.
    Open([&](ui::Node screen) {
        notification = &BuildDownloadMapButton(screen, true);
        invitation = &BuildDownloadMapButton(screen, false);
    });
    // The builder did return a card, but the Ref reads as empty once its object is gone, so this
    // shows that the card removed itself within the frames Open runs.
    EXPECT_FALSE(notification);
    ASSERT_TRUE(invitation);
    EXPECT_TRUE(Shows("drive_map"));
    EXPECT_FALSE(Shows("download_map"));
    EXPECT_TRUE(ui::ShowsText("Visit Capital City"));
}

TEST_F(MapScreensTest, TheNotificationHidesTheBannerAndTheEndOfItsCallBringsItBackTwoSecondsLater) {
    VNLGameConstants::VNLConsentShown = 1;
    VNLAdHelper::instance->InitApplovin();
    RunFrames(6);
    Ref<DownloadMapButton> notification;
    // The card is built before the banner is switched on, so that hiding it can be put down to the
    // event list closing and not to the screen being loaded.
    Open([&notification](ui::Node screen) { notification = &BuildDownloadMapButton(screen, true); });
    VNLAdHelper::bannerScreenActive = true;
    VNLAdHelper::ToggleBanner(true);
    ASSERT_TRUE(services::Ads().IsBannerVisible()) << "the banner is up to begin with";
    // The card calls only in free drive; in another mode the banner would have no reason to go.
    VNLGameConstants::curMode = ChapterMode::FREE;
    notification->OnEventListClosed(true);
    EXPECT_FALSE(services::Ads().IsBannerVisible());
    // Its call lasts three seconds; the banner returns two seconds after it.
    RunFor(4.5f);
    EXPECT_FALSE(services::Ads().IsBannerVisible());
    // Brackets the return at 3 + 2 = 5 seconds: still hidden after 4.5, visible after 5.5.
    RunFor(1);
    EXPECT_TRUE(services::Ads().IsBannerVisible());
    EXPECT_TRUE(notification) << "the card itself stays";
}

TEST_F(MapScreensTest, TheSwitchMarksTheCityThePlayerIsInAndNothingOutsideACity) {
    // NONE is the counterpart to LA: with no current city LA loses its mark and its button becomes
    // usable, which shows that neither is fixed.
    for (const FreeDriveCity city : {FreeDriveCity::LA, FreeDriveCity::NONE}) {
        VNLGameConstants::lastPlayedCity = city;
        Ref<MapTogglePanel> toggle;
        Open([&toggle](ui::Node screen) { toggle = &BuildMapTogglePanel(screen); });
        ASSERT_TRUE(toggle);
        const bool inLa = city == FreeDriveCity::LA;
        EXPECT_EQ(toggle->laImage->rimColor == toggle->yellowBorder, inLa) << static_cast<int>(city);
        EXPECT_EQ(toggle->laButton->GetInChildren<ui::Control>(true)->interactable, !inLa) << static_cast<int>(city);
        // Holds in both rounds, as Washington is never the current city here.
        EXPECT_NE(toggle->washingtonIamge->rimColor, toggle->yellowBorder);
    }
}

TEST_F(MapScreensTest, TheGarageInvitationOnlyDownloadsAndTheSwitchReportsTheCityChosen) {
    ASSERT_TRUE(RunUntil([] { return AssetBundleDownloadManager::isInitialised; }, 10));
    Open([](ui::Node screen) { BuildDownloadMapButtonGarage(screen); });
    // The count is still 0 after the garage's card was built, whereas each notification built on
    // the event list adds one.
    EXPECT_EQ(DownloadMapButton::SessionCount.Get(), 0) << "the garage's twin counts no showings";
    EXPECT_FALSE(Shows("drive_map")) << "it only downloads";
    Tap("download_map");
    EXPECT_TRUE(RunUntil([] { return AssetBundleDownloadManager::IsMapDownloaded("Washington_Scene"); }, 20));

    AssetBundleDownloadManager::ISWASINGTON_Cached = true;  // As the first arrival in the city marks it.
    // Puts the player back in LA, so that the switch built next offers Washington and leaves LA
    // out.
    VNLGameConstants::lastPlayedCity = FreeDriveCity::LA;
    Open([](ui::Node screen) { BuildMapTogglePanel(screen); });
    ASSERT_TRUE(Shows("washington"));
    Tap("washington");
    // Exactly one report for the one tap, and the check after it makes sure that it names the
    // chosen city and not the one being left.
    EXPECT_EQ(CountSent("display_minimap"), 1u);
    EXPECT_NE(LastSent("display_minimap").find("WASHINGTON"), std::string::npos) << LastSent("display_minimap");
}

}  // namespace
