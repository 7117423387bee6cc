/*
 * Sets up the HUD, takes it from the start screen into play and passes on how the level ends.
 * `OnCreate` claims the shared instance, `OnEnable` subscribes to weather and rain, and `OnStart`
 * dresses the buttons and starts play, unless a first level has to wait for its start button.
 * `BeginPlay` is the common step of both ways to start: it lets the clock run, shows the HUD and
 * sets the state to INGAME. In free drive, closing the tutorial card leads on to the event list.
 */
#include "game/level/hud/ui_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/content/dialogs/no_internet_popup.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/enums.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/core/game_constants.h"
#include "game/core/score_manager.h"
#include "game/device/quality/camera_settings.h"
#include "game/level/hud/hud_art.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/notice_parts.h"
#include "game/level/screens/older/level_flags.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"
#include "game/weather/config_manager.h"
#include "game/weather/tray/config_tray.h"
#include "game/weather/world/clean_up_controller.h"
#include "game/weather/world/time_of_day_object_changer.h"

using namespace VNLGameConstants;
using hud::Level;
using VNL::WaToD::TimeOfDayObjectChanger;

namespace {

constexpr std::string_view kCarsWithSirens[] = {"Dodge_Charger_Police",  "Ford_Mustang_1969_PoliceCar",
                                                "GMC_Yukov_PoliceCar",   "Hummer_H3_PoliceCar",
                                                "Lamborghini_PoliceCar", "Fire_Truck"};
constexpr int kHighBeam = 0, kDipped = 1, kLightsOff = 2;
constexpr Vec2 kOlderPausePosition{-73, -69};

Ref<UIManager> instance;

void SetUpCamera(bool keepsRange) {
    Camera* camera = Camera::Main();
    if (!camera) return LogError("NO Main Cam Found");
    if (keepsRange) {
        // With `keepsRange` the camera draws as far as the quality settings allow, and its
        // background is left alone.
        camera->farPlane = CameraSettings::FarClipDistance;
        return;
    }
    // So near a far plane cuts off practically the whole world, which leaves the plain black
    // background set below.
    camera->farPlane = 0.01f;
    camera->background = Camera::Background::Solid;
    camera->backgroundColor = kBlack;
}

/// The button shows the beam that the car has after set-up, which need not be the one the night lessons start with.
int HeadlightButtonState(const VehicleControl& car) {
    constexpr int kButtonForBeam[] = {kLightsOff, kDipped, kHighBeam};  // By the car's off, dipped and high beam.
    const int beam = car.isUpperHeadlight;
    // The two scales run in opposite directions: beam 2 gives button state 0, beam 0 gives 2, and
    // beam 1 stays 1. A beam outside the table, such as 3, shows as lights off.
    return 0 <= beam && beam < std::ssize(kButtonForBeam) ? kButtonForBeam[beam] : kLightsOff;
}

void EndLevel(hud::LevelState state) {
    hud::SetState(state);
    GameManager::levelEnd = true;
    // Any state but GAMEWIN counts as not won.
    GameData::levelWon = state == hud::LevelState::GAMEWIN;
}

}  // namespace

Ref<UIManager> UIManager::ui() {
    // The search runs just while no instance is known, which covers a call made before `OnCreate`.
    if (!instance) instance = FindComponent<UIManager>();
    return instance;
}

void UIManager::OnCreate() {
    instance = this;
    if (!nightTutorial) nightTutorial = FindComponent<NightTutorial>();
}

void UIManager::OnEnable() {
    externalLinkclicked = false;
    CleanUpController::toggleRainEvent.Add(*this, &UIManager::ShowRainControls);
    if (hud::IsFreeMode()) {
        // In free drive the sky can change during play, so the lights follow an event; the other
        // modes read the level's night setting once, below.
        TimeOfDayObjectChanger::OnNightTime.Add(*this, &UIManager::UpdateUpperDipperButtonForNight);
        VNL::WaToD::VNL_WaToD_ConfigManager::OnConfigChanged.Add(*this, &UIManager::OnConfigChanged);
    } else {
        LogInfo(Format("isNight? {0}", LevelDataManager::isNight()));
        // A night level starts with high beams once the night tutorial is done; before that, and
        // by day, the lights start off.
        UpdateUpperDipperButtonForNight(LevelDataManager::isNight() && NightTutorial::nightTutorialDone);
    }
}

