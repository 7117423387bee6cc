/*
 * Lets the player choose a free drive city and starts it. A click while offline only brings up a
 * dialog; LA, or a Washington map already cached, starts at once. Otherwise the click asks for the
 * download and returns, and OnWashingtonDownloaded takes over when the map has arrived. Both
 * routes end in StartIn, which sets the shared mode and city and then calls the level catalogue's
 * hook. The builder creates the cards and fills the view references that FillPanels writes
 * through.
 */
#include "game/content/maps/map_options_popup.h"

#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/analytics/catalogue/home_events.h"
#include "game/analytics/links/level_link.h"
#include "game/analytics/play_sources.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/links/chapters_link.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/theme/theme.h"

namespace MapExtension::UI::Popups {

using MAPS = FreeDriveCity;
using namespace VNLGameConstants;

namespace {

/// Gives the city's car and drives it, when the player does not have it yet.
void UnlockNewMapCar(const std::string& car) {
    // Returns before CurrentCar changes, so a player who already has the car keeps the one now
    // chosen.
    if (IsCarUnlocked(car)) return;
    UnlockCar(car);
    CurrentCar = car;
}

void StartIn(MAPS map, bool withPromotion) {
    // Mode and city are set first because the hook starts the last played city. With no catalogue
    // joined the hook does nothing, yet both values stay changed.
    curMode = ChapterMode::FREE;
    lastPlayedCity = map;
    // Both routes count as an entry pass; the direct start passes true for the promotion, the
    // start after a download false.
    CityDrive::Start(true, withPromotion);
}

}  // namespace

void MapOptionsPopup::OnCreate() {
    instance = this;
    // The level-end screen's banner would lie over the choice.
    if (LevelScreens::gameOverShowing()) VNLAdHelper::ToggleBanner(false);
    FillPanels();
}

void MapOptionsPopup::OnDisable() {
    OverlayPopup::OnDisable();
    if (PopupManager::Instance) PopupManager::Instance->Reset();
    // Brings back the banner that OnCreate hid. The level-end screen is asked about afresh, so the
    // banner returns only if that screen is showing at this moment.
    if (LevelScreens::gameOverShowing()) VNLAdHelper::ToggleBanner(true);
}

// The two first-visit flags decide everything here. With a flag off, that city's badge is hidden
// while its picture and info text stay as they were.
void MapOptionsPopup::FillPanels() {
    if (laPanelView.mapLable) laPanelView.mapLable->SetActive(LAFtue);
    if (washingtonPanelView.mapLable) washingtonPanelView.mapLable->SetActive(WashintonFtue);
    if (WashintonFtue && washingtonPanelView.mapImage) washingtonPanelView.mapImage->sprite = washingtonPanelView.ftue;
    if (LAFtue && laPanelView.mapImage) laPanelView.mapImage->sprite = laPanelView.ftue;
    if (WashintonFtue && washingtonPanelView.mapInfoText) {
        // An owned car selects the DC1 text, a car still to be had DC2; LA follows the same
        // pattern below.
        washingtonPanelView.mapInfoText->text = Tr(IsCarUnlocked(WashingtonCar) ? "MapDownloads.MapSelection.DC1.Text"
                                                                                : "MapDownloads.MapSelection.DC2.Text");
    }
    if (LAFtue && laPanelView.mapInfoText) {
        laPanelView.mapInfoText->text =
            Tr(IsCarUnlocked(LaCar) ? "MapDownloads.MapSelection.LA1.Text" : "MapDownloads.MapSelection.LA2.Text");
    }
}

void MapOptionsPopup::OnMapOptionClicked(MAPS map) {
    // Checked before any car, mode or download is touched, and for both cities, so even a cached
    // map does not start while offline.
    if (!network::IsOnline()) {
        VNLFirebaseEventsManager::TrigerNoAdsNoInternetFirebaseEvent(
            "shown", map == MAPS::LA ? "open_world_la" : "open_world_dc");
        return SetActiveNoInternetPopup(true);
    }
    if (map == MAPS::LA) {
        // A locked car is unlocked and selected. A car the player already has is selected only
        // while the first-visit flag is set, which also marks the source as "ftue".
        if (!IsCarUnlocked(LaCar)) {
            UnlockCar(LaCar);
            SelectLaCar();
        }
        if (LAFtue) {
            SelectLaCar();
            levelFromSource = "ftue";
        }
    } else if (!AssetBundleDownloadManager::ISWASINGTON_Cached) {
        // Names the loaded scene the choice was made from. Chapter select wins if both are loaded;
        // with neither, the source is empty and no download start is reported.
        const std::string source = scenes::IsLoaded(sceneNameChapterSelect) ? "home"
                                   : scenes::IsLoaded(sceneNameGarage)      ? "garage"
                                                                            : "";
        if (!source.empty())
            VNLFirebaseEventsManager::CityDownLoadEvent(source, openworldEventsLevelSource, "free_drive", "start",
                                                        "tap");
        // Nothing starts on this path yet: the function returns before the run state below is set,
        // and the callback goes on from here once the map is there.
        AssetBundleDownloadManager::DownloadMap(MAPS::WASHINGTON, {*this, &MapOptionsPopup::OnWashingtonDownloaded});
        VNLFirebaseEventsManager::DisplayOWCityEvent("tap", FreeDriveCityName(map));
        return;
    } else {
        if (!IsCarUnlocked(WashingtonCar)) {
            UnlockCar(WashingtonCar);
            SelectWashingtonCar();
        }
        if (WashintonFtue) {
            SelectWashingtonCar();
            levelFromSource = "ftue";
        }
    }
    // These shared values are set ahead of StartIn because the catalogue's hook runs inside that
    // call.
    curMode = ChapterMode::FREE;
    gameState = GameStates::GAME_PLAY;
    LastPlayedChapter = ChapterMode::FREE;
    EntryPassTimerHandler::isVideoWatched = false;
    StartIn(map, true);
    // Picking Washington gives "select_city_WASHINGTON".
    levelFromSourceFromChapterScreen = std::string("select_city_") + FreeDriveCityName(map);
    VNLFirebaseEventsManager::DisplayOWCityEvent("tap", FreeDriveCityName(map));
}

void MapOptionsPopup::OnWashingtonDownloaded() {
    // The car's model is a separate download from the map. No callback is passed, so the unlock
    // and the start below do not depend on its outcome.
    if (!AssetBundleDownloadManager::IsCarDownloaded(WashingtonCar))
        AssetBundleDownloadManager::DownloadCar(WashingtonCar);
    // This makes the car current only when it is newly unlocked; the next line selects it for an
    // owner too, while the first-visit flag is set.
    UnlockNewMapCar(WashingtonCar);
    if (WashintonFtue) SelectWashingtonCar();
    StartIn(MAPS::WASHINGTON, false);
    VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "complete",
                                                "shown");
}

