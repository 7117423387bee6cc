#include "game/content/downloader/network_connectivity.h"

#include "engine/base/log.h"
#include "engine/net/network.h"

namespace {

constexpr float kCheckSeconds = 0.1f;

}  // namespace

Routine NetworkConnectivity::WaitForInternet() {
    while (!network::IsOnline()) co_await RealSeconds(kCheckSeconds);
}

Routine NetworkConnectivity::WaitForInternet(CancellationSource cancellation) {
    while (!network::IsOnline()) {
        if (cancellation.IsCancellationRequested()) {
            LogError("Stopping Internet Check task cancelled");
            co_return;
        }
        co_await RealSeconds(kCheckSeconds);
    }
}
