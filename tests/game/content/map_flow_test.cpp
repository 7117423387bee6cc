/*
 * Plays through the choice of a city as a player would, by tapping named controls and reading the
 * text on screen, and follows it into the download, the arrival panel and the unlocked car. The
 * fixture opens MapOptionsPopup over an empty scene once content is initialised, so each test
 * begins with the choice already up. Slowing the connection keeps a download open long enough to
 * cancel it, lose the connection or remove the facade. Results are read from AssetHandler,
 * VNLGameConstants and the dialogs, which share the state of the one running game.
 */
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/dialog.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/links/level_link.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/handler/asset_handler.h"
#include "game/content/maps/map_loading_panel.h"
#include "game/content/maps/map_options_popup.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/prompts.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/theme/theme.h"
#include "services/backends/ad_network.h"
#include "support/services_test.h"

using MapExtension::UI::MapLoadingPanel;
using MapExtension::UI::Popups::MapOptionsPopup;
using VNL::AssetBundleHandler::AssetHandler;

namespace {

/// The city choice over an empty scene of the running game, with the shipped city bundle on the game's server.
class MapFlowTest : public ServicesTest {
protected:
    MapFlowTest() {
        Launch();
        RunFrames(6);
        LoadScene([](Object& root) { theme::Screen(root, "Popups", theme::kPopupOrder)->Add<PopupCanvas>("Test"); });
        // The choice is opened only after this, so that a tap on a city never meets a download
        // manager that is still starting.
        EXPECT_TRUE(RunUntil([] { return AssetBundleDownloadManager::isInitialised; }, 10));
        PopupManager::Instance->AddPopup(assets::Load<PopupTemplate>(MapOptionsPopup::ResourcePath));
        RunFrames(3);
    }

    static bool Shows(std::string_view control) { return ui::FindTappable(control).has_value(); }
    static bool CityIsDownloaded() { return AssetHandler::IsAssetDownloaded("Washington_Scene"); }

    /// Picks the new city on a slow line, and `meanwhile` happens during its download; whether it got downloaded.
    static bool IsDownloadedAfter(void (*meanwhile)()) {
        network::SetThrottle(300);
        Tap("washington");
        // The percentage and the cancel button together show that the transfer is under way;
        // acting earlier would test the start of a download and not its middle.
        EXPECT_TRUE(RunUntil([] { return ui::ShowsText("%") && Shows("cancel"); }, 10));
        meanwhile();
        // A false result costs the full 20 seconds, as nothing but the city's arrival ends the
        // wait early.
        return RunUntil(CityIsDownloaded, 20);
    }
};

TEST_F(MapFlowTest, ChoosingTheNewCityDownloadsItWithAPercentageAndGivesItsCar) {
    ASSERT_TRUE(Shows("washington"));
    network::SetThrottle(300);
    Tap("washington");
    ASSERT_TRUE(RunUntil([] { return ui::ShowsText("%") && Shows("cancel"); }, 10));
    EXPECT_TRUE(RunUntil(CityIsDownloaded, 20));
    // The car and the last played city are set after the bundle has arrived, so they get a second
    // to follow.
    RunFor(1);
    EXPECT_TRUE(VNLGameConstants::IsCarUnlocked(VNLGameConstants::WashingtonCar));
    EXPECT_EQ(VNLGameConstants::CurrentCar.Get(), VNLGameConstants::WashingtonCar);
    EXPECT_EQ(VNLGameConstants::lastPlayedCity, FreeDriveCity::WASHINGTON);
    EXPECT_FALSE(Shows("cancel"));
}

TEST_F(MapFlowTest, ASecondFacadeGoesWithoutStoppingTheDownloadOfTheFirst) {
    EXPECT_TRUE(IsDownloadedAfter([] { Object::Create("Second").Add<AssetBundleDownloadManager>(); }));
    // One facade is left, and the finished download above shows that the one that went did not
    // take the running transfer with it.
    EXPECT_EQ(FindComponents<AssetBundleDownloadManager>().size(), 1u);
}

TEST_F(MapFlowTest, TheFacadeGoingStopsItsDownload) {
    EXPECT_FALSE(IsDownloadedAfter([] { Destroy(AssetBundleDownloadManager::instance->Self()); }));
    EXPECT_FALSE(Shows("cancel")) << "the stopped download's dialog has closed";
}

TEST_F(MapFlowTest, WhereNoDownloadCanBeKeptTheMapDownloadDoesNotStart) {
    // Measured, then a file where the cache folder should be: nothing downloaded could be kept.
    const std::string folder = VNL::Downloader::Cache::CacheManager::CacheFolder();
    // The folder has to be removed first, since a file cannot be written at a path where a folder
    // stands.
    ASSERT_TRUE(files::Remove(folder));
    ASSERT_TRUE(files::Write(folder, "not a folder"));
    bool done = false;
    AssetBundleDownloadManager::StartDownloadingMap(FreeDriveCity::WASHINGTON, {Forever(), [&done] { done = true; }},
                                                    784);
    // Looks after each single frame, because a dialog that came up and closed again would escape
    // one check at the end.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        ASSERT_FALSE(Shows("cancel")) << "the map's progress dialog came up";
        ASSERT_FALSE(ui::ShowsText("We will try again")) << "the map's error came up";
    }
    // Neither the callback nor the city may arrive: a completion without a kept bundle would be as
    // wrong as a download.
    EXPECT_FALSE(done || CityIsDownloaded());
    // The file in the way must survive, so the failed attempt may not clear the path to make room
    // for itself.
    EXPECT_EQ(files::Read(folder), "not a folder");
}

