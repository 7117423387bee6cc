#include "game/events/screens/screen_steps.h"

#include "engine/base/enum_names.h"
#include "engine/text/localisation.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/events/screens/event_kind.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/openworld/free_drive_point_manager.h"

namespace event_screens {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowDrivingControls(bool shown) {
    const auto hud = UIManager::ui();
    if (!hud) return;
    if (shown) {
        hud->ShowOnScreenUI();
    } else {
        hud->HideOnScreenUI();
    }
}

void HideMap() {
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->HideMap(0);
}

void ShowMap(float delay) {
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->ShowMap(delay);
}

void ShowPickupPoints(bool shown) {
    FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
    if (!points) return;
    if (shown) {
        points->ShowPickupPoints();
    } else {
        points->HidePickupPoints();
    }
}

void InGameCamera(bool on) {
    if (GameManager* level = GameManager::Current()) level->ToggleInGameCamera(on);
}

void OfferInterstitial(const std::string& placement, const std::string& button) {
    if (VNLAdHelper::instance) VNLAdHelper::instance->CheckForInterstitial(0, placement, button);
}

std::shared_ptr<_DynamicCarProperties> CarRecordOf(const std::string& name) {
    return CarDynamicData::Find(name);
}

bool PutCarOnRoad(const std::string& name) {
    GameManager* level = GameManager::Current();
    const CarRecord car = CarRecordOf(name);
    if (!level || !car) return false;
    level->InstantiateCar(*car);
    return true;
}

void BringBackTraffic() {
    cityTrafficAway = false;
    if (GameManager* level = GameManager::Current()) level->LoadTrafficForEvents();
}

void AddCar(AnalyticsEvent& event, const _DynamicCarProperties* car, int numberOffset) {
    if (!car) return;
    event.Add("item_name", car->_CarName)
        .Add("item_no", car->_CarNumbInGarage + numberOffset)
        .Add("item_category", text::Lower(EnumName(car->_CarCategory)));
}

void AddEvent(AnalyticsEvent& event, const BaseEvent& finished) {
    event.Add("level", finished.eventData.eventId).Add("event_name", KindWord(KindOf(&finished)));
    if (!finished.playedFromMenu) {
        event.Add("marker_no", finished.eventData.markerNumber).Add("marker_name", finished.eventData.MarkerName);
    }
}

void SendEndLevel(AnalyticsEvent& report, const BaseEvent& finished) {
    report.Add("marker_no", finished.eventData.markerNumber)
        .Add("marker_name", finished.eventData.MarkerName)
        .Add("reward_value", finished.eventData.rewardValue)
        .Add("scene_to_load", finished.eventData.sceneToload)
        .Controls()
        .LevelTime("count_level_time")
        .Send();
}

}  // namespace event_screens