void UIManager::OnDisable() {
    // The first two were added just in free drive, but they are removed in every mode. A
    // subscription left behind would call a HUD that is no longer enabled.
    TimeOfDayObjectChanger::OnNightTime.Remove(*this);
    VNL::WaToD::VNL_WaToD_ConfigManager::OnConfigChanged.Remove(*this);
    CleanUpController::toggleRainEvent.Remove(*this);
}

void UIManager::OnStart() {
    SetUpButtons();
    SetUpCamera(transferCharacters);
    onScreenUIPanel->SetActive(false);
    UpdateDrive();
    // Kept before play starts, because `ReviveUsingCoins` adds this amount to the level's limit
    // later.
    if (Level()) originalMaxTimeInSec = Level()->maxTimeInSeconds;
    coinsText->text = currentCoinString = Format("{0:N0}", ScoreManager::GetCoinBalance());
    LoadFaces();
    // Needs `LoadFaces` first, which is called for the faces used here.
    instructorFace->sprite = characterImageCenterSeatBeltPanel->sprite = happyFace;
    // Has to come before `StartFirstLevel`, which sets the `firstDriveDone` mark that this method
    // checks.
    SetUpFirstLevelButtons();

    myLoadedLevel = scenes::Active();
    // Later night levels count the light lesson as done, because this call sets
    // `nightTutorialDone`; night level 1 keeps its lesson.
    if (hud::IsMode(ChapterMode::NIGHT) && GameManager::CurrentNumber() != 1) ToggleUpperDipper();
    if (Level() && Level()->map) {
        map = Level()->map;
        map->SetActive(false);
    }
    ++GameConstants::gamesPlayed;
    UpdateDrive();
    StartFirstLevel();

    brakes->SetActive(true);
    if (doNotShowStartScreen) onScreenUIPanel->SetActive(true);
    IsEscapePause = false;
    if (hud::IsFreeMode()) ShowHealth(true);
    HideNotificationPanel();
    // A car in the police and fire engine list gets its siren running from the start.
    if (hud::CarModel() && std::ranges::count(kCarsWithSirens, CurrentCar.Get())) hud::RestartSiren();
    if (LevelDataManager::isNight() || hud::IsMode(ChapterMode::SEASONS)) highLowHeadlightButton->SetActive(true);
    // Hides whatever the start of play has shown by now; `ShowOnScreenUI` brings the panel back
    // once the state is INGAME.
    onScreenUIPanel->SetActive(false);
    UpdateDamage();
    // An early lesson draws the eye to the belt by blinking; otherwise the button just gets its
    // plain colour.
    if (GameManager::PlayingLessonUpTo(1)) {
        Start(&UIManager::BlinkSeatBelt);
    } else {
        seatBeltButton->Require<ui::Image>().color = kWhite;
    }
    // Comes after the light changes above, so the button is drawn from the beam the car ended up
    // with.
    if (hud::Car()) UpdateHeadlightButton(HeadlightButtonState(*hud::Car()));
    coinsPanel->SetActive(false);
}

void UIManager::SetUpButtons() {
    wiperCount = 0;
    wiperBtnImage->sprite = hud_art::wiperBtnSprites[wiperCount];
    notificationPanelHideNotification = notificationPanel->Get<HideNotification>();
    rewardPenaltyObjHideNotification = rewardPenaltyObj->Get<HideNotification>();

    eventsButton->SetActive(hud::IsFreeMode() && eventlistPanel());
    GarageButton->SetActive(hud::IsFreeMode());
    respawnButton->SetActive(hud::IsFreeMode());
    engineStartButton->SetActive(!hud::IsFreeMode());
    // The rain event tells of changes, so rain that is already falling has to be asked for here.
    ShowRainControls(CleanUpController::IsRaining());
}

void UIManager::SetUpFirstLevelButtons() {
    // Applies to a first level not yet driven; otherwise the start buttons stay as the scene has
    // them.
    if (!Level() || !Level()->isFirstLevel || hud_prefs::firstDriveDone == 1) return;
    SetShown(startbutton2, false);
    SetShown(startbutton3, hud_prefs::firstMissionResult <= 0);
}

