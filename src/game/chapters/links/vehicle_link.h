#pragma once

/// Joins what the car's lights ask of the tutorials.
void JoinChaptersToVehicle();
