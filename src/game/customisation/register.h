#pragma once

/// Registers the scenes, templates and listeners of the customisation of a car: paint, decals, rims, spoilers, neons.
void RegisterCustomisation();
