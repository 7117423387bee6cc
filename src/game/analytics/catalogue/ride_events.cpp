/*
 * Reports a passenger ride from its intro and start to the win screen, the rewards and the revive
 * popup. The route parameters come from one helper, so a ride is described by the same names at
 * each of these steps. The caller passes the ride in, except for the revive popup, which looks up
 * the running mission itself.
 */
#include "game/analytics/catalogue/ride_events.h"

#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/catalogue/milestones.h"
#include "game/analytics/play_context.h"
#include "game/core/constants/mode_words.h"
#include "game/core/score_manager.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;

namespace VNLFirebaseEventsManager {
namespace {

// Both start reports pass this same first-time name, so a change here affects the two of them.
constexpr const char* kFirstRideEvent = "get_ftue_start_mission";

EventPairs Route(const RideReport& ride) {
    return {{"type_mission", "regular"}, {"start_target_point", ride.startPlace}, {"end_target_point", ride.endPlace}};
}

// The event comes back unsent. The callers add what differs between them, then the source, and
// send it.
AnalyticsEvent RideStart(const std::string& eventName, const RideReport& ride) {
    AnalyticsEvent event(eventName);
    event.DetailedMode().Add("maximum_earn_coins", ride.fareValue).City();
    event.Add(Route(ride)).Add("passenger", ride.passenger).SessionCount();
    return event;
}

// With no mission manager or no mission the result is an empty report rather than a failure. Only
// the two places are ever filled in: the fare stays 0 and the passenger stays empty, so do not
// read those from it.
RideReport RunningRide() {
    const IMissionData* mission = MissionManager::instance ? MissionManager::instance->GetMission() : nullptr;
    if (!mission) return {};
    return {.startPlace = mission->StartPointName(), .endPlace = mission->EndPointName()};
}

}  // namespace

void DisplayMissionLevelIntro(const RideReport& ride, const std::string& action, const std::string& btnName) {
    AnalyticsEvent event("display_level_intro");
    event.DetailedMode().Add("action", action).Add("event_name", passengerEventName);
    event.Add("maximum_earn_coins", ride.fareValue).Add(Route(ride)).Add("passenger", ride.passenger);
    event.City().SourceType().Source().AddIfGiven("button_name", btnName).Send();
}

void StartPassengerMission(const RideReport& ride) {
    RideStart("start_mission", ride).SourceType().Source().SendWithFirstTime(kFirstRideEvent);
}

void StartPassengerMissionLevel(const RideReport& ride) {
    // Raises the stored start counter and may send a milestone such as "gameplay_5" before the
    // ride's own event is begun. A second call for the same ride would count as another start.
    GetStartLevelEvent();
    AnalyticsEvent event = RideStart("start_level", ride);
    event.Add("event_name", passengerEventName).SourceType().Source().SendWithFirstTime(kFirstRideEvent);
}

// Nothing is calculated here. With a fare of 100 and a damage penalty of 20, both go out as given,
// and the total is whatever the caller put into the result. The closing balance is read at this
// moment, so it includes the earnings only if they have been credited before the call.
void DisplayMissionEndScreen(const RideReport& ride, const RideResultReport& result, const std::string& action,
                             const std::string& buttonName) {
    AnalyticsEvent event("display_level_win_screen");
    event.DetailedMode().Add("action", action).Add("count_coins_earned", ride.fareValue).City();
    event.Add("damages", result.damages).Add("count_coins_damages", result.damagePenalty);
    event.Add("rules_broken", result.rulesBroken).Add("count_coins_rules_broken", result.rulesPenalty);
    event.Add("count_coins_total_earnings", result.totalEarned).Add("end_reason", "win");
    event.Add("event_name", passengerEventName).Add("passenger", ride.passenger);
    event.Add("passenger_rating", result.passengerRating).Add("closing_coin_balance", ScoreManager::GetCoinBalance());
    event.Add(Route(ride)).SessionCount().SourceType().Source();
    event.AddIfPositive("level_time", result.missionTime).AddIfGiven("button_name", buttonName);
    event.SendWithFirstTime("display_ftue_level_win_screen");
}

// Has an event name of its own and does not go through GetEndLevelControlsFirebaseEvent, so no
// "end_level" is tracked with Adjust from here.
void GetMissionEndLevelControls(const RideReport& ride) {
    AnalyticsEvent event("get_mission_end_level_controls");
    event.DetailedMode().Add(Route(ride)).Add("closing_coin_balance", ScoreManager::GetCoinBalance());
    event.Add("end_reason", "win").Add(common_parameters::ControlSettings());
    event.Add("sfx", CurrentSFXOptionForFirebaseEvents()).Send();
}

void UnlockItemMission(const RideReport& ride, const RideRewardReport& reward, int isAttemptOrUnlockOrBoth) {
    AnalyticsEvent event("unlock_item");
    event.DetailedMode().Add("event_name", GetOWActiveEventNameOnly()).Add(Route(ride));
    event.Add("item_name", reward.itemName).Add("item_type", reward.itemType);
    event.Add("item_category", reward.itemCategory).Add("item_no", reward.itemNo);
    event.Add("action", "video").Add("source", "passenger_mission");
    event.Add("type", reward.type).Add("type_old", reward.type_old).City().Add("count", reward.countOrCoins);
    event.AddIfGiven("passenger", ride.passenger).AddIfGiven("end_reason", reward.endReason);
    // Sending is left to this helper, which is told whether to report the attempt, the unlock or
    // both. A Send added above would report the reward once more.
    common_parameters::SendUnlock(event, isAttemptOrUnlockOrBoth);
}

void DisplayRevivePopupMission(const std::string& action, const ReportedCar& car, const std::string& button_name,
                               const std::string& testDiveCarName) {
    AnalyticsEvent event("display_revive_popup");
    event.Mode().Add("event_name", GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents()).Add("action", action);
    event.Add(common_parameters::CarItem(car)).Add("button_name", button_name);
    // The route is that of the mission still held by the manager, so the popup has to be reported
    // before the mission is cleared; afterwards both places are empty. The passenger comes from
    // the play context because RunningRide does not fill it in.
    event.Add(Route(RunningRide())).Add("passenger", play_context::PassengerName()).City().Source().SourceType();
    event.Add("end_reason", common_parameters::LossReason()).AddIfGiven("testdrive_car_shown", testDiveCarName).Send();
}

}  // namespace VNLFirebaseEventsManager
