/*
 * Polls the back key once a frame and lets one handler take each press. Update drops presses that
 * arrive under an alert or an ad and passes the rest to RouteBackKey, which asks the popup
 * manager, the deals, the mission popups, the settings and the store overlay in turn, then falls
 * through to the active scene. The hub, the level select and the level end first try to close a
 * popup of their own and change scene only when there was none. The routing rests on shared
 * globals such as SettingsOpen, isStoreLoaded and gameState, so a branch that closes something
 * must also clear its flag.
 */
#include "game/core/back_button.h"

#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dialog.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/legacy/new_car_unlocked.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/level_select/level_select.h"
#include "game/core/constants/ad_state.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/screen_state.h"
#include "game/core/lib/lasting.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/device/settings/settings.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/missions/mission_system_ui_manager.h"
#include "game/rewards/crate_system_ui_handler.h"
#include "game/store/deals.h"
#include "game/store/store.h"

using namespace VNLGameConstants;

namespace {

// The state is written before the load, so whatever runs during the load already reads the new
// one.
void GoTo(GameStates state, std::string_view scene) {
    gameState = state;
    scenes::Load(scene);
}

void LeaveSettings() {
    // During language selection the press ends here without effect: SettingsOpen stays true, and
    // RouteBackKey does not go on to the store or the scene behind.
    if (!Settings::settings || Settings::settings->isLanguageSelection) return;
    SettingsOpen = false;
    Settings::settings->GoBack();
}

void RestoreBannerBehindStore() {
    const bool isMenu = scenes::Active() == sceneNameChapterSelect || scenes::Active() == sceneNameGarage;
    // There are three outcomes: off over the menus and the day, dusk and night levels, on
    // elsewhere, and no call at all while an ad pause flag is set, which leaves the banner as it
    // is.
    if (isMenu || LevelDataManager::isDay() || LevelDataManager::isDusk() || LevelDataManager::isNight()) {
        VNLAdHelper::ToggleBanner(false);
    } else if (!isAdPauseEndScreen && !isAdPauseInterimScreen && !isAdPauseFreeDrive) {
        VNLAdHelper::ToggleBanner(true);
    }
}

bool CrateTakesPress(const Ref<CrateSystemUIHandler>& crate) {
    return crate && crate->DeviceBackButtonPressed();
}

void LeaveStore() {
    RestoreBannerBehindStore();
    // If the crate takes the press, the store flags stay set, so the next press comes back to this
    // function.
    if (Store::instance && CrateTakesPress(Store::instance->crateSystemUIHandler)) return;
    isStoreLoaded = isStoreOpen = false;
    // The store scene goes by one of two names, and the second is assumed when the first is not
    // loaded.
    scenes::Unload(scenes::IsLoaded(StoreSceneName) ? StoreSceneName : StoreSceneName_Android);
}

void LeaveHub() {
    if (ChapterSelect::_inst && ChapterSelect::_inst->CloseOpenPopups()) return;
    GoTo(GameStates::INTRO, sceneNameIntro);
}

void LeaveLevelSelect() {
    LevelSelect* screen = FindComponent<LevelSelect>();
    if (screen && screen->CloseOpenPopups()) return;
    const std::string scene = scenes::Active();
    // Has tests that the key exists, not its value. Until it does, the press is swallowed on this
    // one scene, and the player cannot go back to the hub.
    if (scene == sceneNameLevelSelectScolvar && !prefs::Has(KEY_FTUE_INTRO_OVER_LEVEL_1)) return;
    if (screen && (scene == sceneNameLevelSelectFog || scene == sceneNameLevelSelectSnow))
        return screen->BackFromSeasons();
    GoTo(GameStates::CHAPTER_SELECT, sceneNameChapterSelect);
}

void LeaveLevelEnd() {
    if (GameOver::_inst && GameOver::_inst->CloseOpenPopup()) return;
    if (NewCarUnlocked::instance) {
        // With a car unlock on show the press only clears this flag; the scene stays, and leaving
        // it takes another route or press.
        NewCarUnlocked::instance->CarUnlockPopUpActive = false;
    } else {
        GoTo(GameStates::LEVEL_SELECT,
             LevelSelect::SceneOf(isMissionMode && curMode != ChapterMode::NIGHT ? ChapterMode::CHALLENGES : curMode));
    }
}

void StepBackInGarage() {
    if (BaseGarage::_inst) BaseGarage::_inst->BackButtonPressed();
}

void LeaveScene(const std::string& scene) {
    if (scene == sceneNameChapterSelect) return LeaveHub();
    // A prefix test, so scenes whose names extend this one land here too; LeaveLevelSelect then
    // tells them apart by full name.
    if (scene.starts_with(sceneNameLevelSelectScolvar)) return LeaveLevelSelect();
    if (scene == sceneNameGameOver) return LeaveLevelEnd();
    if (scene == sceneNameGarage) return StepBackInGarage();
    if (scene == sceneNameInterimScreen && InterimScreen::instance)
        CrateTakesPress(InterimScreen::instance->crateSystemUIHandler);
}

/// Whatever is foremost takes the press.
void RouteBackKey() {
    if (PopupManager::Instance && PopupManager::Instance->HasActivePopup()) return PopupManager::Instance->Close();
    if (Deals* deals = FindComponent<Deals>()) return deals->BackFromDeals();
    const Ref<MissionSystemUIManager>& missions = MissionSystemUIManager::instance;
    if (missions && missions->IsAnyPopupOpen()) return missions->CloseAllPopup();
    // Settings come before the store: with both open, the first press goes to the settings and the
    // store waits for a later one.
    if (SettingsOpen) return LeaveSettings();
    if (isStoreLoaded) return LeaveStore();
    LeaveScene(scenes::Active());
}

}  // namespace

void VNLBackButtonHelper::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void VNLBackButtonHelper::Update() {
    // A second helper stays idle, since otherwise one press would be routed twice.
    if (instance != this || !input::KeyDown(Key::Escape)) return;
    if (!ui::IsAlertShown() && !VNLAdHelper::isInterstitialOrVideoAdOpen) RouteBackKey();
}

void BackButton::OnCreate() {
    // Without a garage at this moment the button gets no handler, and one created later does not
    // add it.
    if (BaseGarage::_inst) Self().Require<ui::Button>().clicked.Add(*this, StepBackInGarage);
}
