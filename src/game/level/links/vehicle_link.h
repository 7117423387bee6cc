#pragma once

/// Joins what the player's car asks of the level and of its HUD: the level controller answers for the level, the
/// HUD for itself while it is up.
void JoinLevelToVehicle();
