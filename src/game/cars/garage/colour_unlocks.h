#pragma once

/// Gives every owned car all its colours, while remote configuration says that cars come with them.
void CheckForColorUnlockCars();

/// Keeps the colours of players who come from a version in which they were not sold one by one.
void CarColorCheckUpdateScenario();
