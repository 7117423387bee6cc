#pragma once

/// Joins what the bundles do with the car models they bring.
void JoinVehicleToContent();
