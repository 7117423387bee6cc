#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

/// The world clock of the timed rewards: the lucky wheel's waits, the countdown widget, the store's offers and the
/// cars' live-event windows. It asks the time feed for the time, keeps how far the device's clock is off, and counts
/// on from the last answer with the run's own time, so that a device clock moved by hand moves no wait. Until the
/// feed answers, and when it cannot be reached, the device's clock read once at the start stands in.
class RewardSystem : public Component {
public:
    static constexpr char LAST_REWARD_TIME[] = "LastRewardTime";
    static constexpr char FMT[] = "O";  ///< ISO 8601 with seven digits of the second and the zone offset.
    static constexpr char kRewardInterval[] = "RewardInterval";
    static constexpr float kDefaultRewardInterval = 0.0585f;  ///< Hours.

    /// The members of the feed's answer; only "currentDateTime" is read.
    struct WorldClock {
        std::string currentDateTime, utcOffset, dayOfTheWeek, timeZoneName;
        int64_t currentFileTime = 0;
        std::string ordinalDate, serviceResponse;
    };

    std::string worldClockUrl;  ///< The feed at "/feeds/utcnow" of the server in use unless set before the start.
    std::string worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";
    bool useWorldClockApi = true;
    WorldClock worldClock;
    std::string errorMessage;
    bool isErrorConnect = false;
    int maxRetries = 3;
    int connectrionRetries = 0;  ///< Over the whole run.
    bool isInitialized = false;
    DateTime lastRewardTime;
    double GlobalTimeOffset = 0;  ///< Seconds of feed time minus device time.
    bool isActualTimeSet = false;
    double hours = 0;

    /// Raised once the start fetch has ended: whether it failed, and why.
    static inline Signal<bool, const std::string&> onInitialize;

    /// The kept clock; before the first scene has made it, one that counts from the device's clock.
    static RewardSystem& instance();

    /// The world-clock time in the device's time zone.
    DateTime now() const;
    /// UTC epoch milliseconds for the crates: the time service's clock, and until it has answered the device's clock
    /// read once and counted on with the run's own time, so that a clock moved by hand offline shortens no wait.
    static int64_t ServerNow();
    bool isRewardAvailableByInterval() const { return _rewardAvailable; }
    void isRewardAvailableByInterval(bool available) { _rewardAvailable = available; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

    void StartUpdateTimer() const;
    void StopUpdateTimer() const;
    /// The refresh of every second and of each return to the foreground: a fetch when the time is not trusted.
    void UpdateNowTime();
    Routine InitializeDate();
    Routine InitializeTimer();

    void CheckifRewardsAvailable();
    void ResetTimer();
    /// Negative once the interval has passed.
    double GetRemainingTime();
    void OnInitialized(bool error, const std::string& message);

    /// The feed's "currentDateTime" ("2030-01-01T10:42+01:00", seconds allowed) as UTC; empty when unreadable.
    static std::optional<DateTime> ParseZonedTime(std::string_view text);
    /// A local time in the round-trip form "2030-01-01T10:42:31.0000000+01:00".
    static std::string FormatRoundTrip(DateTime local);
    /// The round-trip form read back as local time; empty when unreadable.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

private:
    /// Seconds the device's local time lies ahead of UTC.
    static double ZoneSeconds();
    /// From here on the clock counts from `time`.
    void CountFrom(DateTime time) const;
    float RewardInterval() const;

    static inline RewardSystem* kept = nullptr;
    bool _rewardAvailable = false;
    mutable DateTime anchor;            ///< The world-clock time at `anchorRunTime`.
    mutable double anchorRunTime = -1;  ///< Unscaled run time; below zero before the first reading.
    mutable DateTime deviceAtAnchor;    ///< The device's clock then, moved on by each jump taken in.
    static constexpr double kJumpSeconds = 2;
    std::optional<DateTime> heldMinute;  ///< What the start fetch read, cut to its minute, until the next refresh.
};
