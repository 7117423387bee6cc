/*
 * Reports the start of play and what happens around free drive: changes of the light preset, the
 * download of a new city and the offers shown on the way. The functions take part of their data
 * from the caller and read the rest from play_context, EventHandler and the VNLGameConstants
 * globals, so they must run while the state they describe is still current. StartLevelEvent is the
 * fullest: general part first, then the car with its fitted options, then the terms of a running
 * challenge. The only state kept here is the count of preset changes.
 */
#include "game/analytics/catalogue/free_drive_events.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/links/cars_link.h"
#include "game/analytics/links/customisation_link.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;

namespace VNLFirebaseEventsManager {
namespace {

// Nothing here resets the count, so it runs on across levels and cities until the process ends. It
// is raised before it is reported: the first change sends 1, the fifth sends 5.
int lightModeChangeCounter = 0;

/// Weather counts as day.
const char* PresetWord(std::string_view preset) {
    constexpr std::pair<std::string_view, const char*> kWords[] = {
        {"DUSK", "dusk"}, {"NIGHT", "night"}, {"DAY_NIGHT_CYCLE", "24_hour"}};
    // The comparison is exact and minds the case. "DAY", an empty text and an unknown preset all
    // drop through to "day".
    for (const auto& [name, word] : kWords) {
        if (name == preset) return word;
    }
    return "day";
}

void AddDrivenCar(AnalyticsEvent& event, const ReportedCar& current) {
    // Outside an event the driven car is the selected one. During an event it is the car chosen
    // for that event, which can be a different one, and `current` is then ignored.
    if (!EventHandler::IsEventActive()) {
        event.Add(common_parameters::CurrentCar(current.number + 1));
        return;
    }
    const std::optional<ReportedCar> car = ReportedCars::find(currentCarSelectedForEvent);
    // If the chosen car is unknown, or the event has no word, no car parameters are added. The
    // selected car is not used instead, as that would name a car that is not the event's.
    if (!car || play_context::RunningEventWord().empty()) return;
    event.Add("car_name", car->name).Add("car_no", car->number + 1);
    event.Add("car_category", common_parameters::CategoryOf(car->category));
}

void AddChosenOptions(AnalyticsEvent& event, const FittedOptions& car) {
    const std::pair<const char*, int> options[] = {
        {"color_no", car.color},      {"decal_no", car.decal}, {"rims_no", car.rim},
        {"spoilers_no", car.spoiler}, {"neon_no", car.neon},   {"police_decal_no", car.policeDecal},
    };
    // Options count from 0 in the game and from 1 in the report. Decal 0 is sent as 1, while an
    // option at -1 becomes 0, which is not positive, and is left out.
    for (const auto& [name, number] : options) event.AddIfPositive(name, number + 1);
}

void AddChallengeTerms(AnalyticsEvent& event) {
    // The next line follows _activeEvent without a null check, so the code relies on there being
    // an active event whenever this word is not empty.
    if (play_context::RunningEventWord().empty()) return;
    const BaseEventData& data = EventHandler::_activeEvent->_eventData;
    event.Add("count_reward_coins", std::to_string(data.rewardValue));
    event.Add("marker_no", data.markerNumber).Add("marker_name", data.MarkerName);

    // The kinds are tried in turn and the first match adds its own terms. An event of any other
    // kind reports just the reward and the marker.
    if (const auto* speed = EventHandler::Running<SpeedControlEvent>()) {
        event.Add("target_speed_limit", speed->data.targetSpeedLimit);
        event.Add("timer_to_reach_speed_limit", speed->data.timerToReachSpeedLimit);
        event.Add("damage_penalty_amount", speed->data.damagePenaltyAmount).Add("scene_to_load", data.sceneToload);
    } else if (const auto* valet = EventHandler::Running<ValetParkingEvent>()) {
        event.Add("max_damage", valet->data.maxDamage).Add("road_sign_penalty", valet->data.roadSignPenalty);
        event.Add("scene_to_load", data.sceneToload).Add("total_rules", valet->data.totalRules);
    } else if (const auto* stunt = EventHandler::Running<StuntEvent>()) {
        event.Add("road_sign_penalty", stunt->data.damage_penalty).Add("scene_to_load", data.sceneToload);
    }
}

}  // namespace

void AddOpenWorldEventDetailsToList(EventPairs& list) {
    list.push_back({"city_name", play_context::CityName()});
    if (const std::string feature = GetOWActiveEventNameOnly(); !feature.empty())
        list.push_back({"event_name", feature});
    // The test is for the presence of an id, not for its value, so an id of 0 is still reported.
    if (const auto id = play_context::EventId()) list.push_back({"event_level_no", *id});
    if (play_context::HasPassenger()) list.push_back({"passenger", play_context::PassengerName()});
}

void StartLevelEvent() {
    AnalyticsEvent event("start_level");
    event.SessionCount().Add("level_session_count", 1).DetailedMode().ChapterInfo().OpeningBalances();
    event.Controls().Add("manual", CurrentManualDriveOptionForFirebaseEvents());
    // The options are looked up only once the selected car is found. With no such car both are
    // left out, and the report is still sent with everything else.
    if (const std::optional<ReportedCar> car = ReportedCars::find(CurrentCar.Get())) {
        AddDrivenCar(event, *car);
        if (const std::optional<FittedOptions> options = ReportedCustomisation::fitted())
            AddChosenOptions(event, *options);
    }
    // Only free driving with no event running is "free_drive". A challenge begun from free drive
    // is still in free mode, but has an active event and so takes the other branch.
    if (play_context::IsFreeMode() && !EventHandler::IsEventActive()) {
        event.Add("level_type", "free_drive");
    } else {
        event.LevelType();
    }
    AddChallengeTerms(event);
    if (play_context::IsFreeMode()) event.SourceType();
    event.Source().Send();
}

void StartLevelEventCustom(const EventPairs& customParameters) {
    AnalyticsEvent event("start_level");
    event.SessionCount().DetailedMode().Level().City().OpeningBalances();
    // The caller's parameters come after the shared ones. With the default empty list the report
    // holds the shared part alone.
    event.SourceType().Source().Add(customParameters).Send();
}

void TapModesTray(std::string_view defaultMode, std::string_view changedMode, int lastModePlayTime) {
    EventPairs details;
    // Outside free mode the list stays empty, so adding it below contributes nothing.
    if (play_context::IsFreeMode()) AddOpenWorldEventDetailsToList(details);

    AnalyticsEvent event("tap_modes_tray");
    event.Add("action", "tap").Add("default_mode", PresetWord(defaultMode));
    event.Add("changed_mode", PresetWord(changedMode)).Add("count_mode_time", lastModePlayTime).SessionCount();
    event.Add("counter", ++lightModeChangeCounter).Add(details).SendWithFirstTime("ftue_tap_modes_tray");
}

void OpenWorldFTUEStartEvent(const std::string& eventName) {
    AnalyticsEvent(eventName).Source().SourceType().Send();
}

void CityDownLoadEvent(const std::string& source, const std::string& sourceType, const std::string& contentName,
                       const std::string& action, const std::string& status) {
    AnalyticsEvent event("display_new_city_download_popup");
    event.Add("content_name", contentName);
    if (play_context::IsFreeMode()) {
        if (const auto id = play_context::EventId()) {
            event.Add("event_level_no", *id).Add("event_name", GetOWActiveEventNameOnly());
        }
        event.Add("city_name", "WASHINGTON");
    }
    event.AddIf(MissionManager::IsMissionActive(), "event_name", GetOWActiveEventNameOnly());
    event.Add("status", status).Add("action", action).Add("sessions", SessionCounter);
    event.AddIfGiven("source_type", sourceType);
    if (const auto car = ReportedCars::find(CurrentCar.Get())) event.Add(common_parameters::CarItem(*car));
    event.Add("source", source).Send();
}

void CityDownLoadCancelFirebaseEvent(const std::string& btnName, const std::string& action,
                                     const std::string& downloadedSize) {
    // A missing size is logged but does not stop the report, which then goes out without
    // "downloaded_size".
    if (downloadedSize.empty()) LogError("progress not found");
    AnalyticsEvent event("display_new_city_download_cancel");
    event.DetailedMode().City().Add("action", action).SourceType().Source().Add(common_parameters::EventCarItem());
    event.AddIfGiven("downloaded_size", downloadedSize).Add("button_name", btnName).Send();
}

void InGameUpsellFirebaseEvent(const std::string& action) {
    AnalyticsEvent event("display_ingame_upsell_new_city");
    event.DetailedMode().City().Add("action", action).Add("upsell", "new_city_washington").SessionCount();
    // The group is fetched before it is added because an empty list is how EventCarItem tells that
    // the chosen car was not found.
    const EventPairs car = common_parameters::EventCarItem();
    if (car.empty()) {
        event.LeaveOpen();
    } else {
        event.Add(car).Send();
    }
}

void OpenWorldTestDrivePopupEvent(const std::vector<std::string>& carsList, const std::string& action,
                                  const std::string& btnName, const std::string& source) {
    AnalyticsEvent event("display_car_testdrive_upsell_ow");
    // The names become one text with commas and no spaces: "A" and "B" give "A,B", and an empty
    // list gives an empty text. A name with a comma in it would read as two cars.
    event.Mode().Add("car_list", fmt::format("{}", fmt::join(carsList, ","))).OpenWorldInfo();
    event.AddIfGiven("button_name", btnName).Add("source", source).Add("action", action).Send();
}

}  // namespace VNLFirebaseEventsManager
