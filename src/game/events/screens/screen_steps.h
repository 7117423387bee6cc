#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

struct _DynamicCarProperties;
class AnalyticsEvent;
namespace VNL::OpenWorldEvents {
class BaseEvent;
}
using VNL::OpenWorldEvents::BaseEvent;

/// Small steps that the event screens share, each doing nothing when its part of free drive is missing.
namespace event_screens {

void ShowDrivingControls(bool shown);
void HideMap();
void ShowMap(float delay);
void ShowPickupPoints(bool shown);
void InGameCamera(bool on);
void OfferInterstitial(const std::string& placement, const std::string& button);
/// The catalogue record of that car, or null.
std::shared_ptr<_DynamicCarProperties> CarRecordOf(const std::string& name);
/// The level controller puts that car on the road; false without a record or a level.
bool PutCarOnRoad(const std::string& name);
/// Set once an event is accepted: its scene takes the city's traffic away, so every way back to driving brings it
/// back, the declined offer of a next challenge too.
inline bool cityTrafficAway = false;
/// Loads the city's traffic back after an event took it away.
void BringBackTraffic();
/// "item_name", "item_no" and "item_category" of the car, the number plus `numberOffset`; nothing without a record.
void AddCar(AnalyticsEvent& event, const _DynamicCarProperties* car, int numberOffset = 1);
/// The record's terms in the result screens' order. Speed control: "marker_no", "marker_name", "target_speed_limit",
/// "timer_to_reach_speed_limit", "damage_penalty_amount", "reward_value", "scene_to_load". Valet parking: "marker_no",
/// "marker_name", "car_name_to_load" when `valetCar`, "reward_value", "road_sign_penalty", "scene_to_load",
/// "total_rules". Stunts: "marker_no", "marker_name", "reward_value", "road_sign_penalty" (the penalty a hit),
/// "scene_to_load". Nothing for an event of another class.
void AddRecord(AnalyticsEvent& event, const BaseEvent& finished, bool valetCar = true);

}  // namespace event_screens
