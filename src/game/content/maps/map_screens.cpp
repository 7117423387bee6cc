#include "game/content/maps/map_screens.h"

#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/analytics/links/cars_link.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/car_paths.h"
#include "game/content/links/chapters_link.h"
#include "game/content/links/freedrive_link.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/device/audio_manager.h"
#include "game/theme/theme.h"

namespace MapExtension::UI {

using MAPS = FreeDriveCity;
using namespace VNLGameConstants;

namespace {

constexpr const char* kCityPictures[] = {"", "ui/cities/la", "ui/cities/washington"};

/// Gives the Washington car, and keeps it as the car to come back to.
void UnlockNewMapCar() {
    if (IsCarUnlocked(WashingtonCar)) return;
    UnlockCar(WashingtonCar);
    CurrentCar = std::string(WashingtonCar);
    CarBeforeTestDrive = std::string(WashingtonCar);
    prefs::Save();
}

void DriveIn(MAPS map) {
    curMode = ChapterMode::FREE;
    lastPlayedCity = map;
    CityDrive::Start(true, false);
}

void DriveToLA() {
    if (!IsCarUnlocked(LaCar)) {
        UnlockCar(LaCar);
        SelectLaCar();
    }
    if (LAFtue) SelectLaCar();
    DriveIn(MAPS::LA);
}

void DriveToWashington() {
    UnlockNewMapCar();
    if (WashintonFtue) SelectWashingtonCar();
    DriveIn(MAPS::WASHINGTON);
}

void ReportMinimapChoice(const char* button) {
    const std::optional<ReportedCar> car = ReportedCars::find(CurrentCar.Get());
    AnalyticsEvent("display_minimap")
        .DetailedMode()
        .Add("city_name", play_context::CityName())
        .Add("item_name", CurrentCar.Get())
        .Add("item_category", car ? EnumName(car->category) : "")
        .Add("item_no", car ? car->number : 0)
        .Add("action", "tap")
        .Add("button_name", button)
        .Add("source", play_context::HasPassenger() ? "mission" : "ingame")
        .Send();
}

/// The game's effects fall silent while the city downloads; the download dialog's cancel brings them back.
void MuteGameSfx() {
    if (AudioManager::aud) AudioManager::aud->MuteSfx(false);
}

}  // namespace

// The city switch.

void MapTogglePanel::OnCreate() {
    const bool inLa = lastPlayedCity == MAPS::LA;
    const bool inWashington = lastPlayedCity == MAPS::WASHINGTON;
    if (youAreInText && (inLa || inWashington))
        youAreInText->text =
            Tr("MapDownloads.YouAreIn.Text", Tr(inLa ? "MapDownloads.LA.Name" : "MapDownloads.Washington.Name"));
    // The city the player is in wears the amber rim and cannot be chosen again.
    for (const auto& [image, button, here] :
         {std::tuple{laImage, laButton, inLa}, std::tuple{washingtonIamge, washingtonButton, inWashington}}) {
        if (image) {
            image->rimWidth = 4;
            image->rimColor = here ? yellowBorder : greyBorder;
        }
        if (button && here) {
            if (auto* control = button->GetInChildren<ui::Control>(true)) control->interactable = false;
        }
    }
}

void MapTogglePanel::OnEnable() {
    if (downloadMapButton) downloadMapButton->SetActive(!AssetBundleDownloadManager::ISWASINGTON_Cached);
    if (washingtonButton) washingtonButton->SetActive(AssetBundleDownloadManager::ISWASINGTON_Cached);
}

void MapTogglePanel::LoadLA() {
    levelFromSourceFromChapterScreen = "minimap_city_la";
    openworldEventsLevelSource = play_context::CityName() + "_minimap";
    ReportMinimapChoice("LA");
    DriveToLA();
}

void MapTogglePanel::LoadWashington() {
    levelFromSourceFromChapterScreen = "minimap_city_washington";
    openworldEventsLevelSource = play_context::CityName() + "_minimap";
    ReportMinimapChoice("WASHINGTON");
    lastPlayedCity = MAPS::WASHINGTON;
    UnlockNewMapCar();
    if (WashintonFtue) SelectWashingtonCar();
    DriveIn(MAPS::WASHINGTON);
}

void MapTogglePanel::DownloadMap() {
    openworldEventsLevelSource = play_context::CityName() + "minimap";
    ContentFreeDrive::mapDownloadAsked.Raise();
    MuteGameSfx();
    AssetBundleDownloadManager::DownloadMap(MAPS::WASHINGTON, {*this, &MapTogglePanel::OnDownloaded});
    VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "start",
                                                "tap");
}

