/*
 * Records sessions, device tokens and events as JSON lines and raises a signal with the outcome.
 * Start must come before TrackEvent, which fails without a session; SetDeviceToken writes in
 * either case. Signals are raised within the call itself, not posted to a later frame.
 */
#include "services/backends/attribution_log.h"

#include "engine/base/json.h"
#include "engine/storage/files.h"

namespace services {

void AttributionLog::Start(const AttributionSettings& settings) {
    // Starting again with an empty token also ends the ability to track events.
    isStarted = !settings.appToken.empty();
    if (!isStarted) return sessionFailed("no app token");

    const Json session = Json::Object({{"session", settings.appToken},
                                       {"environment", settings.environment},
                                       {"urlStrategy", settings.urlStrategy},
                                       {"quiet", settings.logLevel == AttributionSettings::LogLevel::Suppress},
                                       {"sendInBackground", settings.sendInBackground},
                                       {"eventBuffering", settings.eventBuffering},
                                       {"launchDeferredDeeplink", settings.launchDeferredDeeplink}});
    // Must be checked before the session is appended, since that creates the log. The ".old" name
    // counts too, because a full log is renamed to it and may for a time be the only one there.
    const bool isFirstSession = !files::Exists(files::DataPath("attribution.jsonl")) &&
                                !files::Exists(files::DataPath("attribution.jsonl.old"));
    file.Append(session);
    sessionTracked(session.Dump());
    if (!isFirstSession) return;
    const Json attribution = Json::Object({{"trackerName", "Organic"}, {"network", "Organic"}});
    file.Append(Json::Object({{"attribution", attribution}}));
    attributionChanged(attribution.Dump());
}

void AttributionLog::SetDeviceToken(const std::string& token) {
    file.Append(Json::Object({{"deviceToken", token}}));
}

void AttributionLog::TrackEvent(const std::string& token, const PartnerParameters& partnerParameters) {
    if (!isStarted) return eventFailed("no session for " + token);

    Json event = Json::Object({{"token", token}, {"offline", isOffline}});
    // Without partner parameters the record has no "partner" key at all, rather than an empty
    // object.
    if (!partnerParameters.empty()) {
        event.Set("partner", Json::Object({partnerParameters.begin(), partnerParameters.end()}));
    }
    file.Append(event);
    eventTracked(event.Dump());
}

}  // namespace services
