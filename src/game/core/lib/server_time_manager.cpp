/*
 * Runs the game's clock from a fetched time that frames then advance. `Init` and a return to the
 * foreground start `Fetch`, which takes the time from the world clock or the device and ends in
 * `TakeTime`. The running time and the test offset are shared by the whole program, so `NOW` needs
 * no instance. `DoUpdate` must be called each frame, or the fetched time stands still.
 */
#include "game/core/lib/server_time_manager.h"

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/net/intake.h"
#include "engine/net/network.h"
#include "engine/storage/stored.h"
#include "services/services.h"

namespace {

constexpr char worldClockUrl[] = "/feeds/utcnow?e=1";
constexpr float kMillisecondsPerDay = 86'400'000;

int64_t m_now = 0;
int64_t TimeOffset = 0;

}  // namespace

int64_t ServerTimeManager::NOW() {
    // A negative offset is kept but counts as zero here, so later positive days must first make up
    // for it.
    return (isInitialized ? m_now : TimeHelper::GetCurrentEpochTime()) + std::max<int64_t>(TimeOffset, 0);
}

void ServerTimeManager::OffsetTimeByDay(float days) {
    // Offsets add up: two calls with 0.5 move the clock by 86,400,000 ms, one day.
    TimeOffset += static_cast<int64_t>(days * kMillisecondsPerDay);
}

void ServerTimeManager::ResetOffSet() {
    TimeOffset = 0;
}

void ServerTimeManager::Init(Component& host, bool useWorldClockApi) {
    monoReference = host;
    m_useWorldClockApi = useWorldClockApi;
    currentDate = clocks::LocalNow();
    host.Start(Fetch());
}

void ServerTimeManager::DoUpdate() {
    if (isInitialized) m_now += static_cast<int64_t>(clocks::UnscaledDeltaTime() * 1000);
}

void ServerTimeManager::OnPause(bool paused) {
    if (paused) {
        // A pause only allows the next fetch; the return starts it.
        isActualTimeSet = false;
    } else {
        UpdateNowTime();
    }
}

void ServerTimeManager::UpdateNowTime() {
    if (isActualTimeSet || !monoReference) return;
    isActualTimeSet = true;
    monoReference->Start(Fetch());
}

Routine ServerTimeManager::Fetch() {
    while (!network::IsOnline()) co_await NextFrame();
    // Reached only once online, even for the device's time; until the first fetch ends `NOW` reads
    // the device's clock.
    if (m_useWorldClockApi) {
        RequestTime();
    } else {
        TakeDeviceTime();
    }
}

void ServerTimeManager::RequestTime() {
    const auto answered = [this](const http::Response& response) {
        if (!response.Succeeded()) return RequestFailed(response.error);
        // An answer that is not a document at all ends the fetch without a time; the next return fetches again.
        if (!Json::Parse(response.body)) return LogWarning("The world clock's answer cannot be read");
        const intake::Result answer = intake::Document("time", response.body, {.required = {"currentDateTime"}});
        const int64_t time = answer ? intake::EpochMilliseconds((*answer)["currentDateTime"].Long()) : 0;
        // Zero stands for a missing or unreadable date too, so these are retried like a failed
        // request.
        if (time <= 0) return RequestFailed("The answer holds no time");
        serverClockStruct.currentDateTime = time;
        TakeTime(time);
    };
    http::Send(intake::Get("time", services::Url(worldClockUrl)), {*this, answered});
}

void ServerTimeManager::TakeTime(int64_t epochMilliseconds) {
    m_now = epochMilliseconds;
    isInitialized = true;
    isServiceTime = true;
    // Takes the device's local date from `Init`, not the fetched time, and leaves a date already
    // stored as it is.
    if (!firstRunDate.Exists()) firstRunDate = std::to_string(currentDate.DateCode());
    const auto code = ParseLong(firstRunDate.Get());
    // Stored text that is not a number gives the current local time instead.
    oldDate = code ? DateTime::FromDateCode(*code) : clocks::LocalNow();
}

void ServerTimeManager::TakeDeviceTime() {
    m_timeOffset = 0;
    TakeTime(TimeHelper::GetCurrentEpochTime());
    // Must come after `TakeTime`, which marks the time as the service's.
    isServiceTime = false;
}

void ServerTimeManager::RequestFailed(const std::string& error) {
    // Successes do not reset the count: after three retries in a run, a further failure goes
    // straight to the device's time.
    if (connectrionRetries < m_maxRetries && monoReference) {
        ++connectrionRetries;
        monoReference->Start(Fetch());
        return;
    }
    isErrorConnect = true;
    errorMessage = error;
    TakeDeviceTime();
}
