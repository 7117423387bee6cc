// The road of a level from the creation of its controller to the first frame of driving.

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/stored.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/game_constants.h"
#include "game/core/lib/logger.h"
#include "game/core/mission_event_tracker.h"
#include "game/device/audio_manager.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/level_state.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/navigation/compass.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/my_car_control.h"
#include "game/weather/config_manager.h"
#include "game/weather/register.h"

using namespace VNLGameConstants;
using VNL::WaToD::ConfigPresets;
using VNL::WaToD::VNL_WaToD_ConfigManager;

namespace {

// The object is a constant handle to a key; the count itself is in storage and reads as 0 until
// first written.
constexpr Stored<int> playcount{"playcount", 0};
constexpr float kAudioDelay = 2;  // Seconds after the start.

// A null operation ends the wait at once, so callers may pass one when there is nothing to load.
// The pointer is taken by value, which keeps the operation alive while the routine is suspended
// between frames.
Routine AwaitScene(std::shared_ptr<SceneOperation> operation) {
    while (operation && !operation->isDone) co_await NextFrame();
}

ConfigPresets PresetFor(LevelDataDayNightEnum period) {
    switch (period) {
        case LevelDataDayNightEnum::RandomDayDusk:
            // A draw of 0.85 gives dusk and one of 0.5 gives day, so day is the usual outcome.
            return Rng().Value() >= 0.8f ? ConfigPresets::DUSK : ConfigPresets::DAY;
        case LevelDataDayNightEnum::Night: return ConfigPresets::NIGHT;
        case LevelDataDayNightEnum::Dusk: return ConfigPresets::DUSK;
        case LevelDataDayNightEnum::Random: {
            // Drawn once and compared twice, so that the three ranges share one number: 0.2 is
            // day, 0.5 dusk and 0.9 night. A second draw would upset the even split.
            const float value = Rng().Value();
            return value <= 0.33f ? ConfigPresets::DAY : value <= 0.66f ? ConfigPresets::DUSK : ConfigPresets::NIGHT;
        }
        default: return ConfigPresets::DAY;
    }
}

}  // namespace

// Car choice.

void GameManager::ChooseCar() {
    const CarRecord chosen = CarDynamicData::Find(CurrentCar.Get());
    // Any one of the four grounds is enough: owned by its record, lent for a live event or a test
    // drive, or unlocked by name.
    const bool drivable = chosen && (chosen->_IsCarUnlocked || chosen->IsUnlockedForLiveEvent() ||
                                     chosen->IsUnlockedForTestDrive() || IsCarUnlocked(chosen->_CarName));
    if (!drivable) {
        const std::string fallback = LastDrivenUnlockedCar.Get();
        // The last driven car is taken only if the current name is a known car that may not be
        // driven. An unknown name, or no last driven car, leads to the default car.
        CurrentCar = chosen && !fallback.empty() ? fallback : std::string(DefaultCar);
    }
    // Looked up again because the name may just have changed. ResetForPlay fills the car's health
    // from maxDamage, so the choice must be made before it runs.
    if (const CarRecord car = CarDynamicData::Find(CurrentCar.Get())) maxDamage = car->_Health;
}

// Start.

void GameManager::OnStart() {
    // Subscribed before SpawnCurrentCar is called below, so that the first car's event is not
    // missed.
    OnCarSpawned.Add(*this, &GameManager::OnPlayerCarSpawned);
    if (const auto weather = VNL_WaToD_ConfigManager::instance) {
        weather->Initialise({*this, &GameManager::ApplyTimeOfDay});
    }
    ShowBanner();
    // Challenges and night levels are the ones whose start is timed here; the other modes leave
    // levelStartTime as it was.
    if (curMode == ChapterMode::CHALLENGES || curMode == ChapterMode::NIGHT) {
        levelStartTime = clocks::LocalNow();
        LogInfo("Timing - Timer start");
    }
    carsContainer = FindComponent<AllCarsContainer>();
    RecordLevelPlayed();
    if (!multiParkingLevel) SpawnCurrentCar();
    ResetForPlay();
    // The scenes load over the following frames. The rest of this method does not wait for them,
    // so it must not rely on traffic or parked cars being there.
    Start(LoadCompanionScenes());
    if (AudioManager::aud) AudioManager::aud->InGameSFXVolumeTurnOff();

    const CarRecord car = CarDynamicData::Find(CurrentCar.Get());
    // A car without a record is still reported, with MUSCLE as its category.
    MissionSystem::MissionEventTracker::LevelStarted(curMode, thisLevelNumber, CurrentCar.Get(),
                                                     car ? car->_CarCategory : VehicleCategory::MUSCLE);
    RecordFirstStarts();
}

