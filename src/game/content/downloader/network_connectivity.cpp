/*
 * Holds a routine until the device is online, testing the network before the first wait so that a
 * connected device passes without delay.
 */
#include "game/content/downloader/network_connectivity.h"

#include <string>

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
        // Looked at only while offline: with a connection, even a cancelled source lets the wait
        // end normally.
        if (cancellation.IsCancellationRequested()) {
            LogError(std::string("Stopping Internet Check task ") + CancellationSource::Message());
            co_return;
        }
        co_await RealSeconds(kCheckSeconds);
    }
}
