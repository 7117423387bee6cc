#pragma once

/// Answers what the weather's scenery asks of the town: the places kept clear of parked cars.
void JoinLevelToWeather();
