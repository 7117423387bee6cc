#pragma once

/// Joins what the player's car asks of the loading screen.
void JoinFlowToVehicle();
