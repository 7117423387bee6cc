#pragma once

/// Registers the scenes, templates and listeners of the minimap, the full map, the compass and route guidance.
void RegisterNavigation();
