#pragma once

namespace vehicle {
/// Answers what the weather asks of the player's car.
void JoinWeatherLinks();
}  // namespace vehicle
