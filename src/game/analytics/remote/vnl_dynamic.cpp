/*
 * Takes one number, the cache time of the remote configuration, from a downloaded document into
 * RemoteConfigCacheSeconds. The first instance starts a routine that waits for the content cache
 * and sends the request; the answer comes back in OnDocument. An early end at any step leaves the
 * setting as it was.
 */
#include "game/analytics/remote/vnl_dynamic.h"

#include "engine/base/json.h"
#include "engine/net/intake.h"
#include "game/analytics/links/content_link.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/lib/lasting.h"

namespace {
constexpr const char* kKind = "dynamicLink";
}  // namespace

void VNLDynamic::OnCreate() {
    if (KeepFirstInstance(instance, *this)) Start(AskForCacheTime());
}

Routine VNLDynamic::AskForCacheTime() {
    while (!ContentCache::isReady()) co_await NextFrame();
    if (!VNLGameConstants::IsInternetAvailable()) co_return;
    http::Send(intake::Get(kKind, VNLGameConstants::dynamicDataLink()), {*this, &VNLDynamic::OnDocument});
}

void VNLDynamic::OnDocument(const http::Response& response) {
    constexpr std::string_view kFailure = "dynamic link data fatch error  e : {0}";
    if (!response.Succeeded()) return LogInfo(response.error);
    const intake::Result document = intake::Document(kKind, response.body);
    if (!document) return LogInfo(Format(kFailure, document.error));

    const Json& member = (*document)["result"]["extras"]["remote_config_cache_seconds"];
    if (member.IsNull()) return;
    // The time may come as a JSON number or as text: 600 is dumped to "600" and the text "600" is
    // taken as it is, so both reach the same parser.
    const std::optional<int> seconds = ParseInt(member.IsString() ? member.String() : member.Dump());
    if (!seconds) return LogInfo(Format(kFailure, "the cache time is not an integer"));
    VNLGameConstants::RemoteConfigCacheSeconds = static_cast<int>(intake::Amount(int64_t{*seconds}));
}
