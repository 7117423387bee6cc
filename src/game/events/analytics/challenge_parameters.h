#pragma once

#include <string>

#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/challenge_events.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/openworld/base_event.h"

/// The parameter blocks that the reports of the challenge events share, each read at the moment of sending.
namespace challenge_parameters {

/// "marker_no", "marker_name", "target_speed_limit", "timer_to_reach_speed_limit", "reward_value",
/// "damage_penalty_amount", "scene_to_load".
void AddEventData(AnalyticsEvent& event, const SpeedControlEventData& data);
/// "marker_no", "marker_name", "max_damage" (or "car_name_to_load" at the result screens), "reward_value",
/// "road_sign_penalty", "scene_to_load", and "total_rules" when `withRules`.
void AddEventData(AnalyticsEvent& event, const ValetParkingEventdata& data, bool withRules = true,
                  bool carNameForDamage = false);
/// "marker_no", "marker_name", "reward_value", "damage_penalty_amount" (or "road_sign_penalty"), "scene_to_load".
void AddEventData(AnalyticsEvent& event, const StuntEventData& data, bool penaltyAsRoadSign = false);

/// "item_name", "item_no" (garage position, plus one unless `asStored`), "item_category" (lower case unless
/// `asStored`). Nothing for a car outside the catalogue.
void AddCar(AnalyticsEvent& event, const CarRecord& car, bool asStored = false);

/// The display form's opening half: "content_name", "level" when `withLevel`, "event_name", "event_level_no",
/// "city_name".
void AddOpening(AnalyticsEvent& event, const std::string& kindWord, int eventId, bool withLevel = true);
/// "count_session_gameplay", "count_session_openworld", "counter".
void AddCounters(AnalyticsEvent& event);
/// The closing half: "source_type" and "source".
void AddClosing(AnalyticsEvent& event);

/// What the catalogue's challenge reports take of an event, alike for every kind: its kind word and number, the car
/// (as `AddCar` gives it), the intro counter, the action and "source_type"; "source" as `AddClosing` fills it. The
/// kind's own terms are left for the caller.
ChallengeReport Report(const std::string& kindWord, const BaseEventData& data, const CarRecord& car,
                       const std::string& action, bool sourceAsType = false);

}  // namespace challenge_parameters
