#include "game/rewards/reward_system.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/base/clocks.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/net/intake.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "game/core/lib/server_time_manager.h"
#include "services/services.h"

namespace {

constexpr char kWorldClockPath[] = "/feeds/utcnow";

/// Seconds of the minute, with their fraction.
double SecondOfMinute(DateTime time) {
    return static_cast<double>(time.ticks % (60 * DateTime::kTicksPerSecond)) / DateTime::kTicksPerSecond;
}

/// A zone offset, "+01:00", "-05:30" or "Z", in seconds; empty when `text` is none of these.
std::optional<int> ReadZone(std::string_view text) {
    if (text == "Z") return 0;
    unsigned hours = 0, minutes = 0;
    char sign = 0;
    int read = 0;
    if (text.size() != 6 ||
        std::sscanf(std::string(text).c_str(), "%c%2u:%2u%n", &sign, &hours, &minutes, &read) != 3 || read != 6 ||
        (sign != '+' && sign != '-') || hours > 14 || minutes > 59)
        return {};
    const int seconds = static_cast<int>(hours * 3600 + minutes * 60);
    return sign == '-' ? -seconds : seconds;
}

}  // namespace

RewardSystem& RewardSystem::instance() {
    static RewardSystem standIn;
    return kept ? *kept : standIn;
}

double RewardSystem::ZoneSeconds() {
    return clocks::LocalNow().SecondsSince(clocks::UtcNow());
}

void RewardSystem::CountFrom(DateTime time) const {
    anchor = time;
    anchorRunTime = clocks::UnscaledTime();
    deviceAtAnchor = clocks::LocalNow();
}

DateTime RewardSystem::now() const {
    if (heldMinute) return *heldMinute;
    // A fresh start of the run's time (the game restarted within one process) reads the device's clock again.
    if (anchorRunTime < 0 || clocks::UnscaledTime() < anchorRunTime) CountFrom(clocks::LocalNow());
    return anchor.AddSeconds(clocks::UnscaledTime() - anchorRunTime);
}

int64_t RewardSystem::ServerNow() {
    static std::optional<std::pair<int64_t, double>> untrusted;  // The device's reading and the run's time then.
    if (ServerTimeManager::isInitialized) {
        untrusted.reset();
        return ServerTimeManager::NOW();
    }
    if (!untrusted || clocks::UnscaledTime() < untrusted->second)
        untrusted = {ServerTimeManager::NOW(), clocks::UnscaledTime()};
    return untrusted->first + std::llround((clocks::UnscaledTime() - untrusted->second) * 1000);
}

void RewardSystem::OnCreate() {
    if (kept && kept != this) {
        Destroy(Self());
        return;
    }
    kept = this;
    Self().KeepAcrossLoads();
    if (worldClockUrl.empty()) worldClockUrl = services::Url(kWorldClockPath);
    now();  // The first-run stamp of the intro reads the clock before any answer.
}

void RewardSystem::OnDestroy() {
    if (kept == this) kept = nullptr;
}

void RewardSystem::OnEnable() {
    onInitialize.Add(*this, &RewardSystem::OnInitialized);
}

void RewardSystem::OnDisable() {
    onInitialize.Remove(*this);
}

void RewardSystem::OnStart() {
    Start(InitializeTimer());
    Every(1, 1, &RewardSystem::UpdateNowTime);
}

void RewardSystem::OnFocus(bool focused) {
    if (focused) {
        UpdateNowTime();
    } else {
        isActualTimeSet = false;
    }
}

void RewardSystem::StartUpdateTimer() const {
    LogInfo("REWARD SYSTEM --> Starting update time now");
}

void RewardSystem::StopUpdateTimer() const {
    LogInfo("REWARD SYSTEM --> Stopping update time now");
}

