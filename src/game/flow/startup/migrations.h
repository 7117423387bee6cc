#pragma once

/// Brings the save of an older version up to date. Each step is harmless on a save that needs none.
namespace migrations {

/// Runs the steps below and records the version, on the first start of each version.
void RunIfUpdated();

/// The night and challenge chapters were rebuilt in one version; progress from before it no longer fits.
void HandleUpdateScenarioForNightAndChallengesMerged();
/// Colour keys gained a paint finish.
void HandleUpdateScenarioForNewColorCustomisation();
/// Gives the list of new-car popups already shown its present length.
void UpdatePopUpArray();

}  // namespace migrations
