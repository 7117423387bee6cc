/*
 * Lets the player change city in free drive, through a switch on the map and an invitation card,
 * and builds the layouts of both. A press either drives straight into a city or starts a download
 * whose completion callback unlocks the Washington car and then drives in. Both components work on
 * the same outside state, chiefly `lastPlayedCity`, `CurrentCar` and the source strings for
 * analytics, and they settle city and car before calling `CityDrive::Start`. As a notification,
 * the invitation also runs a timed chain: the event list's closing enables an animation, the
 * animation's end starts a timer, and the timer brings the ad banner back.
 */
#include "game/content/maps/map_screens.h"

#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/ads/vnl_ad_helper.h"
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

// Indexed by the numeric value of `FreeDriveCity`, so the entries must stay in the enum's order.
constexpr const char* kCityPictures[] = {"", "ui/cities/la", "ui/cities/washington"};

/// The switch's unlock of the Washington car: given, driven, and kept as the car to come back to.
void UnlockNewMapCarForSwitch() {
    // A player who owns the car keeps whichever car is current. Callers that want the Washington
    // car on a first visit must therefore select it themselves.
    if (IsCarUnlocked(WashingtonCar)) return;
    UnlockCar(WashingtonCar);
    CurrentCar = std::string(WashingtonCar);
    CarBeforeTestDrive = std::string(WashingtonCar);
}

/// The invitation's unlock: the switch's, saved at once.
void UnlockNewMapCarForInvitation() {
    if (IsCarUnlocked(WashingtonCar)) return;
    UnlockNewMapCarForSwitch();
    prefs::Save();
}

/// The LA car, given and selected when the player does not have it yet, and selected for a first visit.
void TakeLACar() {
    if (!IsCarUnlocked(LaCar)) {
        UnlockCar(LaCar);
        SelectLaCar();
    }
    // Covers a player who already owns the LA car: the branch above is skipped, yet a first visit
    // still has to start in it.
    if (LAFtue) SelectLaCar();
}

/// The invitation drives in as a choice of free drive; the switch leaves the mode to free drive's start.
void DriveIn(MAPS map) {
    // Mode and city are set first, so that the start below already finds them in place.
    curMode = ChapterMode::FREE;
    lastPlayedCity = map;
    CityDrive::Start(true, false);
}

void ReportMinimapChoice(const char* button) {
    // A car without a catalogue entry is still reported, with an empty category and number 0.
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
    // In neither city there is nothing to mark: the caption keeps its text from the builder, and
    // both cards stay pressable and without a rim.
    if (!inLa && !inWashington) return;
    // The city the player is in wears the amber rim and cannot be chosen again.
    for (const auto& [image, button, here] :
         {std::tuple{laImage, laButton, inLa}, std::tuple{washingtonIamge, washingtonButton, inWashington}}) {
        if (image) {
            image->rimWidth = 4;
            image->rimColor = here ? yellowBorder : greyBorder;
        }
        // The control is switched off here and not on again, so the marking holds for the city the
        // panel was created in. Changing city goes through `CityDrive::Start`, not through a
        // refresh of this panel.
        if (button && here) {
            if (auto* control = button->GetInChildren<ui::Control>(true)) control->interactable = false;
        }
    }
}

void MapTogglePanel::OnEnable() {
    // The cache flag is read again at each enabling, and the two lines use it in opposite senses:
    // the player sees either the download button or the Washington card, not both.
    if (downloadMapButton) downloadMapButton->SetActive(!AssetBundleDownloadManager::ISWASINGTON_Cached);
    if (washingtonButton) washingtonButton->SetActive(AssetBundleDownloadManager::ISWASINGTON_Cached);
}

void MapTogglePanel::LoadLA() {
    levelFromSourceFromChapterScreen = "minimap_city_la";
    // The source and the report are made before `lastPlayedCity` moves, while the stored city is
    // still the one the player is leaving.
    openworldEventsLevelSource = play_context::CityName() + "_minimap";
    ReportMinimapChoice("LA");
    lastPlayedCity = MAPS::LA;
    TakeLACar();
    CityDrive::Start(true, false);
}

