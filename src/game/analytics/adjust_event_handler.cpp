/*
 * Translates event names into tokens and passes them to the attribution back end. Names without
 * parameters wait in a static queue, which a routine of the component empties at a fixed pace;
 * names with partner parameters skip it. Both ways meet in Send, which looks up the token. The
 * queue can fill before the component exists, and OnCreate then starts on it.
 */
#include "game/analytics/adjust_event_handler.h"

#include "engine/base/json.h"
#include "engine/net/network.h"
#include "engine/platform/platform.h"
#include "services/backends/attribution_log.h"
#include "services/services.h"

namespace {

constexpr float waitForSeconds = 0.5f;  // Between two sends.

const Json& Tokens() {
    return services::Settings()["attribution"];
}

/// Each event's token, as the deployment's settings list them.
const Json& eventTokenIdDict() {
    return Tokens()["eventTokens"];
}

// An event without a token is logged and dropped; a queued one leaves the queue all the same.
void Send(const std::string& eventName, const services::AttributionLog::PartnerParameters& partnerParameters) {
    const std::string token = AdjustEventHandler::GetEventToken(eventName);
    if (token.empty()) return LogError("No attribution token for " + eventName);
    LogInfo(Format("Attribution: {0} is {1}", eventName, token));
    AdjustEventHandler::InitOfflineMode();
    services::Attribution().TrackEvent(token, partnerParameters);
}

}  // namespace

void AdjustEventHandler::OnCreate() {
    appToken = Tokens()["appToken"].String();
    m_instance = this;
    Self().KeepAcrossLoads();
    if (!eventNameList.empty()) StartSending();
}

void AdjustEventHandler::OnStart() {
    // These two replace the header's defaults and must be set before Start copies them into the
    // settings below.
    logLevel = services::AttributionSettings::LogLevel::Suppress;
    environment = "production";
    services::AttributionLog& backEnd = services::Attribution();
    for (auto* notice : {&backEnd.sessionTracked, &backEnd.sessionFailed, &backEnd.eventTracked, &backEnd.eventFailed,
                         &backEnd.attributionChanged}) {
        notice->Add(*this, [](const std::string& details) { LogInfo("Attribution: " + details); });
    }
    backEnd.Start({.appToken = appToken,
                   .environment = environment,
                   .urlStrategy = "india",
                   .logLevel = logLevel,
                   .sendInBackground = sendInBackground,
                   .eventBuffering = eventBuffering,
                   .launchDeferredDeeplink = launchDeferredDeeplink});
}

void AdjustEventHandler::TrackEvent(const std::string& eventName) {
    eventNameList.push_back(eventName);
    // Without an instance the event just stays queued until OnCreate.
    if (m_instance) m_instance->StartSending();
}

void AdjustEventHandler::TrackEvent(const std::string& eventName,
                                    const std::map<std::string, std::string>& partnerParameters) {
    Send(eventName, partnerParameters);
}

std::string AdjustEventHandler::GetEventToken(const std::string& eventName) {
    return eventTokenIdDict()[eventName].String();
}

void AdjustEventHandler::InitOfflineMode() {
    if (!network::IsOnline()) services::Attribution().SetOfflineMode(true);
}

void AdjustEventHandler::SetDeviceToken(const std::string& token) {
    services::Attribution().SetDeviceToken(token);
}

void AdjustEventHandler::DeferredDeeplinkCallback(const std::string& address) {
    platform::OpenAddress(address);
}

void AdjustEventHandler::StartSending() {
    // One routine at a time: two would draw on the same queue and halve the interval. A running
    // one picks up new events itself.
    if (!trackEventDelayCoroutine.IsRunning()) trackEventDelayCoroutine = Start(SendQueued());
}

Routine AdjustEventHandler::SendQueued() {
    co_await Seconds(waitForSeconds);
    while (!eventNameList.empty()) {
        TriggerTrackEvent(eventNameList.front());
        // Removed only after sending, because TriggerTrackEvent holds a reference to the front
        // element.
        eventNameList.pop_front();
        // Also waits after the last event, so one queued meanwhile keeps its distance. Three
        // events queued together go out about 0.5, 1 and 1.5 seconds after the start.
        co_await Seconds(waitForSeconds);
    }
}

void AdjustEventHandler::TriggerTrackEvent(const std::string& eventName) {
    Send(eventName, {});
}