void UIManager::StartFirstLevel() {
    const bool isFirstLevel = Level() && Level()->isFirstLevel;
    // Other levels start at once. A first level does so from a stored result of 2 upwards; with 0
    // or 1 it waits for its start button.
    if (!isFirstLevel || hud_prefs::firstLevelResult > 1) StartGame2();
    hud_prefs::firstDriveDone = 1;
}

void UIManager::Update() {
    // The instructor speaks to a driver at the wheel: not over the pause, the revive offer, the settings or the
    // first-run card, whose foot the briefing would cover; a briefing held back shows once the card is closed.
    noticeStrip->SetActive(onScreenUIPanel->IsActiveSelf() && !scenes::IsLoaded(sceneNamePause) &&
                           !tutorialPanel->IsActiveSelf());
    currentCoinString = Format("{0:N0}", ScoreManager::GetCoinBalance());
    // The text is assigned just when the number has changed, although the balance is read every
    // frame.
    if (coinsText->text != currentCoinString) coinsText->text = currentCoinString;
}

void UIManager::BeginPlay() {
    // `ShowFirstTimeTutorial` stops the clock, and play would stay frozen without this.
    clocks::SetTimeScale(1);
    SetShown(startbutton2, false);
    hud_prefs::firstPlayStarted = 1;
    SetShown(firstTimeTutorial, false);
    onScreenUIPanel->SetActive(true);
    // The cast drops the fraction: play begun 7.9 seconds after the scene loaded is stored as 7.
    if (Level()) Level()->timeToStartGame = static_cast<int>(clocks::TimeSinceSceneLoad());
    hud::SetState(hud::LevelState::INGAME);
}

void UIManager::StartGame2() {
    BeginPlay();
    // A level without a briefing still starts; it just shows no notice.
    if (!Level() || Level()->startupText.empty()) return;
    ShowNotificationFull(Tr(Level()->startupText));
    HideNotificationPanel();
}

void UIManager::StartGame() {
    // A level may bring its own instructor. The normal picture decides: while it is empty, the
    // happy and angry ones are ignored too.
    if (Level() && !Level()->normalInstructorImage.empty()) {
        instructorFace->sprite = Level()->normalInstructorImage;
        happyFace = Level()->happyInstructorImage;
        angryFace = Level()->angryInstructorImage;
    }
    // The flag is raised in the same step that reads it, so a level swaps its HUD at most once.
    if (Level() && !std::exchange(Level()->addedNewHud, true)) {
        // Let go before the new scene loads, so that `ui()` finds the new HUD and not the one
        // destroyed below. The method does not return here: play is still begun further down.
        instance = nullptr;
        scenes::Load(hud::IsFreeMode() ? kFreeDriveScene : sceneNameHUD, scenes::Mode::Additive);
        Destroy(Self());
    }
    ReleaseOlderCamera();
    BeginPlay();
    // The older HUD scenes kept their pause button here.
    if (Object* button = FindObject("Pause"); button && button->Get<ui::Frame>()) {
        button->Get<ui::Frame>()->SetPosition(kOlderPausePosition);
    }
    if (Level()) ShowNotificationPanel(Level()->startupText, true);
}

void UIManager::ReleaseOlderCamera() {
    // The older follow camera waits for play to begin before it chases the car.
    if (CarCameras::instance) CarCameras::instance->startUpdatingCamera = true;
}

void UIManager::ShowStartButton() {
    StartGame2();
}

void UIManager::ShowFirstTimeTutorial() {
    clocks::SetTimeScale(0);
    SetShown(startbutton2, false);
    SetShown(firstTimeTutorial, true);
}

void UIManager::skipIntro() {
    SetShown(startbutton2, false);
}

void UIManager::ShowOnScreenUI() {
    LogInfo("HUD: show");
    if (hud::IsState(hud::LevelState::INGAME)) onScreenUIPanel->SetActive(true);
    // The challenge screens may load after the HUD; until then the button has no list to open.
    if (hud::IsFreeMode()) eventsButton->SetActive(eventlistPanel() != nullptr);
    // The introductions hold back while the no-internet popup is open.
    if (hud::IsFreeMode() && !NoInternetPopup::IsActive) ShowFreeDriveIntroductions();
}

