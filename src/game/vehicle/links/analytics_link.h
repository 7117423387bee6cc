#pragma once

/// Joins what the reports ask of the player's car.
void JoinVehicleToAnalytics();
