#pragma once

/// Registers a scene for every level of the lessons, the challenges and the night drives, and the chapters' data
/// assets, whose loading-screen signs are worked out from each level's route.
void RegisterLevelScenes();