void UIManager::HideOnScreenUI() {
    LogInfo("HUD: hide");
    onScreenUIPanel->SetActive(false);
}

void UIManager::ShowFreeDriveIntroductions() {
    if (!hud_prefs::closedEventList.Exists()) {
        AnalyticsEvent("display_ftue_event_icon").Mode().Add("action", "shown").City().Source().Send();
    }
    // The session is marked as seen before the returns below, so a second showing in the same
    // session takes the other branch and can introduce the minimap.
    if (OpenWorldLastSessionCounter != SessionCounter.Get()) {
        OpenWorldLastSessionCounter = SessionCounter;
        // With the card still open nothing is done: closing it opens the event list through
        // `OnTutorialPanelClosed`.
        if (tutorialPanel->IsActiveSelf()) return;
        LogError(Format("tutorial EnableEventListPanel on first session istutorail shown{0}",
                        hud_prefs::tutorialPanelShown.Get()));
        if (!hud_prefs::tutorialPanelShown) return;
        EnableEventListPanel();
        OWEventPanelAutoOpened = true;
    } else if (!hud_prefs::minimapIntroduced.Exists()) {
        hud::ShowMinimap();
        waToDConfigTray->PlayFTUEAnimation();
    }
}

bool UIManager::CloseTutorialPanel() {
    // A card that is not showing fires no event, so a repeated tap does not open the event list
    // again.
    if (!tutorialPanel->IsActive()) return false;
    tutorialPanel->SetActive(false);
    LogError("tutorial InGameTutorialPanel");
    // The HUD listens for the length of this one call, so its own handler is added and removed
    // around the event, and other listeners stay subscribed.
    OnTutorialPanelClosedEvent.Add(*this, &UIManager::OnTutorialPanelClosed);
    OnTutorialPanelClosedEvent();
    OnTutorialPanelClosedEvent.Remove(*this, &UIManager::OnTutorialPanelClosed);
    return true;
}

void UIManager::InGameTutorialPanel() {
    // Written on the first tap and left alone afterwards.
    if (!hud_prefs::tappedHowToPlay.Exists()) hud_prefs::tappedHowToPlay = "oneTime";
    CloseTutorialPanel();
    // Reported whether or not a card was open to close.
    VNLFirebaseEventsManager::FTUETutorialEvent("tap");
}

void UIManager::OnTutorialPanelClosed() {
    LogInfo(Format("tutorial OnTutorialPanelClosed OWEventPanelAutoOpened:{0}", OWEventPanelAutoOpened));
    // Other modes have no event list to open and go straight on to the minimap.
    if (hud::IsFreeMode()) {
        EnableEventListPanel();
        OWEventPanelAutoOpened = true;
        levelFromSource = "auto_eventlist_popup";
    }
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->OverrideCanvasSortingOrder(2);
}

void UIManager::InGameChallengesTutorialPanel() {
    AnalyticsEvent("challenges_tutorial_screen").Add("show", "show").Send();
}

void UIManager::InGameonBoardingTutorialPanel() {
    AnalyticsEvent("onboard_tutorial_screen").Add("show", "show").Send();
}

void UIManager::WinLevel() {
    EndLevel(hud::LevelState::GAMEWIN);
}

void UIManager::LoseLevel() {
    // While an event is active, losing fails the event alone: the level is not marked as ended and
    // its state stays as it is.
    if (!EventHandler::IsEventActive()) return EndLevel(hud::LevelState::GAMELOSE);
    SprintVariables::SprintDriveStarted = false;
    EventHandler::Registered()->Failed();
}

void UIManager::OnConfigChanged(VNL::WaToD::ConfigPresets preset) {
    // Logs the change and nothing more; the lights follow the sky through `OnNightTime`.
    LogInfo(Format("OnConfigChanged {0}", EnumName(preset)));
}

void UIManager::UpdateStars(int num) {
    // Limited to the stars on screen: 5 asked for with 3 present lights 3, and zero or less lights
    // none. Stars already lit are not put out by a smaller number.
    for (int i = 0; i < std::min<int>(num, stars.size()); ++i) stars[i]->sprite = hud_art::starSprite;
}
