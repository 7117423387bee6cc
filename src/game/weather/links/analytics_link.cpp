/*
 * Registers one remote key whose fetched whole number overwrites the stored length of a day, in
 * seconds.
 */
#include "game/weather/links/analytics_link.h"

#include "game/analytics/remote/remote_keys.h"
#include "game/weather/day_night_cycle_duration.h"

void JoinWeatherToAnalytics() {
    remote_keys::AddRead("day_night_cycle_duration", "Day night cycle time fetch error ",
                         [] { DayNightCycleDuration = remote_keys::FetchInt("day_night_cycle_duration"); });
}