void RewardSystem::UpdateNowTime() {
    heldMinute.reset();
    // The device's clock jumped against the run's own time (set by hand, or the device slept): the feed says which.
    // The jump is taken in once, so that a feed out of reach is not asked every second.
    const DateTime counted = now();
    const double jump = clocks::LocalNow().SecondsSince(deviceAtAnchor) - counted.SecondsSince(anchor);
    if (std::abs(jump) > kJumpSeconds) {
        deviceAtAnchor = deviceAtAnchor.AddSeconds(jump);
        isActualTimeSet = false;
    }
    // The time between fetches is counted from the last answer; an untrusted one is asked again.
    if (isActualTimeSet) return;
    isActualTimeSet = true;
    Start(InitializeDate());
}

std::optional<DateTime> RewardSystem::ParseZonedTime(std::string_view text) {
    if (text.size() < 17 || text[10] != 'T') return {};
    const std::string_view clock = text.substr(11);
    const bool hasSeconds = clock.size() > 5 && clock[5] == ':';
    const std::string_view zone = clock.substr(hasSeconds ? 8 : 5);
    const std::optional<int> zoneSeconds = ReadZone(zone);
    if (!zoneSeconds) return {};
    std::string local(text.substr(0, 16));
    local += hasSeconds ? std::string(clock.substr(5, 3)) : ":00";
    const std::optional<DateTime> read = DateTime::Parse(local);
    if (!read) return {};
    return read->AddSeconds(-*zoneSeconds);
}

std::string RewardSystem::FormatRoundTrip(DateTime local) {
    const int64_t ofDay = local.ticks % DateTime::kTicksPerDay;
    const int64_t second = ofDay / DateTime::kTicksPerSecond;
    const int zoneMinutes = static_cast<int>(std::lround(ZoneSeconds() / 60));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", local.Year(), local.Month(),
                       local.Day(), second / 3600, second / 60 % 60, second % 60, ofDay % DateTime::kTicksPerSecond,
                       zoneMinutes < 0 ? '-' : '+', std::abs(zoneMinutes) / 60, std::abs(zoneMinutes) % 60);
}

std::optional<DateTime> RewardSystem::ParseRoundTrip(std::string_view text) {
    if (text.size() < 19) return {};
    const std::optional<DateTime> read = DateTime::Parse(text.substr(0, 19));
    if (!read) return {};
    std::string_view rest = text.substr(19);
    int64_t fraction = 0;
    if (rest.starts_with('.')) {
        size_t digits = 1;
        int64_t scale = DateTime::kTicksPerSecond;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
            if (scale > 1) {
                scale /= 10;
                fraction += (rest[digits] - '0') * scale;
            }
            ++digits;
        }
        rest = rest.substr(digits);
    }
    DateTime time{read->ticks + fraction};
    if (rest.empty()) return time;  // No zone: taken as local.
    const std::optional<int> zone = ReadZone(rest);
    if (!zone) return {};
    return time.AddSeconds(ZoneSeconds() - *zone);
}

