#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "game/core/lib/server_time_manager.h"

/// The world clock of the timed rewards. The lucky wheel's waits follow the time service's clock (`ServerTimeManager`)
/// on the device's time zone.
class RewardSystem {
public:
    static RewardSystem& instance() {
        static RewardSystem system;
        return system;
    }

    /// The device's local time, for the store's offers and the first-run stamp.
    DateTime now() const { return clocks::LocalNow(); }

    /// The world clock as local epoch milliseconds for waits that must not be shortened by hand. Until the time
    /// service has answered (offline) the device's clock is read once and this run's own time is counted on from
    /// there, so a clock moved during play moves no wait; the first answer takes over.
    int64_t HonestMilliseconds() const {
        if (ServerTimeManager::isInitialized) {
            untrustedStart.reset();
            return ServerTimeManager::NOW() + ZoneMilliseconds();
        }
        if (!untrustedStart || clocks::UnscaledTime() < untrustedStart->second)
            untrustedStart = {ServerTimeManager::NOW(), clocks::UnscaledTime()};
        const auto elapsed = static_cast<int64_t>((clocks::UnscaledTime() - untrustedStart->second) * 1000);
        return untrustedStart->first + elapsed + ZoneMilliseconds();
    }

    /// The clock has nothing to stop; the ad break of free drive still says when it no longer needs it.
    void StopUpdateTimer() const { LogInfo("REWARD SYSTEM --> Stopping update time now"); }

private:
    static int64_t ZoneMilliseconds() { return std::llround(clocks::LocalNow().SecondsSince(clocks::UtcNow()) * 1000); }

    /// The device's reading and the run's time when the untrusted count began.
    mutable std::optional<std::pair<int64_t, double>> untrustedStart;
};