void GameManager::RecordLevelPlayed() const {
    if (isFreeMode) {
        lastPlayedLevel = std::string(LevelDataManager::kFreeDrive);
        // The entry pass starts counting when free drive starts, and only then.
        EntryPassTimerHandler::SetStartTime();
    } else if (curMode != ChapterMode::FREE && curMode != ChapterMode::OTHER) {
        lastPlayedLevel = std::to_string(thisLevelNumber);
    }
    // Copied after the branches above. In the modes FREE and OTHER outside free drive neither
    // branch runs, so the copy repeats the level played before.
    VideoLevelwiseLastLevel = lastPlayedLevel.Get();
    VideoLevelwiseLastMode = std::string(EnumName(curMode));
    playcount += 1;
    GamePlayCounter += 1;
    AnalyticsEvent("gameplay").Add("gplay_count", GamePlayCounter.Get()).Send();
    AnalyticsEvent("screen").Add("start_screen", GetTheCurrentModeStringForFirebaseEvents()).Send();
}

void GameManager::ResetForPlay() {
    // currentDamage starts full and holds the health that is left, as Win's copy into
    // carHealthInLastLevel shows. A challenge starts with 1 whatever the car's own health.
    currentDamage = curMode == ChapterMode::CHALLENGES ? 1 : maxDamage;
    levelEnd = false;
    gotHitwithAi = false;
    // The time scale is shared by the whole game, so it is put back to normal speed here whatever
    // the previous run left behind.
    clocks::SetTimeScale(1);
    if (scenes::IsLoaded("Pause")) scenes::Unload("Pause");
    After(kAudioDelay, &GameManager::StartAudio);

    if (const auto display = UIManager::ui()) steer = display->steering;
    if (!allParkings.empty() && allParkings.front()) {
        // The address points into the first parking target, which stays the owner. The pointer is
        // good only as long as that target exists.
        currentParkingspot = &allParkings.front()->Self();
        // The arrow hangs 5 units above the first target on the y axis.
        if (arrow) arrow->SetPosition(allParkings.front()->Self().Position() + Vec3(0, 5, 0));
    }
    if (Object* found = FindObject("Map")) {
        // The object is kept before it is switched off, so that it can be reached through the
        // member later.
        map = found;
        found->SetActive(false);
    }

    GameConstants::citydamage = 0;
    GameConstants::signaldemage = 0;
    ++GameConstants::gameplayCount;
    currentStarCount = 0;
    // Rules broken in a lost level, in free drive or in the garage must not lower this level's stars.
    noOfRulesNotFollowed = 0;
    isCopBustingStarted = false;
    copBustingRuleBreakCountInCurrentLevel = 0;
}

void GameManager::RecordFirstStarts() const {
    // The flag is cleared as soon as its event is sent, so each of the two maps reports a first
    // start once. Free drive on one map leaves the other's flag alone.
    if (isFreeMode && LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::LA && LAFtue) {
        VNLFirebaseEventsManager::OpenWorldFTUEStartEvent("ftue_start_level_ow_la");
        LAFtue = false;
    } else if (isFreeMode && LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::WASHINGTON && WashintonFtue) {
        VNLFirebaseEventsManager::OpenWorldFTUEStartEvent("ftue_start_level_ow_dc");
        WashintonFtue = false;
    }
    if (curMode == ChapterMode::SCOLVAR) ScolvarFtue = false;
}

