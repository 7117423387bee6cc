/*
 * Starts and stops the link to the server and hands out the back ends, each a single object made
 * at its first use. `Start` takes the base address from the options, else from the settings, and
 * with neither runs a server inside this process. `Url` joins paths onto that address, so it is of
 * use only once `Start` has set it. The probing routine runs only for a configured address.
 */
#include "services/services.h"

#include "engine/base/clocks.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "services/backends/ad_network.h"
#include "services/backends/ad_quality.h"
#include "services/backends/analytics_log.h"
#include "services/backends/attribution_log.h"
#include "services/backends/purchases.h"
#include "services/backends/remote_config.h"
#include "services/backends/store_review.h"
#include "services/server/game_server.h"

namespace services {
namespace {

constexpr float kProbeInterval = 5;  // Seconds.
constexpr float kProbeTimeout = 4;

std::unique_ptr<GameServer> ownServer;
std::string baseUrl;
RoutineHandle watcher;

Routine WatchServer() {
    // The address is read once, when the routine first runs, so `Start` sets `baseUrl` before
    // starting it.
    const http::Request ping{.url = Url("/ping"), .method = http::Method::Head, .timeout = kProbeTimeout};
    while (true) {
        const http::Transfer probe = http::Send(ping);
        co_await probe;
        // Any HTTP status counts as reachable, even 404 or 500. While the game is disconnected the
        // result is dropped.
        if (network::IsConnected()) network::SetServerReachable(probe.Result().status != 0);
        // Counted from the end of a probe: one that times out after 4 seconds puts about 9 between
        // two requests.
        co_await RealSeconds(kProbeInterval);
    }
}

// The try spans the whole function: a server that cannot be made, say for want of a port, is
// logged and play goes on offline, with `baseUrl` still empty.
void StartOwnServer(const Options& options) try {
    ownServer = std::make_unique<GameServer>(ServerSettings{
        .root = options.serverRoot.empty() ? assets::Folder() + "/server" : options.serverRoot,
        .remoteOverrides = options.remoteOverrides,
        .clock = [] { return clocks::UtcNow().EpochMilliseconds(); },
        // The assets are shared by every run; what players write stays with this one's data.
        .inbox =
            files::DataFolder().empty() ? std::filesystem::path() : std::filesystem::path(files::DataPath("server")),
    });
    baseUrl = ownServer->BaseUrl();
} catch (const std::exception& error) {
    LogError(std::string("Playing offline: ") + error.what());
    network::SetServerReachable(false);
}

}  // namespace

void Start(const Options& options) {
    Stop();
    network::SetConnected(!options.offline);
    network::SetServerReachable(true);

    baseUrl = options.serverUrl.empty() ? Settings()["server"].String() : options.serverUrl;
    if (baseUrl.empty()) return StartOwnServer(options);

    if (!http::IsAllowed(baseUrl)) throw std::runtime_error("the server must be https, or http on this machine");
    // `Url` keeps the leading slash of a path, so "host/" and "/ping" would otherwise join as
    // "host//ping".
    if (baseUrl.ends_with('/')) baseUrl.pop_back();
    watcher = StartRoutine(Forever(), WatchServer());
}

void Stop() {
    watcher.Stop();
    http::AbortAll();
    ownServer.reset();
}

std::filesystem::path OwnFeedbackFile() {
    return ownServer ? ownServer->FeedbackFile() : std::filesystem::path();
}

std::string Url(std::string_view path) {
    return baseUrl + (path.starts_with('/') ? "" : "/") + std::string(path);
}

const Json& Settings() {
    static const Json settings = assets::ReadJson("services.json");
    return settings;
}

AnalyticsLog& Analytics() {
    static AnalyticsLog analytics;
    return analytics;
}

AttributionLog& Attribution() {
    static AttributionLog attribution;
    return attribution;
}

RemoteConfig& Remote() {
    static RemoteConfig remote;
    return remote;
}

AdNetwork& Ads() {
    static AdNetwork ads;
    return ads;
}

AdQuality& AdQualityCompanion() {
    static AdQuality companion;
    return companion;
}

Purchases& Purchasing() {
    static Purchases purchases;
    return purchases;
}

StoreReview& Review() {
    static StoreReview review;
    return review;
}

}  // namespace services
