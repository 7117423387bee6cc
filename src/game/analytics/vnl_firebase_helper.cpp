/*
 * Collects parameters into one pending event and hands it to the analytics back end. Single
 * parameters pass through RunOrHold into AddToPending, which sends the event on its last parameter
 * or when another event's name arrives; ready lists skip that state. The helpers that tell where
 * the player is leave the event open, so the caller follows them with a sending parameter under
 * the same event name.
 */
#include "game/analytics/vnl_firebase_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/links/events_link.h"
#include "game/analytics/vnl_firebase_initialize.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "services/services.h"

std::string EventValue::AsText() const {
    if (!value) return {};
    // Decimals began as floats; printed as doubles they would show the noise of the widening.
    if (const double* decimal = std::get_if<double>(&*value)) return fmt::to_string(static_cast<float>(*decimal));
    return std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
}

namespace VNLFirebaseHelper {
namespace {

// One pending event is shared by all callers. It is touched only in work that went through
// RunOrHold, so held and direct calls build it in the order they were made.
std::string currentEvent;
services::AnalyticsParameters listOfParams;

void SendPending() {
    services::Analytics().LogEvent(std::exchange(currentEvent, {}), std::exchange(listOfParams, {}));
}

// An empty currentEvent means that nothing is pending. If "a" holds two parameters and one for "b"
// comes, "a" goes out with its two and "b" starts with one.
void AddToPending(const std::string& event, services::AnalyticsParameter parameter, bool isLast) {
    if (!currentEvent.empty() && currentEvent != event) SendPending();
    currentEvent = event;
    listOfParams.push_back(std::move(parameter));
    if (isLast) SendPending();
}

std::string Normalised(std::string_view name) {
    std::string word = ToLower(Trim(name));
    std::ranges::replace(word, ' ', '_');
    return word;
}

bool ClaimFirstTime(const std::string& key) {
    if (prefs::Has(key)) return false;
    prefs::SetInt(key, 1);
    return true;
}

}  // namespace

void LogFireBaseEvent(const std::string& eventCategory, const std::string& eventAction, const EventValue& eventLabel,
                      bool sendTrigger) {
    // A parameter without a value is dropped along with its trigger: if it was the last, the event
    // stays pending until a later call sends it.
    if (!eventLabel.value) return;
    VNLFirebaseInitialize::RunOrHold([=] {
        AddToPending(eventCategory, {eventAction, *eventLabel.value}, sendTrigger);
    });
}

void LogFireBaseEvent(const std::string& eventCategory, const EventPairs& parameters) {
    for (const EventPair& pair : parameters) {
        // The last pair is known by its address, not its content, so an equal pair earlier in the
        // list does not send the event too soon.
        LogFireBaseEvent(eventCategory, pair.name, pair.value, &pair == &parameters.back());
    }
}

void LogFirebaseEvent(const std::string& evtName, const EventPairs& parameters) {
    services::AnalyticsParameters texts;
    std::string lines;
    for (const EventPair& pair : parameters) {
        // Here a pair without a value is kept as an empty text. Each value is stored as a string,
        // which the std::get below relies on.
        texts.push_back({Normalised(pair.name), pair.value.AsText()});
        lines += "\n" + texts.back().name + ":" + std::get<std::string>(texts.back().value);
    }
    LogInfo(Normalised(evtName) + " {" + lines + "\n}");
    LogFireBaseDirectly(Normalised(evtName), texts);
}

void LogFireBaseDirectly(const std::string& currentEvent,
                         const services::AnalyticsParameters& dictionaryOfFirebaseParam,
                         const std::map<std::string, std::string>& /*dictionaryOfAnalyticsParam*/) {
    VNLFirebaseInitialize::RunOrHold([=] { services::Analytics().LogEvent(currentEvent, dictionaryOfFirebaseParam); });
}

void LogEvent() {
    LogFireBaseDirectly(services::AnalyticsLog::kSignInEvent, {});
}

void UserProperty(const std::string& name, const std::string& property) {
    VNLFirebaseInitialize::RunOrHold([=] { services::Analytics().SetUserProperty(name, property); });
}

void LogFTUEEvent(const std::string& evt, const std::string& param, const std::string& value, const std::string& key) {
    LogFTUEEvent(evt, key, {{param, value}});
}

void LogFTUEEvent(const std::string& evt, const std::string& key, const EventPairs& parameters) {
    // The claim is made at the call, not at the sending, so a repeat while the back end is still
    // starting adds nothing.
    if (ClaimFirstTime(evt + key)) LogFireBaseEvent(evt, parameters);
}

void LogChapterDependedInfo(const std::string& eventName) {
    AnalyticsEvent(eventName).ChapterInfo().LeaveOpen();
}

void LogOWEventsInfo(const std::string& eventName) {
    AnalyticsEvent(eventName).OpenWorldInfo().LeaveOpen();
}

void LogPassengerInfo(const std::string& eventName) {
    AnalyticsEvent(eventName).PassengerEventName().Passenger().LeaveOpen();
}

void LogOnlyPassengerInfo(const std::string& eventName) {
    AnalyticsEvent(eventName).Passenger().LeaveOpen();
}

void LogPassengerEventNameOnly(const std::string& eventName) {
    AnalyticsEvent(eventName).PassengerEventName().LeaveOpen();
}

std::string CheckOWEventSource() {
    const std::string feature = VNLGameConstants::GetOWActiveEventNameOnly();
    // The first loaded scene in this order names the source, so an end screen wins over a pause
    // screen. With the feature "sprint" a pause gives "sprint_pause".
    if (scenes::IsLoaded("GameOver")) return feature + "_levelend";
    if (scenes::IsLoaded("Pause")) return feature.empty() ? "pause" : feature + "_pause";
    if (scenes::IsLoaded(VNLGameConstants::InterimSceneName)) return "interim_screen";

    const bool isFreeDrive = VNLGameConstants::curMode == VNLGameConstants::ChapterMode::FREE;
    return isFreeDrive && ChallengeScreens::rewardShowing() ? feature + "_interim" : "";
}

}  // namespace VNLFirebaseHelper