void GameManager::ApplyTimeOfDay() {
    const auto weather = VNL_WaToD_ConfigManager::instance;
    if (!weather) return;
    // Either the level or its data may be absent; the level is then played by day.
    const auto period = LevelDataManager::levelData && LevelDataManager::levelData->data
                            ? LevelDataManager::levelData->data->timePeriod
                            : LevelDataDayNightEnum::Day;
    // The seasons chapter replays the lessons in the weather of the grid they were chosen from.
    weather->ChangeConfig(PresetForLevel(PresetFor(period)), false);
}

// Companion scenes.

std::string GameManager::TrafficScene() const {
    // Only free drive takes the city of the last free drive: lessons and challenges are set in the home town.
    const bool washington = isFreeMode && LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::WASHINGTON;
    // Free drive on any map but Washington shares the scene of the lessons and challenges.
    return washington ? "Traffic_Washington" : "VUR";
}

Routine GameManager::LoadTraffic() {
    const bool trafficWanted = Traffic::Has(trafficType, Traffic::TrafficType::PEDESTRIANS) ||
                               Traffic::Has(trafficType, Traffic::TrafficType::VEHICLES);
    // Signals alone are reason enough to load the traffic scene, even if neither pedestrians nor
    // vehicles are wanted.
    if (!isTrafficSignalEnable && !trafficWanted) co_return;

    const std::string traffic = TrafficScene();
    // The scenes are loaded additively, so a second load without this would put another copy
    // beside the first. The unload is awaited so that the two do not overlap.
    if (scenes::IsLoaded(traffic)) co_await AwaitScene(scenes::Unload(traffic));
    // Set before the load begins, so that the value is in place when the scene comes up. The same
    // order is kept for the signals below.
    Traffic::currentTrafficType = trafficType;
    co_await AwaitScene(scenes::LoadAsync(traffic, scenes::Mode::Additive));

    if (!isTrafficSignalEnable) co_return;
    // Loaded again after an event, so that its signals start afresh rather than twice over.
    if (scenes::IsLoaded("TrafficLight")) co_await AwaitScene(scenes::Unload("TrafficLight"));
    Traffic::currentTrafficType = trafficType;
    co_await AwaitScene(scenes::LoadAsync("TrafficLight", scenes::Mode::Additive));
}

Routine GameManager::LoadCompanionScenes() {
    // Awaited first, so the companion scenes load one after another: traffic, parked cars, then
    // the police scene.
    co_await LoadTraffic();

    std::string parked;
    if (!isFreeMode || LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::LA) {
        const float value = Rng().Value();
        // The comparison is strict: a draw of exactly 0.5 takes set A. Outside free drive one of
        // the two sets is drawn whatever map was driven last.
        parked = value > 0.5f ? "roadsigns_parked_cars_B" : "roadsigns_parked_cars_A";
        LogInfo(Format("LoadParkedCar Parked car added sceneName: {0} randomValues : {1}", parked, value));
    } else if (LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::WASHINGTON) {
        parked = "Statictraffic_Washington";
    }
    // Free drive on a map other than these two leaves the name empty, and no parked cars are
    // added.
    if (!parked.empty() && !scenes::IsLoaded(parked)) {
        co_await AwaitScene(scenes::LoadAsync(parked, scenes::Mode::Additive));
    }

    if (!isCopBustingDoneForSession && !scenes::IsLoaded("CopBusting")) {
        co_await AwaitScene(scenes::LoadAsync("CopBusting", scenes::Mode::Additive));
    }
}

void GameManager::LoadTrafficForEvents() {
    // Only the traffic and its signals are loaded again; the parked cars and the police scene stay
    // as they are.
    Start(LoadTraffic());
}

// Start of play.

void GameManager::StartLevel() {
    // Stays null when the HUD is already there, in which case BeginPlay waits for nothing but its
    // first frame.
    std::shared_ptr<SceneOperation> hudLoad;
    if (!UIManager::ui() && !scenes::IsLoaded("HUD")) {
        LogInfo("Load HUD Scene");
        hudLoad = scenes::LoadAsync("HUD", scenes::Mode::Additive);
    }
    Start(BeginPlay(true, hudLoad));
}

