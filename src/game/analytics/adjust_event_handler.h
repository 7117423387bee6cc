#pragma once

#include <deque>
#include <map>

#include "engine/scene/component.h"
#include "services/backends/attribution_log.h"

/// Forwards chosen events to the attribution back end, by their tokens and at most one every half second.
class AdjustEventHandler : public Component {
public:
    /// The back end's app token: a built-in one until the component is created, then the deployment's.
    std::string appToken = "pardovixbase";
    services::AttributionSettings::LogLevel logLevel = services::AttributionSettings::LogLevel::Info;
    std::string environment = "sandbox";
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;

    /// Queues the event.
    static void TrackEvent(const std::string& eventName);
    /// Sends the event at once, past the queue.
    static void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& partnerParameters);
    /// Empty for a name that the deployment's settings do not list.
    static std::string GetEventToken(const std::string& eventName);
    /// Without a connection, puts the back end into offline mode for the rest of the run.
    static void InitOfflineMode();
    static void SetDeviceToken(const std::string& token);
    static void DeferredDeeplinkCallback(const std::string& address);

    void OnCreate() override;
    void OnStart() override;

private:
    static inline Ref<AdjustEventHandler> m_instance;
    static inline std::deque<std::string> eventNameList;

    void StartSending();
    Routine SendQueued();
    void TriggerTrackEvent(const std::string& eventName);

    RoutineHandle trackEventDelayCoroutine;
};
