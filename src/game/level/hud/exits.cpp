#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/cars/garage/garage_state.h"
#include "game/cars/legacy/car_and_level_unlock_manager.h"
#include "game/chapters/garage_entry.h"
#include "game/content/dialogs/no_internet_popup.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/scene_names.h"
#include "game/core/game_constants.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/level/customisation_link.h"
#include "game/level/events_link.h"
#include "game/level/free_drive_link.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/revive_popup.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/property_link.h"
#include "game/loading/loading_multiple_scenes.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/test_drive_offer.h"
#include "game/vehicle/respawn/automatic_respawn.h"
#include "game/vehicle/vehicle_control.h"

using namespace VNLGameConstants;
using hud::Level;

namespace {

constexpr float kBackToOpenWorldAdDelay = 1.5f;  ///< Seconds.
constexpr float kOlderLoaderWait = 0.01f;        ///< Seconds.

/// The scenery that the older car-select screen shows for each of its modes.
constexpr struct {
    GameConstants::Modes mode;
    const char* name;
    int number;
} kOlderThemes[] = {
    {GameConstants::Modes::Licence_test, "parking", 0}, {GameConstants::Modes::Parking_garage, "basement", 1},
    {GameConstants::Modes::Car_test, "cartest", 10},    {GameConstants::Modes::City_test, "citytest", 3},
    {GameConstants::Modes::Snow, "citysnow", 5},        {GameConstants::Modes::Rain, "cityrain", 4},
    {GameConstants::Modes::Road_Signs, "roadsigns", 6}, {GameConstants::Modes::New_City1, "newcity1", 7},
    {GameConstants::Modes::New_City2, "newcity2", 8},   {GameConstants::Modes::New_City3, "newcity3", 9},
};

bool IsInvesting() {
    return LevelProperty::investing();
}

bool IsSharingInvestment() {
    return LevelProperty::sharing();
}

/// The investment and its share window handle the app's leaving themselves.
bool IsPropertyWindowOpen() {
    return hud::IsFreeMode() && (IsInvesting() || IsSharingInvestment());
}

/// The level the garage button leaves is reported as abandoned.
void ReportLevelLeftForGarage() {
    const std::string reason = "abondon_ingame_car_icon";
    AnalyticsEvent("end_level")
        .DetailedMode()
        .ChapterInfo()
        .ClosingBalances()
        .Add("end_reason", reason)
        .Controls()
        .LevelType()
        .City()
        .LevelTime()
        .Send();
    VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent(reason);
}

void SwitchLevelSound(bool wanted) {
    if (!Level()) return;
    const bool on = wanted && !GameManager::levelEnd && !isCopBustingStarted && !scenes::IsLoaded(sceneNamePause);
    if (AudioSource* source = Level()->Self().Get<AudioSource>()) source->SetEnabled(on);
    hud::SwitchEffectSounds(on);
}

}  // namespace

void UIManager::OnPause(bool pauseStatus) {
    LogInfo(Format("OnApplicationPause {0} video {1} levelEnd {2} timeScale {3}", pauseStatus,
                   VNLAdHelper::isInterstitialOrVideoAdOpen, GameManager::levelEnd, clocks::TimeScale()));
    if (IsPropertyWindowOpen()) return;
    SwitchLevelSound(!pauseStatus && !scenes::IsLoaded(sceneNameSettings));
    PauseForAbsence(pauseStatus);
}

void UIManager::OnFocus(bool hasFocus) {
    externalLinkclicked = !hasFocus;
    LogInfo(Format("OnApplicationFocus {0} video {1} levelEnd {2} timeScale {3}", hasFocus,
                   VNLAdHelper::isInterstitialOrVideoAdOpen, GameManager::levelEnd, clocks::TimeScale()));
    if (IsPropertyWindowOpen()) return;
    PauseForAbsence(!hasFocus);
    SwitchLevelSound(hasFocus);
}

bool UIManager::IsCovered() const {
    const bool mapIsFullScreen = MinimapUIHandler::instance && MinimapUIHandler::instance->IsFullScreen();
    const bool reviveIsShown =
        ShowRevivePopup::Instance && ShowRevivePopup::Instance->PopUp && ShowRevivePopup::Instance->PopUp->IsShown();
    const std::pair<bool, std::string> covers[] = {
        {reviveIsShown, "revive screen shows"},
        {OpenWorldEventsUIEnabled(), "OpenWorldEventsUIEnabled"},
        {OpenWorldPassengerMissionUIEnabled(), "OpenWorldPassengerMissionUIEnabled"},
        {mapIsFullScreen, "Map is full screen mode"},
        {PopupManager::DialogsShown() > 0, Format("Dialogs shown: {0}", PopupManager::DialogsShown())},
        {NoInternetPopup::IsActive, "No internet popup is active"},
        {scenes::IsLoaded(StoreSceneName) || scenes::IsLoaded(StoreSceneName_Android), "Store Is Active.."},
    };
    for (const auto& [covered, why] : covers) {
        if (!covered) continue;
        LogInfo(why);
        return true;
    }
    return false;
}

void UIManager::PauseForAbsence(bool goingAway) {
    if (scenes::IsLoaded(LoadingMultipleScenes::SceneLoaderName)) {
        LogInfo("Resuming the loading screen");
        return clocks::SetTimeScale(1);
    }
    if (IsCovered()) return;
    if (TestDriveOffer::IsActive() || !goingAway || !hud::IsState(hud::LevelState::INGAME) || clocks::TimeScale() != 1)
        return;
    FreezeAndOpenPause();
    scenes::Unload(sceneNameSettings);
}

