#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "engine/storage/stored.h"

namespace TimeHelper {

/// The device's time in epoch milliseconds.
inline int64_t GetCurrentEpochTime() {
    return clocks::UtcNow().EpochMilliseconds();
}
inline DateTime FromUnixTime(int64_t epochMilliseconds) {
    return DateTime::FromEpochMilliseconds(epochMilliseconds);
}

}  // namespace TimeHelper

/// The clock of every timed feature. It takes the time from the time service at start and on each return to the
/// foreground and counts frames in between, so that setting the device's clock does not move the game's timers.
class ServerTimeManager : public Owner {
public:
    static inline bool isInitialized = false;  ///< False until the first fetch has ended.
    /// The clock runs on the time service's answer, not on the device's clock standing in for it.
    static inline bool isServiceTime = false;
    /// The date code of the first run, which the first answer of the world clock writes when the first-run clock has
    /// not (`FirstRunClock::DateString`).
    static constexpr Stored<std::string> firstRunDate{"DateString"};

    /// The time service's answer.
    struct ServerClockStruct {
        int64_t currentDateTime = 0;  ///< UTC epoch milliseconds.
    };

    bool isErrorConnect = false;  ///< The retries ran out and the device's clock was taken.
    std::string errorMessage;
    ServerClockStruct serverClockStruct;  ///< The last answer read.
    int64_t m_timeOffset = 0;             ///< Milliseconds; zero whenever the device's clock is taken.
    DateTime oldDate;                     ///< The first run's date, read back after each fetch.
    DateTime installationDay;

    /// UTC epoch milliseconds. The device's clock stands in until the first fetch ends.
    static int64_t NOW();
    /// For testing timed features. An offset below zero is not applied.
    static void OffsetTimeByDay(float days);
    static void ResetOffSet();

    /// Starts the first fetch; `host` runs the clock's routines.
    void Init(Component& host, bool useWorldClockApi = true);
    void DoUpdate();
    void OnPause(bool paused);
    /// Starts a fetch unless one was started since the last pause.
    void UpdateNowTime();

private:
    static constexpr int m_maxRetries = 3;  ///< Over the whole run.

    Routine Fetch();
    void RequestTime();
    void TakeTime(int64_t epochMilliseconds);
    void TakeDeviceTime();
    void RequestFailed(const std::string& error);

    Ref<Component> monoReference;
    bool m_useWorldClockApi = true;
    bool isActualTimeSet = false;
    int connectrionRetries = 0;
    DateTime currentDate;
};
