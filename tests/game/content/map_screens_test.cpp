#include "game/content/maps/map_screens.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/inspect.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/handler/asset_handler.h"
#include "game/core/constants/cars.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/theme/theme.h"
#include "support/services_test.h"

using namespace MapExtension::UI;

namespace {

/// The free-drive city screens on a screen of their own, in LA, over the running game.
class MapScreensTest : public ServicesTest {
protected:
    MapScreensTest() {
        Launch();
        RunFrames(6);
        VNLGameConstants::lastPlayedCity = FreeDriveCity::LA;
    }

    static void Open(const std::function<void(ui::Node)>& build) {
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
    EXPECT_FALSE(AssetBundleDownloadManager::IsMapDownloaded("Washington_Scene"));
    network::SetConnected(true);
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

TEST_F(MapScreensTest, TheNotificationAnimatesForThreeVisitsAndGoesOnceTheCityIsThere) {
    for (int visit = 1; visit <= 4; ++visit) {
        Ref<DownloadMapButton> notification;
        Open([&notification](ui::Node screen) { notification = &BuildDownloadMapButton(screen, true); });
        ASSERT_TRUE(notification);
        EXPECT_EQ(notification->IsAnimated(), visit <= 3) << visit;
    }
    AssetBundleDownloadManager::ISWASINGTON_Cached = true;
    Ref<DownloadMapButton> notification, invitation;
    Open([&](ui::Node screen) {
        notification = &BuildDownloadMapButton(screen, true);
        invitation = &BuildDownloadMapButton(screen, false);
    });
    EXPECT_FALSE(notification);
    ASSERT_TRUE(invitation);
    EXPECT_TRUE(Shows("drive_map"));
    EXPECT_FALSE(Shows("download_map"));
    EXPECT_TRUE(ui::ShowsText("Visit Capital City"));
}

TEST_F(MapScreensTest, TheGarageInvitationOnlyDownloadsAndTheSwitchReportsTheCityChosen) {
    ASSERT_TRUE(RunUntil([] { return AssetBundleDownloadManager::isInitialised; }, 10));
    Open([](ui::Node screen) { BuildDownloadMapButtonGarage(screen); });
    EXPECT_EQ(DownloadMapButton::SessionCount.Get(), 0) << "the garage's twin counts no showings";
    Tap("download_map");
    EXPECT_TRUE(RunUntil([] { return AssetBundleDownloadManager::IsMapDownloaded("Washington_Scene"); }, 20));

    AssetBundleDownloadManager::ISWASINGTON_Cached = true;  // As the first arrival in the city marks it.
    VNLGameConstants::lastPlayedCity = FreeDriveCity::LA;
    Open([](ui::Node screen) { BuildMapTogglePanel(screen); });
    ASSERT_TRUE(Shows("washington"));
    Tap("washington");
    EXPECT_EQ(CountSent("display_minimap"), 1u);
    EXPECT_NE(LastSent("display_minimap").find("WASHINGTON"), std::string::npos) << LastSent("display_minimap");
}

}  // namespace
