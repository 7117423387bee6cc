/*
 * Turns what happens in the revive popup into analytics events: the popup shown or tapped, a
 * reward unlocked by video, and the level ended. Most values are read from global state at the
 * moment of the call, so callers must report before they abort a ride or overwrite the source.
 * `IsPassengerMissionAndFreeModeActive` decides whether ride details are added, and it guards the
 * helpers that read the ride.
 */
#include "game/level/hud/revive_reports.h"

#include "game/analytics/analytics.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/links/cars_link.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/links/analytics_link.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/level/hud/ad_fill.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/hud_prefs.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/openworld/free_drive_state.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;
using namespace VNLFirebaseEventsManager;
using common_parameters::LossReason;

namespace revive_reports {
namespace {

/// Only during a ride.
RideReport Ride() {
    // Neither the manager nor the mission is checked for null, so `RevivePaid` and the
    // end-of-level reports get here just behind the passenger-ride test.
    const IMissionData& ride = *MissionManager::instance->GetMission();
    return {.startPlace = ToLower(ride.StartPointName()),
            .endPlace = ToLower(ride.EndPointName()),
            .passenger = play_context::PassengerName()};
}

// The pairs shared by the end-of-level events of a ride; callers differ in the end reason.
EventPairs RidePairs(const std::string& endReason) {
    const RideReport ride = Ride();
    return {{"start_target_point", ride.startPlace},
            {"end_target_point", ride.endPlace},
            {"passenger", ride.passenger},
            {"end_reason", endReason}};
}

}  // namespace

void Popup(const std::string& action, const std::string& button, const std::string& offeredCar) {
    const _DynamicCarProperties* car = CarDynamicData::Find(currentCarSelectedForEvent).get();
    // Without a record for the selected car the report is dropped. Otherwise the condition below
    // picks the ride's or the general event, and both take the same arguments.
    if (!car) return;
    (IsPassengerMissionAndFreeModeActive() ? DisplayRevivePopupMission : DisplayRevivePopup)(action, ReportOf(*car),
                                                                                             button, offeredCar);
}

void GoingBackPopup(const _DynamicCarProperties* currentCar) {
    // Unlike `Popup`, this takes the car from the caller and still reports when there is none,
    // with an empty `ReportedCar`.
    DisplayRevivePopup("tap", currentCar ? ReportOf(*currentCar) : ReportedCar{}, "back_to_ow", "");
}

void FreeDrivePopup(const std::string& action, const std::string& button) {
    const _DynamicCarProperties* car = CarDynamicData::Find(currentCarSelectedForEvent).get();
    if (car) DisplayRevivePopupMission(action, ReportOf(*car), button, "");
}

void RevivePaid(const std::string& placement, AdType type) {
    if (IsPassengerMissionAndFreeModeActive()) {
        // A ride has its own event, and the return keeps the general pair below from being sent as
        // well. `NoOFAdsWatched` is the running total, not the count for this popup.
        return UnlockItemMission(Ride(), {NoOFAdsWatched, "revive_video", "revive", placement, "rv_missions_revive",
                                          "passenger_revive", 1, LossReason()});
    }
    // One item feeds both events below, so they cannot disagree. In free drive with a map pointer,
    // for example, `item_type` is "revive_openworld" and `type_old` is "ow_minimap_revive_fix".
    const UnlockedItem item{.item_type = hud::IsFreeMode() ? "revive_openworld" : "revive",
                            .source = "revive",
                            .item_name = "revive",
                            .type = placement,
                            .type_old = play_context::HasMapPointer() ? "ow_minimap_revive_fix" : "revive_video",
                            .count = "1",
                            .endReason = LossReason(),
                            .action = AdFill::Count(hud_prefs::reviveAdFill, type, {.videos = 1}).Word()};
    UnlockItemFirebaseEvent(item);
    UnlockItemAttemptFirebaseEvent(item);
}

void ContinuePaid(const std::string& placement) {
    // The first match wins: a passenger ride is reported as such even if there is a map pointer
    // too, and the last value is for driving without either.
    const char* kind = IsPassengerMissionAndFreeModeActive() ? "passenger_bck_to_ow_revive"
                       : play_context::HasMapPointer()       ? "ow_minimap_revive_continue_driving"
                                                             : "rv_revive_back_to_openworld";
    const UnlockedItem item{.item_type = "chapter",
                            .source = "revive",
                            .item_name = "revive_continue_open_world",
                            .type = placement,
                            .type_old = kind,
                            .count = "1",
                            .endReason = LossReason(),
                            .action = "video",
                            .passenger_name = play_context::PassengerName()};
    UnlockItemAttemptFirebaseEvent(item);
    UnlockItemFirebaseEvent(item);
}

void EndedByContinuing() {
    AnalyticsEvent event("end_level");
    event.DetailedMode().SessionCount().City().Source();
    event.Add("source_type", "minimap_lose_continue_ow").Add("start_source", levelFromSourceFromChapterScreen);
    // The test must come first, because `RidePairs` reads the mission. Outside a ride the event
    // goes out without places, passenger or end reason.
    if (IsPassengerMissionAndFreeModeActive())
        event.Add(RidePairs("passenger_lose_continue_ow")).Add("event_name", passengerEventName);
    // An empty destination is left out of the event instead of being sent as an empty value.
    event.AddIfGiven("destination", MiniMapVariables::Destination).Send();
}

// Sent when the player gives up free drive. With neither a ride nor a destination, just the common
// fields go out; a ride adds its places, passenger and reason "passenger_lose_exit_ow".
void EndedBySkipping() {
    AnalyticsEvent event("end_level");
    event.DetailedMode().SessionCount().Source().City();
    if (IsPassengerMissionAndFreeModeActive()) {
        event.Add(RidePairs("passenger_lose_exit_ow"))
            .Add("srource_type", openworldEventsLevelSource)
            .Add("event_name", passengerEventName);
    }
    if (!MiniMapVariables::Destination.empty()) {
        event.Add("destination", MiniMapVariables::Destination).Add("srource_type", "lose_minimap_back_to_ow");
    }
    event.Send();
}

// Takes no `RidePairs`: the passenger comes from the event builder. `BackToOpenWorld` calls this
// before it aborts the ride, and that order should stay, as the details belong to the ride being
// left.
void EndedByGoingBack() {
    AnalyticsEvent event("end_level");
    event.DetailedMode().ChapterInfo().Passenger().ClosingBalances().Add("end_reason", "abondon_revive_back_to_ow");
    event.Controls().LevelType().Source().SourceType().LevelTime().Send();
}

}  // namespace revive_reports
