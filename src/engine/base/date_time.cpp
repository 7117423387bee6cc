/*
 * Converts between calendar dates, Unix milliseconds, text and ticks counted from 0001-01-01. The
 * calendar rules are left to `std::chrono`, whose days count from 1970, so each crossing adds or
 * subtracts `kEpochDay`. `Parse` checks its fields before handing them to `FromDate`, which does
 * no checking itself.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int64_t kEpochDay = 719'162;  // 1970-01-01.
// The last tick of 9999-12-31, the upper end for clamped values.
constexpr int64_t kLastTick = 3'652'059 * DateTime::kTicksPerDay - 1;
constexpr int64_t kEpochMillisecond = kEpochDay * 86'400'000;

std::chrono::year_month_day Calendar(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.ticks / DateTime::kTicksPerDay - kEpochDay));
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const int64_t seconds = (date.time_since_epoch().count() + kEpochDay) * 86'400 + hour * 3600 + minute * 60 + second;
    return {seconds * kTicksPerSecond};
}

DateTime DateTime::FromEpochMilliseconds(int64_t milliseconds) {
    // Clamping comes first, so that neither the addition nor the multiplication below can
    // overflow.
    milliseconds = std::clamp(milliseconds, -kEpochMillisecond, kLastTick / kTicksPerMillisecond - kEpochMillisecond);
    return {(milliseconds + kEpochMillisecond) * kTicksPerMillisecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The separator is matched but not counted, so a date alone gives 3 fields and a full time 6.
    // The closing Z is not read.
    const int fields = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u%*1[T ]%2u:%2u:%2u", &year, &month, &day,
                                   &hour, &minute, &second);
    if (fields != 3 && fields != 6) return {};
    // Rejects days the month lacks, such as 2030-02-30.
    if (year < 1 || year > 9999 || !(std::chrono::year(year) / month / day).ok()) return {};
    if (hour > 23 || minute > 59 || second > 59) return {};
    return FromDate(year, month, day, hour, minute, second);
}

DateTime DateTime::FromDateCode(int64_t code) {
    // Clears the sign bit and the one below it, then caps the rest, so every code gives ticks
    // within 0..`kLastTick`.
    return {std::min(code & (INT64_MAX >> 1), kLastTick)};
}
int64_t DateTime::DateCode() const {
    return ticks | INT64_MIN;
}
int64_t DateTime::EpochMilliseconds() const {
    return ticks / kTicksPerMillisecond - kEpochMillisecond;
}

std::string DateTime::ToString() const {
    const int64_t second = ticks % kTicksPerDay / kTicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), second / 3600, second / 60 % 60,
                       second % 60);
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}
int DateTime::Month() const {
    return static_cast<unsigned>(Calendar(*this).month());
}
int DateTime::Day() const {
    return static_cast<unsigned>(Calendar(*this).day());
}
