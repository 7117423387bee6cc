#pragma once

#include "game/weather/config_presets.h"

class Object;

/// The presets, the skies and the weather's templates.
void RegisterWeather();

/// Gives a driving scene its sky, sun, fog, rain, snow and wet windscreen, and the manager that changes them. The
/// scene is a sunny day until the manager is told otherwise.
void AddWeather(Object& root);

/// In the seasons chapter the weather of the chosen grid; `own` in every other mode.
VNL::WaToD::ConfigPresets PresetForLevel(VNL::WaToD::ConfigPresets own);