// Showing sends no event here, since OnMapOptionClicked has already reported "shown" with the
// city; hiding reports the closing tap.
void MapOptionsPopup::SetActiveNoInternetPopup(bool shown) {
    if (noInternetPopup) noInternetPopup->SetActive(shown);
    if (!shown) VNLFirebaseEventsManager::TrigerNoAdsNoInternetFirebaseEvent("tap", "okay_close");
}

void BuildMapOptionsPopup(Object& root) {
    using namespace theme;
    MapOptionsPopup& popup = root.Add<MapOptionsPopup>();
    const Node screen = Screen(root, "canvas", kPopupOrder);
    const Node scrim = Scrim(screen, "scrim");
    const Node panel = Panel(scrim, "panel").Column(kGap, {kWide, kWide}).PopIn();
    CloseButton(panel, {popup, &Popup::Close});
    Title(panel, Tr("MapDownloads.ChooseCity.Text"));
    const Node cards = ui::Row(panel, kGap).Named("cities");

    const auto card = [&](MAPS map, const char* name, const char* picture, const char* label,
                          MapOptionPanelView& view) -> Ref<Object> {
        // The click handler outlives this builder, so the city is copied into it; the popup is
        // captured by reference and is also the callback's owner.
        const Node tile = Card(cards, name).Column(kTight, {kGap, kGap}).OnClick({popup, [&popup, map] {
                                                                                      popup.OnMapOptionClicked(map);
                                                                                  }});
        view.mapImage = ui::Picture(tile, "map", picture).Size(360, 210).Round(kRadius);
        // Both sprites start as the same picture, so the swap in FillPanels changes nothing
        // visible until one of them is given another.
        view.ftue = view.normal = picture;
        // Hung on the picture's own object, so the badge is placed against the picture's corner
        // and not the tile's.
        view.mapLable =
            Badge(ui::Node(view.mapImage->Self()), Tr("MapDownloads.New.Badge"), kGreen).At(ui::kTopRight, {-8, -8});
        Label(tile, label);
        view.mapInfoText = Caption(tile, "").MaxWidth(340);
        return tile;
    };
    popup.laMapButton = card(MAPS::LA, "la", "ui/cities/la", Tr("MapDownloads.LA.Name").c_str(), popup.laPanelView);
    popup.washingtonMapButton = card(MAPS::WASHINGTON, "washington", "ui/cities/washington",
                                     Tr("MapDownloads.Washington.Name").c_str(), popup.washingtonPanelView);

    // A child of the screen and not of the choice panel, so SetActiveNoInternetPopup can switch it
    // without touching the cards.
    popup.noInternetPopup =
        Dialog(screen, "no_internet", Tr("MapDownloads.OOPSNOInternet.Text"), Tr("MapDownloads.PleaseSwitch.Text"),
               {Primary("okay", Tr("Button.Ok"), {popup, &MapOptionsPopup::OnClickNoInternetPopupOkay})});
}

}  // namespace MapExtension::UI::Popups