void MapTogglePanel::LoadWashington() {
    levelFromSourceFromChapterScreen = "minimap_city_washington";
    openworldEventsLevelSource = play_context::CityName() + "_minimap";
    ReportMinimapChoice("WASHINGTON");
    lastPlayedCity = MAPS::WASHINGTON;
    UnlockNewMapCarForSwitch();
    // The unlock above selects the car only when it was still locked. This line selects it for a
    // first visit by a player who already owned it.
    if (WashintonFtue) SelectWashingtonCar();
    CityDrive::Start(true, false);
}

void MapTogglePanel::DownloadMap() {
    openworldEventsLevelSource = play_context::CityName() + "minimap";
    ContentFreeDrive::mapDownloadAsked.Raise();
    MuteGameSfx();
    // The work goes on in `OnDownloaded`, which this callback reaches once the city is there.
    AssetBundleDownloadManager::DownloadMap(MAPS::WASHINGTON, {*this, &MapTogglePanel::OnDownloaded});
    VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "start",
                                                "tap");
}

void MapTogglePanel::OnDownloaded() {
    // The car is content of its own, apart from the city. Its download is only asked for here; the
    // unlock and the drive follow without waiting for a result.
    if (!AssetBundleDownloadManager::IsCarDownloaded(WashingtonCar))
        AssetBundleDownloadManager::DownloadCar(WashingtonCar);
    UnlockNewMapCarForSwitch();
    lastPlayedCity = MAPS::WASHINGTON;
    CityDrive::Start(true, false);
    // Reports with the source strings that `DownloadMap` left behind, so "start" and "complete"
    // carry the same source as long as nothing changes them in between.
    VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "complete",
                                                "tap");
}

// The invitation to the other city.

void DownloadMapButton::OnCreate() {
    if (isNotification) {
        // Counted before the cache check, so a session whose notification is removed at once still
        // raises the number that `OnEventListClosed` compares.
        const int session = SessionCount + 1;
        SessionCount = session;
        if (AssetBundleDownloadManager::ISWASINGTON_Cached) return Destroy(Self());
    }
    const bool hasCar = IsCarUnlocked(WashingtonCar);
    if (infoText) infoText->text = Tr(hasCar ? "MapDownloads.Checkit.text" : "MapDownloads.CheckitandGet.text");
    // The car is shown as a reward, so its picture goes when the player already owns it. The
    // cached case below shows it again.
    if (carImage) carImage->Self().SetActive(!hasCar);
    if (drive) drive->SetActive(false);
    const bool inWashington = lastPlayedCity == MAPS::WASHINGTON;
    // With Washington on the device the card turns from a download into a trip to the other city.
    // A player in Washington sees LA's picture and car, anyone else sees Washington's, and the
    // drive button takes the download button's place.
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

void DownloadMapButton::OnStart() {
    // Without a HUD the answer is null and nothing is bound, so the notification stays still.
    if (Signal<bool>* closed = hudEventListClosed()) closed->Bind(*this, &DownloadMapButton::OnEventListClosed);
}

void DownloadMapButton::OnEventListClosed(bool closed) {
    if (!isNotification || !closed) return;
    if (!canvasGroup) canvasGroup = Self().Get<ui::Group>();
    // `DisplayCount` holds a session number, not a tally. Showings in sessions 1, 2 and 3 store 1,
    // 2 and 3, and the 3 ends them; a first showing in session 5 stores 5 and is also the last.
    // Closing the list again in session 1 or 2 passes this check and shows it once more.
    if (DisplayCount > 2) return;
    // The banner makes room for the animation. It returns through the animation's end event, which
    // leads to `HideNotificationEvent` and then `ShowBanner`.
    VNLAdHelper::ToggleBanner(false);
    if (animator) animator->SetEnabled(curMode == ChapterMode::FREE);
    if (DisplayCount != SessionCount) DisplayCount = SessionCount.Get();
    VNLFirebaseEventsManager::InGameUpsellFirebaseEvent("shown");
}

void DownloadMapButton::Update() {
    // The store covers the city; the notification must not show through it.
    if (!isNotification || !canvasGroup) return;
    const bool storeOpen = scenes::IsLoaded(StoreSceneName) || scenes::IsLoaded(StoreSceneName_Android);
    // Only the opacity changes. The object stays active, so this same update can bring it back
    // when the store closes.
    canvasGroup->alpha = storeOpen ? 0 : 1;
}

void DownloadMapButton::DownloadMap() {
    AssetBundleDownloadManager::DownloadMap(mapToDownload, {*this, &DownloadMapButton::OnDownloaded});
    MuteGameSfx();
    ContentFreeDrive::mapDownloadAsked.Raise();
    // In the garage the level source is replaced by the card's own suffix; elsewhere the value
    // already there is kept.
    if (scenes::IsLoaded(sceneNameGarage)) levelFromSource = _sourceTypeExtention;
    // Names the city the player comes from, taken as the opposite of the one being fetched: with
    // Washington as the target and the default suffix this gives "LA_event_list".
    openworldEventsLevelSource =
        std::string(mapToDownload == MAPS::WASHINGTON ? "LA" : "WASHINGTON") + _sourceTypeExtention;
    VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "start",
                                                "shown");
    if (isNotification) VNLFirebaseEventsManager::InGameUpsellFirebaseEvent("tap");
}

