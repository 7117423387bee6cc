/*
 * Gathers the parameters of one event in a list and hands them to VNLFirebaseHelper. The builder
 * methods append to the list and return the same object, so that calls chain. Those that read the
 * game's state do so when they are called, not when the event is sent. Sending leaves the list as
 * it is, so one event can go out again under another name.
 */
#include "game/analytics/analytics_event.h"

#include "engine/base/strings.h"
#include "game/core/constants/run_state.h"

#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/score_manager.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;

// Names are not compared: adding one twice leaves two pairs, in call order.
AnalyticsEvent& AnalyticsEvent::Add(std::string parameter, EventValue value) {
    pairs.push_back({std::move(parameter), std::move(value)});
    return *this;
}

AnalyticsEvent& AnalyticsEvent::Add(const EventPairs& more) {
    pairs.insert(pairs.end(), more.begin(), more.end());
    return *this;
}

// The caller works out `value` before the condition is tested, so it must be computable even when
// the condition is false. Where that does not hold, as with an empty optional, use a plain `if`,
// as ChapterInfo does for the event id.
AnalyticsEvent& AnalyticsEvent::AddIf(bool condition, std::string parameter, EventValue value) {
    return condition ? Add(std::move(parameter), std::move(value)) : *this;
}

AnalyticsEvent& AnalyticsEvent::AddIfGiven(std::string parameter, const std::string& text) {
    return AddIf(!text.empty(), std::move(parameter), text);
}

// Zero counts as not given: 3 is added, 0 and -1 are not.
AnalyticsEvent& AnalyticsEvent::AddIfPositive(std::string parameter, int number) {
    return AddIf(number > 0, std::move(parameter), number);
}

AnalyticsEvent& AnalyticsEvent::Mode() {
    return Add("content_name", GetTheCurrentModeStringForFirebaseEvents());
}

AnalyticsEvent& AnalyticsEvent::ModeName() {
    // Lowered as ASCII, not by the player's language: Turkish would make NIGHT "nıght".
    return Add("content_name", ToLower(EnumName(curMode)));
}

AnalyticsEvent& AnalyticsEvent::DetailedMode() {
    return Add("content_name", GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents());
}

AnalyticsEvent& AnalyticsEvent::ChapterTitle() {
    return Add("content_name", GetCurrentChapterName());
}

AnalyticsEvent& AnalyticsEvent::Level() {
    return Add("level", lastPlayedLevelInt());
}

AnalyticsEvent& AnalyticsEvent::LevelType() {
    return AddIfGiven("level_type", play_context::TimePeriodName());
}

AnalyticsEvent& AnalyticsEvent::LevelTime(std::string parameter) {
    return Add(std::move(parameter), play_context::LevelSeconds());
}

AnalyticsEvent& AnalyticsEvent::City() {
    return Add("city_name", play_context::CityName());
}

AnalyticsEvent& AnalyticsEvent::Source() {
    return Add("source", levelFromSource);
}

AnalyticsEvent& AnalyticsEvent::SourceType() {
    return Add("source_type", openworldEventsLevelSource);
}

AnalyticsEvent& AnalyticsEvent::SessionCount() {
    return Add("session_count", SessionCounter);
}

AnalyticsEvent& AnalyticsEvent::Controls() {
    return Add("controls", CurrentSelectedControlForFirebaseEvents());
}

AnalyticsEvent& AnalyticsEvent::OpeningBalances() {
    return Balances("opening");
}

AnalyticsEvent& AnalyticsEvent::ClosingBalances() {
    return Balances("closing");
}

// The prefix begins all three names, as in "opening_coin_balance". The balances are read here, so
// the opening ones must be added before the player's coins, blueprints or keys change, even if the
// event is sent afterwards.
AnalyticsEvent& AnalyticsEvent::Balances(const std::string& prefix) {
    Add(prefix + "_coin_balance", ScoreManager::GetCoinBalance());
    Add(prefix + "_bp_balance", ScoreManager::GetBluePrintsBalance());
    return Add(prefix + "_key_balance", ScoreManager::GetKeysBalance());
}

// Outside free mode the level is all that is added. In free mode the event's number and name are
// added independently, each if there is one, and a minimap drive counts only while no mission is
// active.
AnalyticsEvent& AnalyticsEvent::ChapterInfo() {
    if (!play_context::IsFreeMode()) return Level();
    if (const auto id = play_context::EventId()) Add("event_level_no", *id);
    AddIfGiven("event_name", GetOWActiveEventNameOnly());
    if (play_context::HasMapPointer() && !MissionManager::IsMissionActive()) {
        Add("event_name", minimapDriveName).Add("destination", MiniMapVariables::Destination);
    }
    return City();
}

// Differs from ChapterInfo in free mode: the event's name and number go in together or not at all,
// the passenger is added, and a minimap drive comes without its destination.
AnalyticsEvent& AnalyticsEvent::OpenWorldInfo() {
    if (!play_context::IsFreeMode()) return Level();
    if (const std::optional<int> eventId = play_context::EventId(); EventHandler::IsEventActive() && eventId) {
        Add("event_name", GetOWActiveEventNameOnly()).Add("event_level_no", *eventId);
    }
    Passenger();
    // The instance is tested first, since the map pointer is read through it.
    const bool hasPointer = MinimapUIHandler::instance && MinimapUIHandler::instance->mapPointerObject;
    AddIf(hasPointer && !MissionManager::IsMissionActive(), "event_name", minimapDriveName);
    return City();
}

AnalyticsEvent& AnalyticsEvent::Passenger() {
    const bool applies = play_context::IsFreeMode() && play_context::HasPassenger();
    return AddIf(applies, "passenger", play_context::PassengerName());
}

AnalyticsEvent& AnalyticsEvent::PassengerEventName() {
    return AddIf(play_context::IsFreeMode() && play_context::HasPassenger(), "event_name", passengerEventName);
}

void AnalyticsEvent::Send() const {
    SendAs(name);
}

void AnalyticsEvent::SendAs(const std::string& otherName) const {
    VNLFirebaseHelper::LogFireBaseEvent(otherName, pairs);
}

void AnalyticsEvent::SendWithFirstTime(const std::string& firstTimeName) const {
    VNLFirebaseHelper::LogFTUEEvent(firstTimeName, "", pairs);
    Send();
}

// LogFirebaseEvent and the LogFireBaseEvent of SendAs and LeaveOpen are two functions, told apart
// by one capital letter.
void AnalyticsEvent::SendAsText() const {
    VNLFirebaseHelper::LogFirebaseEvent(name, pairs);
}

// Makes one call for each pair, all under the same event name, so an event without parameters
// makes no call.
void AnalyticsEvent::LeaveOpen() const {
    for (const EventPair& pair : pairs) VNLFirebaseHelper::LogFireBaseEvent(name, pair.name, pair.value);
}
