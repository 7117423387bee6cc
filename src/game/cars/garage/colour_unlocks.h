#pragma once

namespace VNLGameConstants {
/// Unlocks the free spectrum of colours for every car of the catalogue.
void UnlockCarColorSpectrumForAllCars();
}  // namespace VNLGameConstants

/// Gives every owned car all its colours, while remote configuration says that cars come with them.
void CheckForColorUnlockCars();

/// Keeps the colours of players who come from a version in which they were not sold one by one.
void CarColorCheckUpdateScenario();
