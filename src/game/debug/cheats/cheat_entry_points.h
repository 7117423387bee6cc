#pragma once

class Object;

/// The cheat entry points that the hub carries: a cheat button, the version line and the cheat panel with its quality
/// panel. Each takes itself out of the hub as it is made, in every run.
void AddCheatEntryPoints(Object& hub);
