#pragma once

/// Registers the scene "CopBusting": the police stop that a level loads beside itself, staged far from the town.
void RegisterPoliceStop();