TEST_F(MapFlowTest, TheTestersShortcutGoesIntoWashingtonWithItsCarWithoutTheDownloadDialogs) {
    ASSERT_TRUE(MapOptionsPopup::instance);
    // Called directly instead of through a tap, so the ordinary choice and its dialogs are not
    // involved.
    MapOptionsPopup::instance->LoadwashingtonCHeat();
    RunFor(1);
    EXPECT_TRUE(VNLGameConstants::IsCarUnlocked(VNLGameConstants::WashingtonCar));
    EXPECT_EQ(VNLGameConstants::lastPlayedCity, FreeDriveCity::WASHINGTON);
    EXPECT_FALSE(Shows("cancel"));
}

TEST_F(MapFlowTest, OfflineNeitherCityStartsAndTheNoInternetNoticeShows) {
    network::SetConnected(false);
    for (const char* city : {"la", "washington"}) {
        Tap(city);
        EXPECT_TRUE(Shows("okay")) << city;
        // The notice must be closed before the next round, or the second city's check would find
        // the notice of the first.
        Tap("okay");
        EXPECT_FALSE(Shows("okay"));
    }
    // Refusing the start also means not recording the city: NONE shows that the tap left no trace.
    EXPECT_EQ(VNLGameConstants::lastPlayedCity, FreeDriveCity::NONE);
    EXPECT_FALSE(CityIsDownloaded());
}

TEST_F(MapFlowTest, LosingTheConnectionMidwayShowsTheErrorAndTheDownloadRestartsWhenItReturns) {
    network::SetThrottle(100);
    Tap("washington");
    ASSERT_TRUE(RunUntil([] { return ui::ShowsText("%"); }, 10));
    RunFor(1);
    network::SetConnected(false);
    ASSERT_TRUE(RunUntil([] { return ui::ShowsText("We will try again"); }, 10));
    EXPECT_EQ(ui::Dialog::ShownCount(), 1) << "the progress dialog has closed and one error stands";
    // The limit is lifted before the connection returns, so the restarted download runs at full
    // speed and fits in the 20 seconds.
    network::SetThrottle(0);
    network::SetConnected(true);
    EXPECT_TRUE(RunUntil(CityIsDownloaded, 20));
    EXPECT_FALSE(ui::ShowsText("We will try again"));
}

