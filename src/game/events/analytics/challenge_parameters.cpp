/*
 * Puts the facts of a challenge event into analytics, either as named parameters added to an
 * AnalyticsEvent or as a filled ChallengeReport. A caller combines the blocks it needs on one
 * event: opening, event data, car, counters and closing. The counters and the report's sources
 * come from shared game state when the call is made, so a call made after that state changes
 * reports the new values.
 */
#include "game/events/analytics/challenge_parameters.h"

#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/progress.h"
#include "game/events/library/event_screens.h"

namespace challenge_parameters {

void AddEventData(AnalyticsEvent& event, const SpeedControlEventData& data) {
    event.Add("marker_no", data.markerNumber)
        .Add("marker_name", data.MarkerName)
        .Add("target_speed_limit", data.targetSpeedLimit)
        .Add("timer_to_reach_speed_limit", data.timerToReachSpeedLimit)
        .Add("reward_value", data.rewardValue)
        .Add("damage_penalty_amount", data.damagePenaltyAmount)
        .Add("scene_to_load", data.sceneToload);
}

// Exactly one of "car_name_to_load" and "max_damage" is sent, never both.
void AddEventData(AnalyticsEvent& event, const ValetParkingEventdata& data, bool withRules, bool carNameForDamage) {
    event.Add("marker_no", data.markerNumber).Add("marker_name", data.MarkerName);
    if (carNameForDamage) {
        event.Add("car_name_to_load", data.carNameToLoad);
    } else {
        event.Add("max_damage", data.maxDamage);
    }
    event.Add("reward_value", data.rewardValue)
        .Add("road_sign_penalty", data.roadSignPenalty)
        .Add("scene_to_load", data.sceneToload);
    if (withRules) event.Add("total_rules", data.totalRules);
}

// The flag changes only the name the penalty goes under; the amount is the same either way.
void AddEventData(AnalyticsEvent& event, const StuntEventData& data, bool penaltyAsRoadSign) {
    event.Add("marker_no", data.markerNumber)
        .Add("marker_name", data.markerName())
        .Add("reward_value", data.rewardValue)
        .Add(penaltyAsRoadSign ? "road_sign_penalty" : "damage_penalty_amount", data.penalty())
        .Add("scene_to_load", data.sceneToload);
}

// An empty record adds none of the three parameters. For a car at garage number 0, the default
// sends item number 1 and a lower-case category, while `asStored` sends 0 and the category as the
// enum spells it.
void AddCar(AnalyticsEvent& event, const CarRecord& car, bool asStored) {
    if (!car) return;
    const std::string category = EnumName(car->_CarCategory);
    event.Add("item_name", car->_CarName)
        .Add("item_no", car->_CarNumbInGarage + (asStored ? 0 : 1))
        .Add("item_category", asStored ? category : ToLower(category));
}

void AddOpening(AnalyticsEvent& event, const std::string& kindWord, int eventId, bool withLevel) {
    event.Mode();
    // The same id goes out twice when the level is wanted, here and as "event_level_no".
    if (withLevel) event.Add("level", eventId);
    event.Add("event_name", kindWord).Add("event_level_no", eventId).City();
}

void AddCounters(AnalyticsEvent& event) {
    event.Add("count_session_gameplay", VNLGameConstants::SessionCounter.Get())
        .Add("count_session_openworld", VNLGameConstants::OpenWorldSessionCounter.Get())
        .Add("counter", EventScreens::EventsintroPopupCounter.Get());
}

void AddClosing(AnalyticsEvent& event) {
    event.SourceType().Source();
}

// Without a car the three item fields keep the report's own defaults.
ChallengeReport Report(const std::string& kindWord, const BaseEventData& data, const CarRecord& car,
                       const std::string& action, bool sourceAsType) {
    ChallengeReport report;
    report.eventName = kindWord;
    report.event_level_no = data.eventId;
    if (car) {
        report.itemName = car->_CarName;
        // Counts from one and lowers the category as `AddCar` does by default, so a change to
        // either must be made in both for the two forms to agree.
        report.itemNo = car->_CarNumbInGarage + 1;
        report.itemCategory = ToLower(EnumName(car->_CarCategory));
    }
    report.counter = EventScreens::EventsintroPopupCounter.Get();
    report.action = action;
    report.markerName = data.MarkerName;
    report.markerNo = data.markerNumber;
    report.reward_value = data.rewardValue;
    report.scene_to_load = data.sceneToload;
    report.source_type = VNLGameConstants::openworldEventsLevelSource;
    // With `sourceAsType` both source fields carry the same value; otherwise "source" comes from
    // the separate level source.
    report.source = sourceAsType ? VNLGameConstants::openworldEventsLevelSource : VNLGameConstants::levelFromSource;
    return report;
}

}  // namespace challenge_parameters
