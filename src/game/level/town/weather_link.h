#pragma once

namespace level_links {
/// Answers what the weather's scenery asks of the town: the places kept clear of parked cars.
void JoinWeather();
}  // namespace level_links