Routine RewardSystem::InitializeDate() {
    if (!useWorldClockApi) {
        GlobalTimeOffset = 0;
        CountFrom(clocks::LocalNow());
        isInitialized = true;
        co_return;
    }
    const http::Transfer transfer = http::Send(intake::Get("time", worldClockUrl));
    co_await transfer;
    const http::Response& response = transfer.Result();
    std::string error = response.Succeeded() ? "" : (response.error.empty() ? "No answer" : response.error);
    std::optional<DateTime> utc;
    if (error.empty()) {
        // An answer that is no document or holds no readable time counts as a failed fetch.
        const intake::Result answer = intake::Document("time", response.body, {.required = {"currentDateTime"}});
        if (answer && (*answer)["currentDateTime"].IsString()) {
            const Json& reply = *answer;
            worldClock = {reply["currentDateTime"].String(), reply["utcOffset"].String(),
                          reply["dayOfTheWeek"].String(),    reply["timeZoneName"].String(),
                          reply["currentFileTime"].Long(),   reply["ordinalDate"].String(),
                          reply["serviceResponse"].String()};
            utc = ParseZonedTime(worldClock.currentDateTime);
        }
        if (!utc) error = "The world clock's answer holds no readable time";
    }
    if (utc) {
        const DateTime device = clocks::LocalNow();
        // The feed gives whole minutes: the device's second of the minute fills them in.
        const DateTime world = utc->AddSeconds(ZoneSeconds() + SecondOfMinute(device));
        CountFrom(world);
        GlobalTimeOffset = world.SecondsSince(device);
        const auto offsetSeconds = static_cast<int64_t>(GlobalTimeOffset);
        if (offsetSeconds / 60 % 60 != 0 || offsetSeconds / 3600 % 24 != 0) LogInfo("CHEATINGxxxx");
        LogInfo("System Date " + device.ToString());
        LogInfo("Actual Date " + world.ToString());
        const int64_t second = world.ticks % DateTime::kTicksPerDay / DateTime::kTicksPerSecond;
        LogInfo(fmt::format("World Clock Time: {:04}/{:02}/{:02} {:02}:{:02}:{:02}", world.Year(), world.Month(),
                            world.Day(), second / 3600, second / 60 % 60, second % 60));
        isInitialized = true;
        co_return;
    }
    if (connectrionRetries < maxRetries) {
        ++connectrionRetries;
        LogError("Error Loading World Clock. Retrying connection " + std::to_string(connectrionRetries));
        co_await InitializeDate();
        co_return;
    }
    isErrorConnect = true;
    LogError("Error Loading World Clock:" + error);
    errorMessage = error;
    GlobalTimeOffset = 0;
    isInitialized = true;
    // The device's clock stands in, as it was read at the start or counted on from the last answer: reading it again
    // here would let a clock moved by hand shorten a wait.
    now();
}

Routine RewardSystem::InitializeTimer() {
    co_await InitializeDate();
    if (isErrorConnect) {
        onInitialize(true, errorMessage);
        co_return;
    }
    // The start reads the whole minute until the next refresh.
    const DateTime read = now();
    heldMinute = DateTime{read.ticks - read.ticks % (60 * DateTime::kTicksPerSecond)};
    CheckifRewardsAvailable();
    onInitialize(false, "");
}

float RewardSystem::RewardInterval() const {
    return prefs::GetFloat(kRewardInterval, kDefaultRewardInterval);
}

void RewardSystem::CheckifRewardsAvailable() {
    const std::string stored = prefs::GetString(LAST_REWARD_TIME, "");
    const std::optional<DateTime> last = stored.empty() ? std::nullopt : ParseRoundTrip(stored);
    if (!last) {
        // Absent, or spoilt beyond reading: nothing stands in the way of the reward.
        _rewardAvailable = true;
        return;
    }
    lastRewardTime = *last;
    hours = std::abs(now().SecondsSince(lastRewardTime)) / 3600;
    const float interval = RewardInterval();
    LogInfo(fmt::format("Last claim was {} hours ago.{}", hours, interval));
    _rewardAvailable = hours >= interval;
    LogInfo(std::string("isRewardAvailable ") + (_rewardAvailable ? "True" : "False"));
}

void RewardSystem::OnInitialized(bool error, const std::string&) {
    if (error || hours < RewardInterval()) return;
    _rewardAvailable = true;
    LogInfo("isRewardAvailable True");
}

void RewardSystem::ResetTimer() {
    prefs::SetString(LAST_REWARD_TIME, FormatRoundTrip(now()));
    prefs::Save();
    _rewardAvailable = false;
    LogInfo("isRewardAvailable False");
}

double RewardSystem::GetRemainingTime() {
    const double interval = static_cast<double>(RewardInterval()) * 3600;
    const std::string stored = prefs::GetString(LAST_REWARD_TIME, "");
    const std::optional<DateTime> last = stored.empty() ? std::nullopt : ParseRoundTrip(stored);
    double remaining = interval;
    if (last) {
        lastRewardTime = *last;
        remaining = interval - now().SecondsSince(lastRewardTime);
    }
    LogInfo(fmt::format("Reaward time remaining {}", remaining));
    return remaining;
}
