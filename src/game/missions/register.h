#pragma once

/// Registers the scenes, templates and listeners of the missions: objectives that follow what the player does.
void RegisterMissions();
