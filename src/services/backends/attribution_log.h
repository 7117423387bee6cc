#pragma once

#include <map>
#include <string>

#include "engine/base/signal.h"
#include "services/backends/json_lines_file.h"

namespace services {

struct AttributionSettings {
    enum class LogLevel { Info, Suppress };

    std::string appToken;
    std::string environment;
    std::string urlStrategy;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
};

/// The attribution back end: sessions and event tokens go to "attribution.jsonl" and never leave the machine.
class AttributionLog {
public:
    using PartnerParameters = std::map<std::string, std::string>;

    /// Each passes a description of what happened.
    Signal<const std::string&> sessionTracked, sessionFailed, eventTracked, eventFailed;
    /// The install's attribution became known: at the first session of a data folder, which is an organic install.
    Signal<const std::string&> attributionChanged;

    /// Begins a session. Without an app token it fails, and so does every event.
    void Start(const AttributionSettings& settings);
    /// Events tracked in offline mode are marked as such.
    void SetOfflineMode(bool on) { isOffline = on; }
    void SetDeviceToken(const std::string& token);
    void TrackEvent(const std::string& token, const PartnerParameters& partnerParameters = {});

private:
    JsonLinesFile file{"attribution.jsonl"};
    bool isStarted = false;
    bool isOffline = false;
};

}  // namespace services
