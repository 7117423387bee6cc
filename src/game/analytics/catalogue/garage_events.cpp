/*
 * Reports how cars are gained in the garage and what the player does with their customisation.
 * Each function builds one analytics event from its arguments, and the car functions add progress
 * read from the globals, such as the mode, the sessions or the last level. Buying a car, and on
 * request unlocking one by video, also tells AdjustEventHandler, after the analytics event. Some
 * parameter names are themselves made from arguments, so a caller's choice of key or currency
 * decides what the report contains.
 */
#include "game/analytics/catalogue/garage_events.h"

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "game/analytics/adjust_event_handler.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/date_master.h"
#include "game/analytics/links/vehicle_link.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"

using namespace VNLGameConstants;

namespace VNLFirebaseEventsManager {

void CarUnlock(const std::string& car_name, int car_number, const std::string& source,
               const std::string& unlock_by_para_key, int unlock_by_para_value, const std::string& used_key,
               const std::string& used_value, const std::string& vehicle_category) {
    AnalyticsEvent event("car_unlock");
    // The first car, number 0, is reported as 1. Callers must not add the 1 themselves.
    event.Add("car_name", car_name).Add("car_no", car_number + 1);
    event.Add("content_name", ToLower(EnumName(curMode))).Level().Add("source", source);
    event.Add("session", SessionCounter).Add("days_since_install", DateMaster::DayNumber());
    // The key is used as the parameter's name: "coins" with 5000 reports "coins" = 5000. Unlike
    // the second pair, this one is added without a test, so the key must not be empty.
    event.Add("gameplays", GamePlayCounter).Add(unlock_by_para_key, unlock_by_para_value);
    // The outer test covers the name and AddIfGiven the value, since a value without a name could
    // not be reported.
    if (!used_key.empty()) event.AddIfGiven(used_key, used_value);
    if (ReportedVehicle::modelLoaded()) event.Add("color", 1);
    event.Add("car_category", vehicle_category).Send();
}

void CarBuy(const std::string& car_name, int car_number, const std::string& car_category,
            const std::string& product_id) {
    AnalyticsEvent event("car_buy");
    event.Add("car_name", car_name).Add("car_no", car_number + 1);
    event.Add("content_name", ToLower(EnumName(curMode))).Level().Add("source", "garage");
    // The day count goes out as text here but as a number in CarUnlock, which matters to anything
    // that reads both.
    event.Add("session", SessionCounter).Add("days_since_install", std::to_string(DateMaster::DayNumber()));
    event.Add("gameplays", GamePlayCounter).Add("car_category", car_category).Add("product_id", product_id).Send();
    // A purchase is also an unlock for the attribution service, so it gets two events where
    // analytics gets the single "car_buy".
    AdjustEventHandler::TrackEvent("car_buy");
    AdjustEventHandler::TrackEvent("car_unlock");
}

void CarUnlockedByVideo(const std::string& car_name, int car_number, const std::string& source, int video_count,
                        const std::string& vehicle_category, bool track_adjust) {
    AnalyticsEvent event("car_unlocked_by_video");
    event.Add("car_name", car_name).Add("source", source).Add("car_no", car_number + 1);
    event.Add("car_category", vehicle_category).Add("current_level", lastPlayedLevel);
    event.DetailedMode().Add("video_count", video_count).Send();
    // The flag governs the attribution event alone; the analytics event above is sent either way.
    if (track_adjust) AdjustEventHandler::TrackEvent("car_unlocked_by_video");
}

void SelectCustomisation(const std::string& item_name, const std::string& item_category, int itemNo,
                         CustomiseOptions itemType, int type_no, bool isLocked, CarPaintFinish::Type type_name) {
    AnalyticsEvent event("select_customisation");
    event.Add("item_name", item_name).Add("item_category", item_category).Add("item_no", itemNo);
    event.Add("type_no", type_no).Add("item_type", ToLower(EnumName(itemType)));
    // `type_name` defaults to GLOSSY, so without this test a rim or a decal would be reported with
    // a paint finish.
    event.AddIf(itemType == CustomiseOptions::COLORS, "type_name", ToLower(EnumName(type_name)));
    // LockState asks whether the item is unlocked, so the flag has to be turned round.
    event.Add("action", "tap").Add("state", common_parameters::LockState(!isLocked)).Send();
}

void ResetCustomisation(const std::string& item_name, const std::string& type, int type_no) {
    AnalyticsEvent event("tap_clear");
    event.Add("action", "tap").Add("item_name", item_name).Add("type", type).Add("type_no", type_no).Send();
}

void ResetAllCustomisation(const std::string& item_name) {
    AnalyticsEvent("tap_clear_all").Add("action", "tap").Add("item_name", item_name).Send();
}

void DisplayCustomisationPopup(const std::string& itemName, int itemNo, const std::string& itemCategory,
                               const std::string& itemType, const std::string& currency, int price,
                               const std::string& action, const std::string& source) {
    AnalyticsEvent event("display_customization_popup");
    event.ChapterTitle().Level().Add("item_category", itemCategory).Add("item_name", itemName).Add("item_no", itemNo);
    // An empty source passed on purpose ends up as the same word as the default argument.
    event.Add("type", itemType).Add("source", source.empty() ? "catalog" : source);
    // The currency completes the parameter's name: "coins" with a price of 500 gives "count_coins"
    // = 500.
    event.Add("count_" + currency, price).Add("action", action).Send();
}

}  // namespace VNLFirebaseEventsManager
