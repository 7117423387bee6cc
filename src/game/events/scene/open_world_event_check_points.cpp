#include "game/events/scene/open_world_event_check_points.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/navigation/compass.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/object_disable_for_events.h"
#include "game/traffic/lanes/traffic_spawner.h"
#include "game/vehicle/spawning/initialize_car_position.h"

namespace {

constexpr float kTrafficSettle = 0.2f;  ///< Seconds between the old traffic's going and the new one's load.

Routine AwaitScene(std::shared_ptr<SceneOperation> operation) {
    while (operation && !operation->isDone) co_await NextFrame();
}

}  // namespace

std::string OpenWorldEventCheckPoints::CityTrafficScene() {
    switch (LevelDataManager::lastPlayedMap) {
        case LevelDataManager::MAPS::LA: return "VUR";
        case LevelDataManager::MAPS::WASHINGTON: return "Traffic_Washington";
        default: return "";
    }
}

void OpenWorldEventCheckPoints::OnCreate() {
    for (ObjectDisableForEvents* tagged : FindComponents<ObjectDisableForEvents>())
        objectstodisableEnable.emplace_back(*tagged);
}

void OpenWorldEventCheckPoints::OnStart() {
    if (allParkings.empty() || !allParkings.front()) {
        LogError("Event scene: it has no targets");
        return;
    }
    if (GameManager* level = GameManager::Current()) {
        level->allParkings = allParkings;
        level->currentParkingspot = allParkings.front()->Self();
    }
    if (InitializeCarPosition::instance)
        InitializeCarPosition::instance->AttemptToSetCarPosition(
            {*this, &OpenWorldEventCheckPoints::LoadTrafficForEvents});
    SetTargetForCheckpointArrow(*allParkings.front());
    ToggleMarkers(false);
}

void OpenWorldEventCheckPoints::Update() {
    if (Compass::Instance) Compass::Instance->ToggleCompass(true);
}

void OpenWorldEventCheckPoints::OnDisable() {
    if (Compass::Instance) Compass::Instance->ToggleCompass(false);
    ToggleMarkers(true);
    // Left by pausing out, the event is gone and the way back has already asked for free drive's own traffic:
    // unloading it now would leave the city empty. A won or lost event's screens bring it back as the player leaves.
    const BaseEvent* event = EventHandler::Registered();
    if (!event || event->_eventState == BaseEvent::EventState::ABORT) return;
    const std::string traffic = CityTrafficScene();
    if (!traffic.empty()) UnloadCityTraffic(traffic);
}

void OpenWorldEventCheckPoints::ToggleMarkers(bool on) {
    for (const Ref<ObjectDisableForEvents>& tagged : objectstodisableEnable) {
        if (tagged) tagged->Self().SetActive(on);
    }
}

void OpenWorldEventCheckPoints::SetTargetForCheckpointArrow(MainParker& target) {
    if (Compass::Instance) Compass::Instance->LookAtTarget(target.Marker());
}

void OpenWorldEventCheckPoints::LoadTrafficForEvents() {
    const bool wanted = Traffic::Has(trafficType, Traffic::TrafficType::PEDESTRIANS) ||
                        Traffic::Has(trafficType, Traffic::TrafficType::VEHICLES);
    if (isTrafficSignalEnable) {
        // The signals learn the city from its traffic, so they come once that is in.
        Start(&OpenWorldEventCheckPoints::LoadTrafficWithSignals);
    } else {
        AttemptToLoadCityTraffic(wanted);
    }
}

void OpenWorldEventCheckPoints::AttemptToLoadCityTraffic(bool isOn) {
    const std::string traffic = CityTrafficScene();
    if (traffic.empty()) return;
    if (isOn) {
        Start(&OpenWorldEventCheckPoints::LoadCityTraffic, traffic);
    } else {
        UnloadCityTraffic(traffic);
    }
}

Routine OpenWorldEventCheckPoints::LoadCityTraffic(std::string sceneName) {
    if (scenes::IsLoaded(sceneName)) co_await AwaitScene(scenes::Unload(sceneName));
    Traffic::currentTrafficType = trafficType;
    co_await Seconds(kTrafficSettle);
    if (FindComponent<TrafficSpawner>()) {
        // Traffic of another scene is still running.
        co_await NextFrame();
        co_return;
    }
    co_await AwaitScene(scenes::LoadAsync(sceneName, scenes::Mode::Additive));
    co_await NextFrame();
}

Routine OpenWorldEventCheckPoints::LoadTrafficWithSignals() {
    const std::string traffic = CityTrafficScene();
    if (!traffic.empty()) co_await LoadCityTraffic(traffic);
    co_await LoadTrafficLight();
}

Routine OpenWorldEventCheckPoints::LoadTrafficLight() {
    // The city's signals stay loaded through events and retries: a second copy would double every light.
    if (scenes::IsLoaded(kTrafficLightScene) && !trafficLightLoad.lock()) co_return;
    std::shared_ptr<SceneOperation> load = trafficLightLoad.lock();
    if (!load) {
        load = scenes::LoadAsync(kTrafficLightScene, scenes::Mode::Additive);
        trafficLightLoad = load;
    }
    co_await AwaitScene(load);
}

void OpenWorldEventCheckPoints::UnloadCityTraffic(const std::string& sceneName) {
    if (scenes::IsLoaded(sceneName)) scenes::Unload(sceneName);
}