void MapTogglePanel::OnDownloaded() {
    if (!AssetBundleDownloadManager::IsCarDownloaded(WashingtonCar))
        AssetBundleDownloadManager::DownloadCar(WashingtonCar);
    UnlockNewMapCar();
    lastPlayedCity = MAPS::WASHINGTON;
    CityDrive::Start(true, false);
    VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "complete",
                                                "tap");
}

// The invitation to the other city.

void DownloadMapButton::OnCreate() {
    if (isNotification) {
        const int session = SessionCount + 1;
        SessionCount = session;
        if (AssetBundleDownloadManager::ISWASINGTON_Cached) return Destroy(Self());
        // It plays on its first three showings.
        animated = DisplayCount <= 2;
        if (animated) DisplayCount = session;
    }
    const bool hasCar = IsCarUnlocked(WashingtonCar);
    if (infoText) infoText->text = Tr(hasCar ? "MapDownloads.Checkit.text" : "MapDownloads.CheckitandGet.text");
    if (carImage) carImage->Self().SetActive(!hasCar);
    if (drive) drive->SetActive(false);
    const bool inWashington = lastPlayedCity == MAPS::WASHINGTON;
    if (AssetBundleDownloadManager::ISWASINGTON_Cached) {
        if (infoText) infoText->text = Tr("MapDownloads.CheckitandGet.text");
        if (mapImage) mapImage->sprite = inWashington ? laSprite : washingtonSprite;
        if (carImage) {
            carImage->sprite = inWashington ? laCar : dcCar;
            carImage->Self().SetActive(true);
        }
        if (downloadMapButton) downloadMapButton->SetActive(false);
        if (drive) drive->SetActive(true);
    }
    if (titleText)
        titleText->text = Tr(inWashington ? "EventListPanel.VisitLA.Text" : "EventListPanel.VisitWashington.Text");
}

bool DownloadMapButton::IsAnimated() const {
    return animated;
}

void DownloadMapButton::DownloadMap() {
    AssetBundleDownloadManager::DownloadMap(mapToDownload, {*this, &DownloadMapButton::OnDownloaded});
    MuteGameSfx();
    ContentFreeDrive::mapDownloadAsked.Raise();
    if (scenes::IsLoaded(sceneNameGarage)) levelFromSource = _sourceTypeExtention;
    openworldEventsLevelSource =
        std::string(mapToDownload == MAPS::WASHINGTON ? "LA" : "WASHINGTON") + _sourceTypeExtention;
    VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "start",
                                                "shown");
    if (isNotification) VNLFirebaseEventsManager::InGameUpsellFirebaseEvent("tap");
}

void DownloadMapButton::OnDownloaded() {
    if (!AssetBundleDownloadManager::IsCarDownloaded(WashingtonCar))
        AssetBundleDownloadManager::DownloadCar(WashingtonCar);
    UnlockNewMapCar();
    if (WashintonFtue) SelectWashingtonCar();
    DriveIn(mapToDownload);
    VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "complete",
                                                "shown");
}

void DownloadMapButton::GotoMap() {
    if (isNotification) VNLFirebaseEventsManager::InGameUpsellFirebaseEvent("tap");
    lastPlayedCity == MAPS::WASHINGTON ? DriveToLA() : DriveToWashington();
}

void DownloadMapButton::HideNotificationEvent() {
    VNLFirebaseEventsManager::InGameUpsellFirebaseEvent("close_timer_over");
    Enablebanner(2);
}

