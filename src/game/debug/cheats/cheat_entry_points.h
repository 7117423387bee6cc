#pragma once

class Object;

/// The cheat entry points that the hub carries: a cheat button, the version line and the cheat panel with its quality
/// panel. Each takes itself out of the hub as it is made, in every run.
void AddCheatEntryPoints(Object& hub);

/// The in-level cheat entry points on the HUD's controls: the in-level cheat, which takes itself out as it is made,
/// and the older HUD's car-change button, which hides itself when it starts.
void AddHudCheatEntryPoints(Object& controls);