void DownloadMapButton::OnDownloaded() {
    if (!AssetBundleDownloadManager::IsCarDownloaded(WashingtonCar))
        AssetBundleDownloadManager::DownloadCar(WashingtonCar);
    UnlockNewMapCarForInvitation();
    // Needed for a player who already owns the car, for whom the unlock above changes nothing.
    if (WashintonFtue) SelectWashingtonCar();
    DriveIn(mapToDownload);
    VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "complete",
                                                "shown");
}

void DownloadMapButton::GotoMap() {
    if (isNotification) VNLFirebaseEventsManager::InGameUpsellFirebaseEvent("tap");
    curMode = ChapterMode::FREE;
    // The destination is the opposite of the stored city and does not depend on `mapToDownload`.
    // Any stored city other than Washington leads to Washington.
    if (lastPlayedCity == MAPS::WASHINGTON) {
        lastPlayedCity = MAPS::LA;
        TakeLACar();
    } else {
        lastPlayedCity = MAPS::WASHINGTON;
        UnlockNewMapCarForInvitation();
        if (WashintonFtue) SelectWashingtonCar();
    }
    CityDrive::Start(true, false);
}

void DownloadMapButton::HideNotificationEvent() {
    VNLFirebaseEventsManager::InGameUpsellFirebaseEvent("close_timer_over");
    // The pulses last 3 seconds and this wait adds 2, so the banner is back about 5 seconds after
    // the animation began.
    Enablebanner(2);
}

void DownloadMapButton::Enablebanner(float seconds) {
    After(seconds, &DownloadMapButton::ShowBanner);
}

void DownloadMapButton::ShowBanner() {
    VNLAdHelper::ToggleBanner(true);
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
    // Makes one city's card and returns it, so that the caller can keep the card as the button and
    // look up the picture inside it for the rim.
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
    // Built alongside the Washington card; `OnEnable` decides which of the two is visible.
    toggle.downloadMapButton = Primary(panel, "download_map", Tr("EventListPanel.VisitWashington.Text"),
                                       {toggle, &MapTogglePanel::DownloadMap}, "download");
    return toggle;
}