void DownloadMapButton::Enablebanner(float seconds) {
    After(seconds, &DownloadMapButton::ShowBanner);
}

// TODO(freedrive): the notification animates when the HUD's event list closes, for its first three showings, with the
// banner hidden meanwhile and shown again through the ads' banner; it turns transparent while the store is open.
void DownloadMapButton::ShowBanner() {
    if (banner) banner->SetActive(true);
}

// Layouts.

MapTogglePanel& BuildMapTogglePanel(ui::Node parent) {
    using namespace theme;
    const Node panel = Panel(parent, "map_toggle").Column(kGap, {kGap, kGap});
    MapTogglePanel& toggle = panel->Add<MapTogglePanel>();
    toggle.youAreInText = Caption(panel, Tr("MapDownloads.ChooseCity.Text"));
    toggle.yellowBorder = kAmber;
    toggle.greyBorder = kHairline;
    const Node row = ui::Row(panel, kGap);
    const auto city = [&](const char* name, MAPS map, const char* label, Action action) {
        const Node card = Card(row, name).Column(kTight, {kTight, kTight}).OnClick(action);
        ui::Picture(card, "map", kCityPictures[static_cast<int>(map)]).Size(180, 105).Round(kRadius);
        Label(card, label);
        return card;
    };
    toggle.laButton = city("la", MAPS::LA, Tr("MapDownloads.LA.Name").c_str(), {toggle, &MapTogglePanel::LoadLA});
    toggle.laImage = toggle.laButton->GetInChildren<ui::Image>(true);
    toggle.washingtonButton = city("washington", MAPS::WASHINGTON, Tr("MapDownloads.Washington.Name").c_str(),
                                   {toggle, &MapTogglePanel::LoadWashington});
    toggle.washingtonIamge = toggle.washingtonButton->GetInChildren<ui::Image>(true);
    toggle.downloadMapButton = Primary(panel, "download_map", Tr("EventListPanel.VisitWashington.Text"),
                                       {toggle, &MapTogglePanel::DownloadMap}, "download");
    return toggle;
}

namespace {

/// The card of the invitation, with the component that runs it given its pictures before it starts.
template <class Invitation>
Invitation& BuildInvitation(ui::Node parent, const char* name, bool isNotification) {
    using namespace theme;
    Object& root = parent->AddChild(name);
    root.Add<ui::Frame>();
    Invitation* made = nullptr;
    Build([&] {
        const Node card = Card(root, "card").Row(kGap, {kGap, kGap});
        Invitation& button = root.Add<Invitation>();
        button.isNotification = isNotification;
        button.banner = card;
        button.laSprite = kCityPictures[static_cast<int>(MAPS::LA)];
        button.washingtonSprite = kCityPictures[static_cast<int>(MAPS::WASHINGTON)];
        button.laCar = CarImagePath(LaCar);
        button.dcCar = CarImagePath(WashingtonCar);
        button.mapImage = ui::Picture(card, "map", button.washingtonSprite).Size(160, 93);
        const Node words = ui::Column(card, kTight);
        button.titleText = Label(words, "");
        button.infoText = Caption(words, "").MaxWidth(320);
        button.carImage = ui::Picture(card, "car", button.dcCar).Size(120, 68);
        button.downloadMapButton = Primary(words, "download_map", Tr("Download.Map.Button"),
                                           {button, &DownloadMapButton::DownloadMap}, "download");
        button.drive = Primary(words, "drive_map", Tr("Garage.Drive.Button"), {button, &DownloadMapButton::GotoMap});
        made = &button;
    });
    return *made;
}

}  // namespace

DownloadMapButton& BuildDownloadMapButton(ui::Node parent, bool isNotification) {
    return BuildInvitation<DownloadMapButton>(parent, isNotification ? "map_notification" : "map_invitation",
                                              isNotification);
}

DownloadMapButtonGarage& BuildDownloadMapButtonGarage(ui::Node parent) {
    return BuildInvitation<DownloadMapButtonGarage>(parent, "map_invitation_garage", false);
}

}  // namespace MapExtension::UI
