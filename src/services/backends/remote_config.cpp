/*
 * Fetches one JSON document over HTTP and answers typed lookups from it. A successful `Fetch`
 * replaces only the fetched copy, while lookups read the active one, so new values show once
 * `Activate` has been called. A failed fetch changes the status and leaves both copies as they
 * were.
 */
#include "services/backends/remote_config.h"

#include "engine/base/clocks.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/net/intake.h"
#include "services/services.h"

namespace services {
namespace {

/// Short, because a new player's wallet waits for the answer.
constexpr float kFetchTimeout = 3;
constexpr const char* kKind = "remoteConfig";

}  // namespace

Routine RemoteConfig::Fetch(double cacheSeconds) {
    // With `cacheSeconds` at 60, a call 20 seconds after the last success sends no request; at
    // exactly 60 it asks again.
    if (fetchedAt && clocks::UnscaledTime() - *fetchedAt < cacheSeconds) {
        co_await NextFrame();
        status = FetchStatus::Success;
        co_return;
    }

    const http::Transfer transfer =
        http::Send({.url = Url("/remote-config"), .timeout = kFetchTimeout, .maxBytes = intake::Cap(kKind)});
    co_await transfer;
    if (!transfer.Result().Succeeded()) {
        status = FetchStatus::Failure;
        co_return;
    }
    const intake::Work<intake::Result> reading = intake::DocumentLater(kKind, transfer.Result().body);
    co_await reading;
    if (!reading.Get()) {
        status = FetchStatus::Failure;
        co_return;
    }
    fetched = std::move(*reading.Get().document);
    fetchedAt = clocks::UnscaledTime();
    status = FetchStatus::Success;
}

std::optional<int64_t> RemoteConfig::Integer(std::string_view key) const {
    const std::optional<int64_t> number = ParseLong(Text(key));
    return number ? std::optional(intake::Amount(*number)) : std::nullopt;
}

std::optional<double> RemoteConfig::Number(std::string_view key) const {
    const std::optional<double> number = ParseDouble(Text(key));
    // A parsed infinity or NaN gives none instead of being clamped.
    return number && std::isfinite(*number) ? std::optional(intake::Amount(*number)) : std::nullopt;
}

}  // namespace services
