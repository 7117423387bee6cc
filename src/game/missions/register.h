#pragma once

class Object;

/// Registers the scenes, templates and listeners of the missions: objectives that follow what the player does.
void RegisterMissions();
/// The mission popups' manager, which lasts for the run and draws above every screen.
void AddMissionsServices(Object& root);
