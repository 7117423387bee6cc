/*
 * Reports what happens to ads and finds words for where the player was at the time. Each report
 * fills an AnalyticsEvent and sends it at once, mostly leaving out values that were not given. Two
 * tables turn scenes into words: impressions go by the scenes that are loaded, status reports by
 * the active one. Their words differ, so GameOver is "level_end" in one and "levelend" in the
 * other, and the tables cannot stand in for each other.
 */
#include "game/analytics/catalogue/ad_events.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"

namespace VNLFirebaseEventsManager {
namespace {

struct SceneWord {
    const char* scene;
    const char* word;
};

/// In order of precedence.
constexpr SceneWord kImpressionScreens[] = {
    // The store opens under either of its names, the hub's and level select's over the hub itself.
    {"Store", "store"},           {"Store_Android", "store"}, {"ChapterSelect", "home_screen"}, {"HUD", "ingame"},
    {"InterimScreen", "interim"}, {"GameOver", "level_end"},  {"Garage", "catalogue"},
};

// Compared with the active scene's whole name, and each name occurs once, so the order of rows
// does not matter here.
constexpr SceneWord kStatusScreens[] = {
    {"ChapterSelect", "home"},
    {"HUD", "ingame"},
    {"roadsigns", "ingame"},
    {"Pause", "pause"},
    {"Store_Android", "store"},
    {"GameOver", "levelend"},
    {"LevelSelect", "levelSelectScolvar"},
    {"LevelSelect_missions", "levelSelectMission"},
    {"LevelSelect_FreeMode", "levelSelectFree"},
    {"Garage", "garage"},
    {"InterimScreen", "interim"},
};

// Free mode answers with how the level was started, whatever scene is active. Elsewhere a scene
// that is not in the table gives an empty text, and the report then has no "source".
std::string StatusSource() {
    if (play_context::IsFreeMode()) return VNLGameConstants::levelFromSource;
    for (const auto& [scene, word] : kStatusScreens) {
        if (scenes::Active() == scene) return word;
    }
    return "";
}

}  // namespace

// An active open-world event is considered before a mission. Events other than the three named
// here share the mission's placement, and with neither running the video counts as a test drive
// from the catalogue.
std::string GetPlacementIdType() {
    if (!EventHandler::IsEventActive()) {
        return MissionManager::IsMissionActive() ? "rv_missions_revive" : "test_drive_video_catalogue";
    }
    if (EventHandler::Running<SpeedControlEvent>()) return "rv_testdrive_speed_control";
    if (EventHandler::Running<ValetParkingEvent>()) return "rv_valet_parking_revive";
    if (EventHandler::Running<StuntEvent>()) return "ow_extrem_tryagn_newcar_revive";
    return "rv_missions_revive";
}

// Several scenes can be loaded together, and the first row that matches wins: ChapterSelect with
// Garage gives "home_screen", because its row stands higher. With no match the answer is
// "home_screen" too.
std::string GetSceneNameForAnalytics() {
    for (const auto& [scene, word] : kImpressionScreens) {
        if (scenes::IsLoaded(scene)) return word;
    }
    return "home_screen";
}

// Only the exact text "no_ads" selects the first event name; any other popup, an empty one
// included, is reported as no internet.
void DisplayNoAdsNoInternetFirebaseEvent(const std::string& popup, const std::string& type) {
    AnalyticsEvent event(popup == "no_ads" ? "display_no_ads" : "display_no_internet");
    event.AddIfGiven("popup", popup).AddIfGiven("type", type).Mode().Level().Send();
}

// An empty type means no report at all, whereas the shared function would merely leave the
// parameter out.
void DisplayNoAdsEvent(const std::string& type) {
    if (!type.empty()) DisplayNoAdsNoInternetFirebaseEvent("no_ads", type);
}

void DisplayNoInternetPopupEvent(const std::string& type) {
    if (!type.empty()) DisplayNoAdsNoInternetFirebaseEvent("no_internet", type);
}

void VideoButtonTapFirebaseEvents(const std::string& button_name, const std::string& source) {
    AnalyticsEvent event("tap_video_button");
    event.DetailedMode().Level().Add("source", source).Add("button_name", button_name).Send();
}

// A negative number or an empty text means not given, while zero is a real count. With level 7,
// count_key 0 and mission_number -1, the event carries the level and the zero but no "mission_no".
// The action and the content name are sent in any case.
void WatchRewardedVideoFirebaseEvent(const WatchedVideo& video) {
    AnalyticsEvent event("watch_rewarded_video");
    const auto addNumber = [&](const char* name, int number) { event.AddIf(number >= 0, name, number); };
    addNumber("level", video.level);
    event.AddIfGiven("popup", video.popup).AddIfGiven("multiplier", video.multiplier);
    event.AddIfGiven("type", video.type).AddIfGiven("source", video.source);
    event.AddIfGiven("item_name", video.itemName).AddIfGiven("end_reason", video.endReason);
    addNumber("count_video", video.count);
    addNumber("count_bp", video.count_blueprint);
    addNumber("count_key", video.count_key);
    addNumber("mission_no", video.mission_number);
    event.Add("action", "video").Add("content_name", video.content_name).Send();
}

// NONE leaves out the kind or the status, and the placement travels under the name "type".
void GetAdsStatusFirebaseEvent(AdType adsType, AdStatus status, const std::string& buttonName,
                               const std::string& placementId) {
    AnalyticsEvent event("get_ads_status");
    event.AddIf(adsType != AdType::NONE, "ads_type", EnumName(adsType));
    event.AddIf(status != AdStatus::NONE, "status", EnumName(status));
    event.AddIfGiven("source", StatusSource()).AddIfGiven("type", placementId).AddIfGiven("button_name", buttonName);
    event.OpenWorldInfo().Level().DetailedMode().Send();
}

// `revenue` is in dollars and goes out under two names, while RecordAdRevenueEvent passes
// `lifetime_revenue` in cents.
void AdValueEvent(const std::string& ad_unit, float revenue, const std::string& precision, float lifetime_revenue,
                  const std::string& placement_id) {
    AnalyticsEvent event("ad_value");
    event.Mode().OpenWorldInfo().Add("ad_unit", ad_unit).Add("revenue", revenue).Add("value", revenue);
    event.Add("currency", "USD").Add("precision", precision).Add("lifetime_revenue", lifetime_revenue);
    event.Add("game_screen", GetSceneNameForAnalytics()).Add("type", placement_id).Send();
}

// The threshold becomes part of the event's name: 50 is sent as "ad_ltv_50". The unit, the single
// revenue and the precision are accepted but not sent.
void LTVCohortEvents(int count, const std::string& /*ad_unit*/, float /*revenue*/, const std::string& /*precision*/,
                     float lifetime_revenue, const std::string& placement_id) {
    AnalyticsEvent event(Format("ad_ltv_{0}", count));
    event.Mode().Level().Add("lifetime_revenue", lifetime_revenue);
    event.Add("game_screen", GetSceneNameForAnalytics()).Add("type", placement_id).Send();
}

}  // namespace VNLFirebaseEventsManager
