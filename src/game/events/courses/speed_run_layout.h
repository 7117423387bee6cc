#pragma once

class MainParker;
class Object;

/// The speed check of a speed course and its notices, on a canvas of the course's scene. Entering `startGate` starts
/// the check; unbound, the run could not be lost.
void BuildSpeedRun(Object& root, MainParker& startGate);
