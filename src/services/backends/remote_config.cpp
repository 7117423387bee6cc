#include "services/backends/remote_config.h"

#include "engine/base/clocks.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "services/services.h"

namespace services {
namespace {

/// Short, because a new player's wallet waits for the answer.
constexpr float kFetchTimeout = 3;

}  // namespace

Routine RemoteConfig::Fetch(double cacheSeconds) {
    if (fetchedAt && clocks::UnscaledTime() - *fetchedAt < cacheSeconds) {
        co_await NextFrame();
        status = FetchStatus::Success;
        co_return;
    }

    const http::Transfer transfer = http::Send({.url = Url("/remote-config"), .timeout = kFetchTimeout});
    co_await transfer;
    const std::optional<Json> document = Json::Parse(transfer.Result().body);
    if (!transfer.Result().Succeeded() || !document || !document->IsObject()) {
        status = FetchStatus::Failure;
        co_return;
    }
    fetched = *document;
    fetchedAt = clocks::UnscaledTime();
    status = FetchStatus::Success;
}

std::optional<int64_t> RemoteConfig::Integer(std::string_view key) const {
    return ParseLong(Text(key));
}

std::optional<double> RemoteConfig::Number(std::string_view key) const {
    const std::optional<double> number = ParseDouble(Text(key));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace services
