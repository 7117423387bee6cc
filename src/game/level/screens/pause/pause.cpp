/*
 * Quiets the level and its car when the pause scene is created, and puts them back when the player
 * resumes. Update reads the back key and closes a confirmation or the store before it thinks of
 * resuming. Resuming has two steps, bringing the level back and unloading the scene, so that
 * RestartEvent can do the first and leave the second for later. The car, HUD and minimap are
 * reached through statics that may be unset, so they are checked before use.
 */
#include "game/level/screens/pause/pause.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "game/ads/ad_muting.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/switches.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/level/free_drive_link.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/property_link.h"
#include "game/level/screens/pause/pause_reports.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"
#include "game/openworld/ride_registry.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;

namespace {

// Null without a game manager, so a model also proves that the manager is there; ResumeCarSounds
// relies on this when it reads myCar.
Cars* CarModel() {
    return GameManager::gameManager ? GameManager::gameManager->curCar.Get() : nullptr;
}

void PauseCarModel() {
    Cars* model = CarModel();
    if (!model) return;
    if (model->PoliceSiren) model->PoliceSiren->Stop();
    model->GamePaused();
}

void HandBackControls() {
    const Ref<UIManager> hud = UIManager::ui();
    if (!hud) return;
    // Both pedals go to 0 before the controls return, so a pedal held at the moment of pausing
    // does not go on driving the car.
    hud->Accelerator(0);
    hud->Brake(0);
    hud->ShowOnScreenUI();
}

void StartCar() {
    if (!GameManager::gameManager) return;
    if (const auto& car = GameManager::gameManager->myCar) car->StartVehicle();
}

void ResumeCarSounds() {
    Cars* model = CarModel();
    if (!model) return;
    ad_muting::PlayPlayerSiren();
    model->GameResumed();
    if (const auto& car = GameManager::gameManager->myCar) car->steerAmount = 0;
}

void BringBackBanner() {
    // In free drive IsInGameBannerOn does not count, so there the banner needs the free-drive
    // switch or the night one.
    const bool whileDriving = (IsInGameBannerOn == OnStatus && !IsFreeDrive()) || IsInGameBannerShowInFreeDrive();
    const bool atNight = IsInGameBannerNight == OnStatus && LevelDataManager::isNight();
    if ((!whileDriving && !atNight) || VNLAdHelper::IsAdFreePause()) return;
    const Ref<UIManager> hud = UIManager::ui();
    // An active tutorial panel gives false; a missing HUD or panel counts as no tutorial and gives
    // true.
    VNLAdHelper::ToggleBanner(!hud || !hud->tutorialPanel || !hud->tutorialPanel->IsActive());
}

}  // namespace

void Pause::OnCreate() {
    pause = this;
    HideDeveloperControls();
    ad_muting::SetEffectsOn(false);
    inPause = true;
    pausePanel->SetActive(true);
    LoadCarSensitivity();
    // Set silently, since this shows the stored value and is not a change made by the player.
    sensitivitySlider->SetValueSilently(static_cast<float>(tiltSensitivity));
    PauseCarModel();
    ShowSettings();
    ShowExits();
    if (LevelProperty::investing()) backdrop->color.a = 1;
}

// Hiding comes first, so a button on that list could still be switched on below. Restart and
// garage are switched on here but not off: an event turns on both, a ride the garage alone.
void Pause::ShowExits() {
    const bool inEvent = isPlayingFreeDrive && EventHandler::IsEventActive();
    const bool inRide = isPlayingFreeDrive && MissionManager::IsMissionActive();
    if (isPlayingFreeDrive) {
        for (const Ref<Object>& object : ObjectsToTurnOffForFreeDriveEntryPass) object->SetActive(false);
    }
    backOpenWorldButton->SetActive(inEvent || inRide);
    if (inEvent) restartButton->SetActive(true);
    if (inEvent || inRide) GarageButton->SetActive(true);

    const bool leadsToCity = curMode == ChapterMode::SCOLVAR || curMode == ChapterMode::CHALLENGES;
    // Free drive joins `cityAvailable` once it has a city to drive in.
    openWorldButton->SetActive(leadsToCity && LevelFreeDrive::cityAvailable());
}

void Pause::Update() {
    if (!input::KeyDown(Key::Escape) || isShowingAdBreak) return;
    // An alert or an ad in front takes the key first, as on a phone.
    if (PopupManager::IsAlertShown() || VNLAdHelper::isInterstitialOrVideoAdOpen) return;

    // The garage's question is not one of those taken back: the key resumes past it.
    if (reallyWantToQuitPanel->IsActiveSelf() || reallyWantToRestartPanel->IsActiveSelf()) {
        CloseConfirmations();
    } else if (scenes::IsLoaded(StoreSceneName_Android)) {
        scenes::Unload(StoreSceneName_Android);
    } else if (UIManager::IsEscapePause) {
        Resume();
    }
}

void Pause::Resume() {
    ResumeInBackground();
    scenes::Unload(sceneNamePause);
}

void Pause::ResumeOnNoStoreActive() {
    if (!scenes::IsLoaded(StoreSceneName) && !scenes::IsLoaded(StoreSceneName_Android)) Resume();
}

// Leaves the scene loaded: Resume unloads it right after, RestartEvent once the event reports
// RETRY.
void Pause::ResumeInBackground() {
    // Cleared first, so another press of the back key before the scene is gone does not resume a
    // second time.
    UIManager::IsEscapePause = false;
    pause_reports::Tap("resume");
    ad_muting::SetEffectsOn(true);
    HandBackControls();
    StartCar();
    clocks::SetTimeScale(1);
    inPause = false;
    ResumeCarSounds();
    BringBackBanner();
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->ShowMap(0);
    if (GameManager::gameManager) GameManager::gameManager->ToggleInGameCamera(true);
}
