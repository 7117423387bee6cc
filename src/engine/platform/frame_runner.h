#pragma once

/// Runs one frame of the game at the screen's size. With `draw` it is also drawn: into the window if there is one,
/// else off screen. Whatever depends on being seen behaves the same either way. A frame that lets a scene go shows the
/// last one again instead; returns whether it drew.
bool RunGameFrame(float elapsed, bool draw);

/// Frees what is on the GPU and closes the window or the off-screen context.
void CloseGraphics();
