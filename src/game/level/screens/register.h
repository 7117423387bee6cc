#pragma once

/// Registers the scenes "Pause", "InterimScreen" and "GameOver".
void RegisterLevelScreens();
