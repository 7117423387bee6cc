/*
 * Both lists carry their names as text, which finds preset files and parses their weather.
 */
#pragma once

#include "engine/base/enum_names.h"

namespace VNL::WaToD {

NAMED_ENUM(ConfigPresets, DAY, DUSK, NIGHT, HEAVY_FOG, HEAVY_RAIN, HEAVY_SNOW, LIGHT_FOG, LIGHT_RAIN, LIGHT_SNOW,
           DAY_NIGHT_CYCLE)
NAMED_ENUM(Weather, CLEAR, RAINY, SNOWY)

}  // namespace VNL::WaToD
