/*
 * Turns a filled-in description of an unlock, an attempt or a purchase the player cannot afford
 * into analytics events. For unlocks and attempts, Describe begins the event with the fields they
 * share, small helpers append the price and customisation, and the public function adds the
 * context and sends it. Most empty fields are dropped on the way, so a caller fills in only what
 * applies. UnlockItemFirebaseEvent also passes the unlock on to Adjust, which
 * UnlockItemAttemptFirebaseEvent does not.
 */
#include "game/analytics/catalogue/unlock_events.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/analytics/adjust_event_handler.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/links/cars_link.h"
#include "game/analytics/links/level_link.h"
#include "game/analytics/play_context.h"
#include "game/core/constants/mode_words.h"

namespace VNLFirebaseEventsManager {
namespace {

// The rows in ParametersOf fill these names by position. All three are strings, so reordering them
// compiles and silently reports amounts under the wrong names.
struct CurrencyParameters {
    std::string spent, undiscounted, earned;
};

/// None for a video and for no currency.
std::optional<CurrencyParameters> ParametersOf(CurruncySpentTypeForEvents currency) {
    using enum CurruncySpentTypeForEvents;
    // A currency without a case here has its amounts left out without any error, so a new one
    // needs its row.
    switch (currency) {
        case KEY: return {{"key_spent", "actual_count_key", "count_keys"}};
        case COINS: return {{"coins_spent", "actual_count_coins", "count_coins"}};
        case BLUEPRINTS: return {{"blueprint_spent", "actual_count_blueprint", "count_bps"}};
        default: return std::nullopt;
    }
}

// The item type is added even when it is empty, while the other fields are left out. The event is
// returned unsent.
AnalyticsEvent Describe(const std::string& eventName, const UnlockedItem& item) {
    AnalyticsEvent event(eventName);
    event.Add("item_type", item.item_type).AddIfGiven("source", item.source);
    event.AddIfGiven("item_category", item.item_category).AddIfGiven("item_name", item.item_name);
    event.AddIfGiven("item_no", item.item_no).AddIfGiven("type", item.type).AddIfGiven("type_old", item.type_old);
    event.AddIfGiven("currency_type", item.currency_type).AddIfGiven("iap", item.iap);
    event.AddIfGiven("count", item.count).AddIfGiven("end_reason", item.endReason);
    return event;
}

// A price of "500" in COINS goes out as "coins_spent". Without a currency that has names, the
// price is dropped even if it is filled in.
void AddPrice(AnalyticsEvent& event, const UnlockedItem& item) {
    if (const auto names = ParametersOf(item.curruncy_spent_type)) event.AddIfGiven(names->spent, item.curruncy_spent);
}

// The spent and the earned currency are looked up separately, because an unlock may cost one and
// grant another. Paying coins and receiving keys uses "actual_count_coins" for the first and
// "count_keys" for the second.
void AddAmounts(AnalyticsEvent& event, const UnlockedItem& item) {
    event.AddIfPositive("more_actual_count_coins", item.more_actual_amount);
    if (const auto names = ParametersOf(item.curruncy_spent_type)) {
        event.AddIfPositive(names->undiscounted, item.discount_spend_actual_amount);
    }
    if (const auto names = ParametersOf(item.curruncy_earned_type)) {
        event.AddIfPositive(names->earned, item.curruncy_earned);
    }
}

void AddCustomisation(AnalyticsEvent& event, const UnlockedItem& item) {
    // Indexed by the value of CustomiseOptionsForEvent, so the order must follow that enum. DECALS
    // (2) and POLICE_DECAL (6) share one word on purpose of the index, and a new enum value
    // without an entry makes at() throw.
    constexpr std::array kPrefixes{"", "color", "decal", "rims", "spoiler", "neon", "decal"};
    const CustomiseOptionsForEvent kind = item.customise_option_type;
    // Also keeps the empty first prefix from being used, which would produce a parameter called
    // "_no".
    if (kind == CustomiseOptionsForEvent::NONE || item.customise_option_no.empty()) return;

    const std::string prefix = kPrefixes.at(static_cast<size_t>(kind));
    event.Add(prefix + "_no", item.customise_option_no);
    // Only paint has a finish. COLORS with number "4" gives "color_no" 4, the finish in lower case
    // as "type_name", and "color_tag"; RIMS gives just "rims_no" and "rims_tag".
    event.AddIf(kind == CustomiseOptionsForEvent::COLORS, "type_name", ToLower(EnumName(item.typeName)));
    event.Add(prefix + "_tag", EnumName(item.tagName));
}

// The checks add up rather than exclude each other: a car unlocked by video tracks "unlock_item",
// "car_unlock" and "car_unlocked_by_video". They compare exact words, so a caller that spells the
// type or action differently loses the specific events.
void Attribute(const UnlockedItem& item) {
    const bool byVideo = item.action == "video";
    AdjustEventHandler::TrackEvent("unlock_item");
    if (item.item_type == "chapter") AdjustEventHandler::TrackEvent("chapter_unlock");
    if (item.item_type == "car") AdjustEventHandler::TrackEvent("car_unlock");
    if (item.item_type == "car" && byVideo) AdjustEventHandler::TrackEvent("car_unlocked_by_video");
    if (item.item_type == "color" && byVideo) AdjustEventHandler::TrackEvent("color_unlock_by_video");
}

std::string NotEnoughLabel(const NotEnoughReport& report) {
    // Indexed by the value of StorePreference, so the words must stay in that enum's order.
    constexpr std::array kCurrencyWords{"coins", "keys", "bp", ""};
    const std::string currency = kCurrencyWords.at(static_cast<size_t>(report.currency));
    const std::string label = "not_enough_" + currency + "_popup_" + report.type;
    if (!report._type.empty()) return label;
    // With the word "keys" and the type "car", an open garage gives
    // "not_enough_keys_popup_car_catalogue" and a closed one ends in "_levelend".
    return label + (ReportedCars::garageOpen() ? "_catalogue" : "_levelend");
}

// The first match wins, so the order is the priority: the game over screen, then the revive popup,
// then the garage. The caller's own source is the last resort.
std::string NotEnoughSource(const NotEnoughReport& report) {
    if (LevelScreens::gameOverShowing()) return VNLGameConstants::GetOWActiveEventNameOnly() + "_levelend";
    if (LevelScreens::revivePopupShown()) return "revive";
    if (!ReportedCars::garageOpen()) return report.source;
    return ReportedCars::garageShortSource();
}

}  // namespace

void UnlockItemFirebaseEvent(const UnlockedItem& item) {
    AnalyticsEvent event = Describe("unlock_item", item);
    event.AddIfGiven("passenger", item.passenger_name);
    if (play_context::IsFreeMode()) event.OpenWorldInfo();
    AddPrice(event, item);
    AddAmounts(event, item);
    AddCustomisation(event, item);
    event.AddIfGiven("action", item.action);
    // The default of -1 means that no videos were involved, whereas 0 is a real count and is sent.
    // The ratio goes out only together with the count.
    if (item.count_rv >= 0) {
        event.Add("count_rv", item.count_rv).Add("count_rv_to_interstitals_ads", item.count_rv_to_interstitals_ads);
    }
    event.AddIfPositive("count_collect", item.countCollect).SessionCount().Level().DetailedMode().Send();
    Attribute(item);
}

void UnlockItemAttemptFirebaseEvent(const UnlockedItem& item) {
    AnalyticsEvent event = Describe("unlock_item_attempt", item);
    // The passenger of an attempt comes from the play context and only in free mode, while a
    // finished unlock takes the name from the item.
    if (play_context::IsFreeMode()) event.OpenWorldInfo().PassengerEventName().Passenger();
    event.AddIfGiven("popup", item.popup);
    AddPrice(event, item);
    AddCustomisation(event, item);
    event.AddIfGiven("action", item.action).Level().DetailedMode().Send();
}

// Does not pass through Describe, so the caller has to leave out the parameters that do not apply.
void UnlockItemEventCustom(const EventPairs& customParameters, int isAttemptOrUnlockOrBoth) {
    AnalyticsEvent event("unlock_item");
    common_parameters::SendUnlock(event.DetailedMode().Level().Add(customParameters), isAttemptOrUnlockOrBoth);
}

void DisplayNotEnoughPopupEvent(const NotEnoughReport& report) {
    LogInfo("DisplayNotEnoughPopupEvent..");
    AnalyticsEvent event("display_not_enough_popup");
    event.AddIfGiven("content_name", report.contentName).ChapterInfo();
    event.AddIfGiven("investment_name", report.investment_name);
    event.AddIfGiven("investment_period", report.investment_period);
    event.AddIfGiven("item_category", report.itemCategory).AddIfPositive("item_no", report.itemNo);
    // The parameter's name is itself data: the label "color_no" with 3 is sent as "color_no" 3.
    // Without a label there is no name to send the number under, so it is skipped.
    event.AddIf(!report.custItemLabel.empty(), report.custItemLabel, report.custItemNo);
    event.Add("item_name", report.itemName).Add("type", NotEnoughLabel(report));
    event.AddIfGiven("source", NotEnoughSource(report)).AddIfGiven("type_name", report.typeName);
    event.Add("popup_type", EnumName(report.currency)).Add("action", report.action).Send();
}

}  // namespace VNLFirebaseEventsManager
