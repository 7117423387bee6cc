#pragma once

#include "game/weather/config_presets.h"

class Light;
class Object;

/// The presets, the skies and the weather's templates.
void RegisterWeather();

/// Gives a driving scene its sky, sun, fog, rain, snow and wet windscreen, and the manager that changes them. The
/// scene is a sunny day until the manager is told otherwise.
void AddWeather(Object& root);

/// Gives a scene without the town, such as the stage behind the end screens, the sky, light, fog and season of one
/// preset, held still. The scene's own `sun` keeps its place and takes the preset's colour.
void AddStillWeather(Object& root, VNL::WaToD::ConfigPresets preset, Light& sun);

/// What falls in a preset; clear for one that cannot be read.
VNL::WaToD::Weather WeatherOfPreset(VNL::WaToD::ConfigPresets preset);

/// In the seasons chapter the weather of the chosen grid; `own` in every other mode.
VNL::WaToD::ConfigPresets PresetForLevel(VNL::WaToD::ConfigPresets own);