TEST_F(MapFlowTest, CancelAsksFirstNoKeepsDownloadingAndYesStops) {
    network::SetThrottle(100);
    Tap("washington");
    ASSERT_TRUE(RunUntil([] { return ui::ShowsText("%") && Shows("cancel"); }, 10));
    RunFor(0.5f);
    Tap("cancel");
    ASSERT_TRUE(Shows("no"));
    // Only the question is answered here; the cancel button that is visible again belongs to the
    // progress dialog of the same download.
    Tap("no");
    EXPECT_TRUE(Shows("cancel")) << "the progress dialog comes back";
    Tap("cancel");
    ASSERT_TRUE(Shows("yes"));
    Tap("yes");
    network::SetThrottle(0);  // A download still running would now end at once.
    RunFor(2);
    EXPECT_FALSE(CityIsDownloaded());
    EXPECT_FALSE(Shows("cancel"));
    EXPECT_TRUE(Shows("washington")) << "the choice is still there";
    EXPECT_EQ(VNLGameConstants::lastPlayedCity, FreeDriveCity::NONE);
}

TEST_F(MapFlowTest, TheFirstArrivalMarksTheCityAsCachedAndLaterOnesUseTheWelcome) {
    // Guards the starting point: if the city were marked already, the check after the first
    // arrival would prove nothing.
    EXPECT_FALSE(AssetBundleDownloadManager::ISWASINGTON_Cached);
    MapLoadingPanel::ShowArrival("Congratulations!", "first");
    RunFrames(2);
    EXPECT_TRUE(AssetBundleDownloadManager::ISWASINGTON_Cached);
    EXPECT_TRUE(prefs::Has("ftue_Washington_loading"));
    EXPECT_TRUE(ui::ShowsText("first"));
    // The first panel is closed and given two frames, so that the texts checked below come from
    // the second arrival alone.
    MapLoadingPanel::instance->Dispose();
    RunFrames(2);
    MapLoadingPanel::ShowArrival("Congratulations!", "second");
    RunFrames(2);
    EXPECT_TRUE(ui::ShowsText("Welcome to Capital City"));
    // The caller's own text is passed over on a later arrival, even though it was given.
    EXPECT_FALSE(ui::ShowsText("second"));
}

TEST_F(MapFlowTest, TheFreeCarsHintStaysForAFirstVisitOrWhileTheCarIsStillToBeHad) {
    using namespace VNLGameConstants;
    prefs::SetInt("ftue_Washington_loading", 1);  // A later arrival.
    lastPlayedCity = FreeDriveCity::LA;
    // The hint shows when the visit is the first or the car is still locked, so only the last row
    // hides it. The order matters: a car unlocked in one row stays unlocked for the next, so both
    // locked rows come first.
    const struct {
        bool firstVisit, unlocked, hinted;
    } cases[] = {{true, false, true}, {false, false, true}, {true, true, true}, {false, true, false}};
    for (const auto& [firstVisit, unlocked, hinted] : cases) {
        WashintonFtue = firstVisit;
        if (unlocked) UnlockCar(WashingtonCar);
        MapLoadingPanel& panel = MapLoadingPanel::Instance();
        panel.Show(true);
        // Prints the two conditions as digits on failure, so 01 names the row of a later visit
        // with the car unlocked.
        EXPECT_EQ(panel.carDescriptionText->Self().IsActiveSelf(), hinted) << firstVisit << unlocked;
        panel.Dispose();
        RunFrames(2);
    }
}

TEST_F(MapFlowTest, OverTheLevelEndTheChoiceTakesTheBannerAwayAndGivesItBackWhenItCloses) {
    // The fixture has opened the choice already; it is closed here so that it can be opened afresh
    // once the level end is showing.
    MapOptionsPopup::instance->Close();
    RunFrames(2);
    VNLGameConstants::VNLConsentShown = 1;
    VNLAdHelper::instance->InitApplovin();
    RunFrames(6);
    VNLAdHelper::bannerScreenActive = true;
    VNLAdHelper::ToggleBanner(true);
    // The banner must really be up at this point, or its absence under the choice would pass
    // without anything having hidden it.
    ASSERT_TRUE(services::Ads().IsBannerVisible());
    LevelScreens::gameOverShowing.Join([] { return true; });  // As the level-end screen answers while it stands.
    PopupManager::Instance->AddPopup(assets::Load<PopupTemplate>(MapOptionsPopup::ResourcePath));
    RunFrames(3);
    ASSERT_TRUE(MapOptionsPopup::instance);
    EXPECT_FALSE(services::Ads().IsBannerVisible());
    MapOptionsPopup::instance->Close();
    RunFrames(2);
    EXPECT_TRUE(services::Ads().IsBannerVisible());
}

}  // namespace
