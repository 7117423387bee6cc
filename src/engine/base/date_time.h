#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A date and time of day, in ticks of 100 ns since 0001-01-01. It carries no zone: see `clocks::UtcNow` and
/// `clocks::LocalNow`.
struct DateTime {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    int64_t ticks = 0;

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Values outside the years 1 to 9999 are clamped.
    static DateTime FromEpochMilliseconds(int64_t milliseconds);
    /// From "2030-01-01" or "2030-01-01T00:00:00Z".
    static std::optional<DateTime> Parse(std::string_view text);
    /// A local time as stored in saves: its ticks with the sign bit set, so always negative.
    static DateTime FromDateCode(int64_t code);
    int64_t DateCode() const;

    int64_t EpochMilliseconds() const;
    /// "2030-01-01T00:00:00Z".
    std::string ToString() const;
    /// Midnight at the start of this day.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    int Year() const;
    int Month() const;
    int Day() const;

    DateTime AddSeconds(double seconds) const { return {ticks + static_cast<int64_t>(seconds * kTicksPerSecond)}; }
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond; }
    /// Whole days, cut towards zero.
    int DaysSince(DateTime earlier) const { return static_cast<int>((ticks - earlier.ticks) / kTicksPerDay); }

    auto operator<=>(const DateTime&) const = default;
};
