/*
 * Wraps the level, HUD, map, pickup and ad singletons in free functions that look their object up
 * on each call and skip the work when it is absent. Apart from `cityTrafficAway`, which is shared
 * with the screens, nothing is kept between calls, so the steps do not depend on one another. The
 * two analytics helpers append parameters to the caller's event and leave sending it to the
 * caller.
 */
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
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/free_drive_point_manager.h"

namespace event_screens {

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
    // Both lookups are checked before either is dereferenced, so a false result means that no car
    // was asked for.
    if (!level || !car) return false;
    level->InstantiateCar(*car);
    return true;
}

void BringBackTraffic() {
    // Cleared before the level is looked up, so the flag reads false afterwards whether or not
    // there was a level to load the traffic.
    cityTrafficAway = false;
    if (GameManager* level = GameManager::Current()) level->LoadTrafficForEvents();
}

void AddCar(AnalyticsEvent& event, const _DynamicCarProperties* car, int numberOffset) {
    if (!car) return;
    // With the default offset of 1, a car whose `_CarNumbInGarage` is 0 goes out as "item_no" 1.
    // The category is sent as its enum name in lower case.
    event.Add("item_name", car->_CarName)
        .Add("item_no", car->_CarNumbInGarage + numberOffset)
        .Add("item_category", ToLower(EnumName(car->_CarCategory)));
}

void AddRecord(AnalyticsEvent& event, const BaseEvent& finished, bool valetCar) {
    // Each `static_cast` below relies on `KindOf` having named the object's real class; a mismatch
    // would be undefined behaviour. A new kind of event needs its own case, or it adds nothing.
    switch (KindOf(&finished)) {
        case ChallengeKind::SpeedControl: {
            const SpeedControlEventData& data = static_cast<const SpeedControlEvent&>(finished).data;
            event.Add("marker_no", data.markerNumber)
                .Add("marker_name", data.MarkerName)
                .Add("target_speed_limit", data.targetSpeedLimit)
                .Add("timer_to_reach_speed_limit", data.timerToReachSpeedLimit)
                .Add("damage_penalty_amount", data.damagePenaltyAmount)
                .Add("reward_value", data.rewardValue)
                .Add("scene_to_load", data.sceneToload);
            break;
        }
        case ChallengeKind::ValetParking: {
            const ValetParkingEventdata& data = static_cast<const ValetParkingEvent&>(finished).data;
            event.Add("marker_no", data.markerNumber).Add("marker_name", data.MarkerName);
            // The chain is broken here so that the optional car name lands between the marker and
            // the reward, which keeps the parameters in their documented order.
            if (valetCar) event.Add("car_name_to_load", data.carNameToLoad);
            event.Add("reward_value", data.rewardValue)
                .Add("road_sign_penalty", data.roadSignPenalty)
                .Add("scene_to_load", data.sceneToload)
                .Add("total_rules", data.totalRules);
            break;
        }
        case ChallengeKind::Stunt: {
            const StuntEventData& data = static_cast<const StuntEvent&>(finished).data;
            // Stunts supply the marker name and the penalty through calls where the other kinds
            // read fields. The penalty goes out under the same key as valet parking's.
            event.Add("marker_no", data.markerNumber)
                .Add("marker_name", data.markerName())
                .Add("reward_value", data.rewardValue)
                .Add("road_sign_penalty", data.penalty())
                .Add("scene_to_load", data.sceneToload);
            break;
        }
        case ChallengeKind::Other: break;
    }
}

}  // namespace event_screens
