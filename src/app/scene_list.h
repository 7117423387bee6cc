#pragma once

/// The scene that the game starts in.
inline constexpr const char* kFirstScene = "Splash";

/// Registers the scenes, templates and data assets of every game folder.
void RegisterGame();
