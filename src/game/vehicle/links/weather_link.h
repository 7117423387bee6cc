#pragma once

/// Answers what the weather asks of the player's car.
void JoinVehicleToWeather();
