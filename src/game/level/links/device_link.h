#pragma once

/// Gives the settings screen the level's music, pause and HUD, and lays the level's screens out again in a new
/// language.
void JoinLevelToDevice();
