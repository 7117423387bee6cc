#pragma once

/// Fits every car model with its customisation as it is built.
void JoinCustomisationToVehicle();
