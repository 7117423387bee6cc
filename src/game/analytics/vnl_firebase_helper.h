#pragma once

#include <functional>
#include <map>

#include "game/analytics/event_value.h"

/// The analytics client. It may be called at any moment: until the back end is ready every call is held, and then
/// replayed in order. To build an event in one expression, see AnalyticsEvent.
namespace VNLFirebaseHelper {

/// Adds one parameter to the pending event and sends the event when `sendTrigger` is set. A pending event of another
/// name is sent first.
void LogFireBaseEvent(const std::string& eventCategory, const std::string& eventAction, const EventValue& eventLabel,
                      bool sendTrigger = false);

/// Adds the pairs in order; the last one sends the event.
void LogFireBaseEvent(const std::string& eventCategory, const EventPairs& parameters);

/// Sends a whole event past the pending one. Names become lower snake case and every value a text.
void LogFirebaseEvent(const std::string& evtName, const EventPairs& parameters = {});

/// Sends a ready list past the pending event, unchanged. The map is for a second service, which is switched off.
void LogFireBaseDirectly(const std::string& currentEvent,
                         const services::AnalyticsParameters& dictionaryOfFirebaseParam,
                         const std::map<std::string, std::string>& dictionaryOfAnalyticsParam = {});

/// Events with a list of texts are for the second service, which is switched off: this sends nothing.
inline void LogRichEvent(const std::string& /*eventName*/, const std::vector<std::string>& /*values*/) {}

/// Sends the back end's own sign-in event.
void LogEvent();

void UserProperty(const std::string& name, const std::string& property);

/// Sent once per install, remembered by the preference `evt` + `key`.
void LogFTUEEvent(const std::string& evt, const std::string& param, const std::string& value, const std::string& key);
void LogFTUEEvent(const std::string& evt, const std::string& key, const EventPairs& parameters);

/// These say where the player is. They add to the pending event `eventName` and never send it.
void LogChapterDependedInfo(const std::string& eventName);
void LogOWEventsInfo(const std::string& eventName);
void LogPassengerInfo(const std::string& eventName);
void LogOnlyPassengerInfo(const std::string& eventName);
void LogPassengerEventNameOnly(const std::string& eventName);

/// The "source" word of the pause or end screen that is showing, else empty.
std::string CheckOWEventSource();

}  // namespace VNLFirebaseHelper
