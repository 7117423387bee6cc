#pragma once

class Object;

/// Registers the boot step, the intro, the loading screen and the core's data assets.
void RegisterFlow();
/// Adds the splash screen, the app manager, the popups and the back key to the first scene.
void AddFlowServices(Object& root);