void GameManager::OpenworldEventCameraAction() {
    // The level is already running with its HUD, so nothing is loaded and the controls are not
    // hidden while the camera moves.
    Start(BeginPlay(false, nullptr));
}

Routine GameManager::BeginPlay(bool hideControls, std::shared_ptr<SceneOperation> hudLoad) {
    co_await NextFrame();
    // The controls are hidden and shown by the HUD, so it must be there first.
    co_await AwaitScene(hudLoad);
    if (Compass::Instance) Compass::Instance->ToggleCompass(false);
    if (const auto display = UIManager::ui(); display && hideControls) display->HideOnScreenUI();
    // The menu music fades out under the level's own.
    if (AudioManager::aud) AudioManager::aud->ToggleMenuMusic(false);
    // CamReady runs only after the camera's opening move has ended. Without a camera, play goes on
    // at once.
    if (const auto camera = MyCarCamera::instance) co_await camera->StartActiveCamera();
    CamReady();
}

void GameManager::CamReady() {
    if (AudioManager::aud) AudioManager::aud->AudioDefaultValuesSetForFadeInSFX();
    ShowFirstRunTutorial();
    // This brings back the controls that BeginPlay hid for the camera move.
    if (const auto display = UIManager::ui()) display->ShowOnScreenUI();
    // Free drive has no target to point at, so the compass stays off there, as BeginPlay left it.
    if (!isFreeMode && Compass::Instance && !allParkings.empty() && allParkings.front()) {
        Compass::Instance->LookAtTarget(allParkings.front()->Marker());
        Compass::Instance->ToggleCompass(true);
    }
    CarCameraSet();
    // The player's own car comes first. The first car of the container stands in where there is
    // none, since OnStart spawns no car for a level with multiple parkings.
    if (myCar) {
        OnCamReady(myCar->Self());
    } else if (carsContainer && !carsContainer->allCars.empty() && carsContainer->allCars.front()) {
        OnCamReady(*carsContainer->allCars.front());
    }
}

void GameManager::ShowFirstRunTutorial() {
    const auto display = UIManager::ui();
    const bool firstLesson = curMode == ChapterMode::SCOLVAR && thisLevelNumber == 1;
    // The flag is shared by the first lesson and free drive, so whichever comes first shows the
    // panel and the other does not show it again.
    if (!hud_prefs::tutorialPanelShown && (firstLesson || isFreeMode)) {
        hud_prefs::tutorialPanelShown = true;
        if (display && display->tutorialPanel) display->tutorialPanel->SetActive(true);
        VNLAdHelper::ToggleBanner(false);
        VNLFirebaseEventsManager::FTUETutorialEvent("shown");
        // Leaves before the lines below, which would hide the panel again and raise the minimap's
        // sorting order.
        return;
    }
    if (display && display->tutorialPanel) display->tutorialPanel->SetActive(false);
    if (const auto minimap = MinimapUIHandler::instance) minimap->OverrideCanvasSortingOrder(2);
}

void GameManager::CarCameraSet() {
    // Refreshed ahead of the guard below, so that a repeated call still updates it after a change
    // of car.
    isPlayerCarIsPoliceCar = IsPoliceCar();
    // A second call within the 4 seconds set below stops here, so that one start of play is not
    // reported twice.
    if (StartEventsTriggered) return;
    StartEventsTriggered = true;
    VNL::Trace::Logger::LogErrorFormat("SessionCounter:{0},OpenWorldLastSessionCounter: {1}", SessionCounter.Get(),
                                       OpenWorldLastSessionCounter.Get());
    // No start is reported if the event panel opened by itself or the player came from the later
    // valet parking.
    if (!OWEventPanelAutoOpened && openworldEventsLevelSource != "later_valet_parking") FirebaseEventStartLevel();
    After(4, [this] { StartEventsTriggered = false; });
}