void UIManager::FreezeAndOpenPause() {
    // A load takes a frame, in which a second request must not bring a second pause screen.
    const bool isOnItsWay = pauseAskedInFrame == clocks::FrameCount();
    pauseAskedInFrame = clocks::FrameCount();
    IsEscapePause = true;
    clocks::SetTimeScale(0);
    onScreenUIPanel->SetActive(false);
    hud::HideMinimap();
    if (!isOnItsWay && !scenes::IsLoaded(sceneNamePause)) scenes::Load(sceneNamePause, scenes::Mode::Additive);
}

void UIManager::_Pause() {
    // The download dialog is one of the popup manager's dialogs; the pause screen goes over none of them.
    if (PopupManager::DialogsShown() > 0) return;
    if (map) map->SetActive(false);
    if (hud::Car()) hud::Car()->CarAccelForward(0);
    FreezeAndOpenPause();
}

bool UIManager::CanShowPauseSceen() {
    return !scenes::IsLoaded(sceneNamePause) && !LevelEvents::resultsShowing() && !LevelFreeDrive::rideRewardShowing();
}

// Besides the windows of the HUD's own list, the key first answers for the windows that lie over the driving view
// (an alert, the test-drive list, the full-screen map, a ride's reward screen): pausing under them would put the pause
// screen over a window the player is still in.
bool UIManager::HandleBackButton() {
    if (PopupManager::IsAlertShown()) return true;
    const auto map = MinimapUIHandler::instance;
    if (TestDriveOffer::IsActive()) {
        if (TestDriveOffer::close) TestDriveOffer::close();
    } else if (eventlistPanel() && eventlistPanel()->IsActive()) {
        CloseEventListPanelFirebaseEventsOn();
    } else if (map && map->IsFullScreen()) {
        map->CloseFullScreen("back");
    } else if (IsInvesting()) {
        LevelProperty::investmentClosed();
    } else if (IsSharingInvestment()) {
        LevelProperty::shareClosed();
    } else if (OpenWorldEventsUIEnabled()) {
        // A challenge screen is no place for the driving pause: the key does nothing.
    } else if (hud::IsState(hud::LevelState::COPBUSTING)) {
        // The livery's offer closes; the police stop itself is not left by the back key.
        PoliceDecalOffer* offer = FindComponent<PoliceDecalOffer>();
        if (!offer) return false;
        offer->Close();
    } else if (!LevelFreeDrive::rideRewardShowing()) {
        // Nor is the ride's reward screen.
        if (IsEscapePause) return false;
        _Pause();
    }
    return true;
}

void UIManager::PauseBackToOpenWorld(const std::string& placement) {
    After(kBackToOpenWorldAdDelay, [placement] { VNLAdHelper::OfferInterstitial(placement, "back_to_ow"); });
}

void UIManager::HaltForRespawn() {
    HideOnScreenUI();
    if (hud::Car()) hud::Car()->StopVehicle();
    Accelerator(0);
    Brake(0);
}

// The HUD's respawn button goes through the safe points (`ForceRespawnCar`); no control calls this way, through the
// automatic respawn.
void UIManager::RespawnCarButtonPressed() {
    HaltForRespawn();
    if (const auto& volume = AutomaticRespawn::instance) {
        volume->isAutomaticRespawn = volume->isAutomaticRespawnForFirebaseTypeRespawnBool = true;
    }
    AutomaticRespawn::CarIsNotStable();
    VNLFirebaseEventsManager::RespawnFirebaseEvent(0);
}

void UIManager::ForceRespawnCar() {
    HaltForRespawn();
    onForceRespawn();
    VNLFirebaseEventsManager::RespawnFirebaseEvent(0);
}

void UIManager::OpenGarage() {
    garage_entry::Open({.source = "ingame",
                        .comingFrom = "ingame",
                        .screenFlag = &GarageFrominGame,
                        .sendAtOnce = true,
                        .beforeLoad = ReportLevelLeftForGarage});
}

// The two older routes to the car-select screen, through `GameConstants` and the build's first scene, are bound to no
// control: the HUD leaves for the garage by `OpenGarage`.
void UIManager::ToGarage() {
    if (const Ref<GameConstants>& older = GameConstants::constants) {
        older->currentScene = GameConstants::Scenes::CAR_SELECT;
        for (const auto& [mode, name, number] : kOlderThemes) {
            if (mode != older->currentMode) continue;
            GameConstants::fromScreen = name;
            GameConstants::themeNumber = number;
        }
    }
    if (hud::IsFreeMode()) GameConstants::fromScreen = "free";
    if (GameConstants::ShowNewxCarBlip) {
        GameConstants::comingFromCarUnlockPopUp = true;
        const auto& unlocks = CarAndLevelUnlockManager::instance;
        if (unlocks && !unlocks->carStats.empty()) GameConstants::carCounterOverride = unlocks->GetLatestUnlockedCar();
    }
    scenes::Load(LoadingMultipleScenes::SceneLoaderName, scenes::Mode::Additive);
    Start(LoadFirstSceneAfterLoader());
}

Routine UIManager::LoadFirstSceneAfterLoader() {
    scenes::Load(LoadingMultipleScenes::SceneLoaderName, scenes::Mode::Additive);
    co_await Seconds(kOlderLoaderWait);
    scenes::LoadAsync(scenes::BuildList().front());
    LogInfo("ToGarage: loading the first scene");
}

void UIManager::GotoModeSelect() {
    GameConstants::restartCount = 0;
    scenes::Load(scenes::BuildList().front());
    scenes::Load(sceneNameGarage, scenes::Mode::Additive);
}

void UIManager::ShowMap() {
    if (map) map->SetActive(!map->IsActiveSelf());
}

void UIManager::OpenSettings() {
    scenes::Load(sceneNameSettings, scenes::Mode::Additive);
}
