#pragma once

/// Joins what the garage and the showroom ask of the car models and tell them.
void JoinVehicleToCars();
