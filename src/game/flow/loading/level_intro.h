#pragma once

struct LevelIntroData;

/// Each lesson's picture for the loading screen: the sign of the rule it teaches, or for a lesson without one, the
/// sign of what it practises (the first drive, or parking).
LevelIntroData MakeLevelIntroData();