namespace {

/// How long the notification calls for attention once it is woken.
constexpr float kCallSeconds = 3;

/// The notification's call for attention: three pulses, after which the banner may come back.
void AddCall(DownloadMapButton& button, Object& card) {
    Animator& animator = card.Add<Animator>();
    // The animation's event may fire after the component is gone. The `Ref` lets the callback test
    // for that, where a plain reference would dangle.
    const Ref<DownloadMapButton> owner = &button;
    animator.AddState("Call", kCallSeconds)
        .Scale(card, {{0, Vec3(1)},
                      {0.5f, Vec3(1.06f)},
                      {1, Vec3(1)},
                      {1.5f, Vec3(1.06f)},
                      {2, Vec3(1)},
                      {2.5f, Vec3(1.06f)},
                      {kCallSeconds, Vec3(1)}})
        .Event(kCallSeconds,
               [owner] {
                   if (owner) owner->HideNotificationEvent();
               })
        .Then("Still");
    animator.AddState("Still");
    // Off from the start, so the pulses wait for `OnEventListClosed` to enable the animator.
    animator.SetEnabled(false);
    button.animator = &animator;
    // The group sits on the component's own object, above the card, so one alpha value hides the
    // whole notification.
    button.canvasGroup = &button.Self().Add<ui::Group>();
}

/// The card of the invitation, with the component that runs it given its pictures before it starts.
DownloadMapButton& BuildInvitation(ui::Node parent, const char* name, bool isNotification) {
    using namespace theme;
    Object& root = parent->AddChild(name);
    root.Add<ui::Frame>();
    // Filled in by the lambda and dereferenced after it, which relies on `Build` running the
    // lambda before it returns.
    DownloadMapButton* made = nullptr;
    Build([&] {
        const Node card = Card(root, "card").Row(kGap, {kGap, kGap});
        DownloadMapButton& button = root.Add<DownloadMapButton>();
        button.isNotification = isNotification;
        button.laSprite = kCityPictures[static_cast<int>(MAPS::LA)];
        button.washingtonSprite = kCityPictures[static_cast<int>(MAPS::WASHINGTON)];
        button.laCar = CarImagePath(LaCar);
        button.dcCar = CarImagePath(WashingtonCar);
        // Washington's picture is only the starting value; `OnCreate` swaps in LA's when the
        // player can drive there.
        button.mapImage = ui::Picture(card, "map", button.washingtonSprite).Size(160, 93);
        const Node words = ui::Column(card, kTight);
        button.titleText = Label(words, "");
        button.infoText = Caption(words, "").MaxWidth(320);
        button.carImage = ui::Picture(card, "car", button.dcCar).Size(120, 68);
        // Both buttons are made here, and `OnCreate` leaves one of them active, according to
        // whether Washington is cached.
        button.downloadMapButton = Primary(words, "download_map", Tr("Download.Map.Button"),
                                           {button, &DownloadMapButton::DownloadMap}, "download");
        button.drive = Primary(words, "drive_map", Tr("Garage.Drive.Button"), {button, &DownloadMapButton::GotoMap});
        if (isNotification) AddCall(button, card);
        made = &button;
    });
    return *made;
}

}  // namespace

DownloadMapButton& BuildDownloadMapButton(ui::Node parent, bool isNotification) {
    return BuildInvitation(parent, isNotification ? "map_notification" : "map_invitation", isNotification);
}

DownloadMapButtonGarage& BuildDownloadMapButtonGarage(ui::Node parent) {
    using namespace theme;
    // Only the download button: the garage's notice around it says what the city brings.
    const Node root = ui::Row(parent).Named("map_invitation_garage");
    // The garage class overrides `OnCreate`, `OnStart` and `Update` with empty bodies, so the
    // pictures, texts and drive button can stay unset. A press uses the inherited `DownloadMap`
    // with its defaults: Washington as the target, and no upsell event because `isNotification` is
    // false.
    DownloadMapButtonGarage& button = root->Add<DownloadMapButtonGarage>();
    button.downloadMapButton =
        Primary(root, "download_map", Tr("Download.Map.Button"), {button, &DownloadMapButton::DownloadMap}, "download");
    return button;
}

}  // namespace MapExtension::UI
