#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

struct _DynamicCarProperties;
class AnalyticsEvent;
class BaseEvent;

/// Small steps that the event screens share, each doing nothing when its part of free drive is missing.
namespace event_screens {

void Show(const Ref<Object>& object, bool shown);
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
/// "level", "event_name" and, for an event started at its marker, "marker_no" and "marker_name".
void AddEvent(AnalyticsEvent& event, const BaseEvent& finished);
/// Ends an "end_level" report with the event's record, the controls and the seconds since the event began, and sends
/// it.
void SendEndLevel(AnalyticsEvent& report, const BaseEvent& finished);

}  // namespace event_screens
