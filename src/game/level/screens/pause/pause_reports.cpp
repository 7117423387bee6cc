/*
 * Builds the analytics events for taps on the pause screen and for leaving a level from it. Each
 * function makes one AnalyticsEvent and chains parameters onto it; Tap leaves its event open, the
 * others send theirs. The endings share the name "end_level" and differ in what they add, with
 * AddEnding and AddMarker holding the parts that events and rides have in common. Abandon and
 * EndEvent also ask for the controls event, after their own has been sent.
 */
#include "game/level/screens/pause/pause_reports.h"

#include "game/analytics/analytics.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/play_context.h"
#include "game/core/constants/level_results.h"
#include "game/level/hud/hud_context.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;

namespace pause_reports {
namespace {

void AddMarker(AnalyticsEvent& event, const BaseEvent& challenge) {
    // A challenge started from the menu gets neither marker parameter.
    if (challenge.playedFromMenu) return;
    EventPairs marker{{"marker_no", challenge._eventData.markerNumber},
                      {"marker_name", challenge._eventData.MarkerName}};
    // While a StuntEvent runs the name goes before the number; keys and values stay the same.
    if (EventHandler::Running<StuntEvent>()) std::ranges::reverse(marker);
    event.Add(marker);
}

// Expects the caller to have added its leading parameters already. EndRide, for one, puts the
// passenger in first, so it comes ahead of "end_reason".
void AddEnding(AnalyticsEvent& event, const std::string& endReason) {
    event.ChapterInfo().Source().SourceType().Add("end_reason", endReason).Add(common_parameters::EventCarItem());
}

}  // namespace

void Tap(const std::string& control, const std::string& value) {
    AnalyticsEvent("pause_screen").Add(control, value).LeaveOpen();
}

void TapScreenButtonEvent(const std::string& buttonName, const std::string& contentName, const std::string& source) {
    AnalyticsEvent("tap_screen_button")
        .Add("button_name", buttonName)
        .Add("content_name", contentName)
        .Add("source", source)
        .Send();
}

void ScreenButtonTapEvent(const std::string& buttonName) {
    AnalyticsEvent event("screen_button_tap");
    // The source is looked up here, whereas Answer sends the same event name with the fixed source
    // "pause_screen".
    event.DetailedMode().ChapterInfo().Add("source", VNLFirebaseHelper::CheckOWEventSource());
    event.Add("button_name", buttonName).Send();
}

void Answer(const std::string& buttonName) {
    AnalyticsEvent event("screen_button_tap");
    event.DetailedMode().ChapterInfo().Add("source", "pause_screen").Add("button_name", buttonName).Send();
}

namespace {

const char* ErrorPrefix(Exit exit, const std::string& endReason) {
    switch (exit) {
        case Exit::Menu:
            // The reason must match letter for letter; any other reason given with Exit::Menu
            // yields the level-select text.
            return endReason == "abondon_pause_home" ? "Error Firebase pause home Yes error : "
                                                     : "Error Firebase abondon_pause_level_select Yes error : ";
        case Exit::Restart: return "Error Firebase Restart Yes error : ";
        case Exit::Garage: return "Error Firebase pause abondon_pause_garage Yes error : ";
    }
    return "";
}

void SendAbandon(Exit exit, const std::string& endReason) {
    AnalyticsEvent event("end_level");
    event.DetailedMode().ChapterInfo();
    if (exit == Exit::Menu) event.Passenger();
    // An abandoned level earns nothing, so the three amounts are sent as zeros.
    event.ClosingBalances().Add("coin_earned", 0).Add("keys_earned", 0).Add("bp_earned", 0);
    event.Add("end_reason", endReason).Add("broken_rules_count", copBustingRuleBreakCountInCurrentLevel);
    event.Controls().LevelType();
    // Only a free-mode exit to the garage adds these: the source while an event is active, the
    // passenger while a mission is.
    if (exit == Exit::Garage && play_context::IsFreeMode()) {
        if (EventHandler::IsEventActive()) event.Source().SourceType();
        event.AddIf(MissionManager::IsMissionActive(), "passenger", play_context::PassengerName());
    }
    event.LevelTime().Send();
    VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent(endReason);
}

}  // namespace

void Abandon(Exit exit, const std::string& endReason) {
    // The lambda holds references to both parameters, so it is valid only until this call returns.
    hud::Reporting(ErrorPrefix(exit, endReason), [&] { SendAbandon(exit, endReason); });
}

void AbandonForOpenWorld() {
    AnalyticsEvent event("end_level");
    event.DetailedMode().ChapterInfo().Source().SourceType().ClosingBalances();
    event.Add("end_reason", "abandon_pause_ow").Controls().LevelTime("count_level_time").Send();
}

void EndEvent(const std::string& endReason) {
    // Leaves before the event is built and before Registered() is dereferenced below.
    if (play_context::RunningEventWord().empty()) return;
    AnalyticsEvent event("end_level");
    AddEnding(event.DetailedMode(), endReason);
    AddMarker(event, *EventHandler::Registered());
    event.Controls().LevelTime("count_level_time").Send();
    VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent(endReason);
}

void EndRide(const std::string& endReason) {
    // Needs a MissionManager instance with a current mission, as both are dereferenced before
    // anything is reported.
    const IMissionData& ride = *MissionManager::instance->GetMission();
    AnalyticsEvent event("end_level");
    event.DetailedMode().Add("start_target_point", ride.StartPointName()).Add("end_target_point", ride.EndPointName());
    AddEnding(event.Add("passenger", play_context::PassengerName()), endReason);
    event.Controls().LevelTime("count_level_time").Send();
}

}  // namespace pause_reports
