#pragma once

#include "engine/base/enum_names.h"

/// The kinds of option that a car can be fitted with, as bits.
NAMED_ENUM(CustomiseOptions, COLORS = 1, DECALS = 2, RIMS = 4, SPOILERS = 8, NEONS = 16, POLICE_DECAL = 32)

/// The tier of an option.
NAMED_ENUM(CustomOptionType, NONE, BASIC1, HOT, PERFECT, TERRIFIC, ALL, BASIC2, IAP, SPECIAL, MAX)

namespace CarPaintFinish {
NAMED_ENUM(Type, GLOSSY, METALLIC, CHROME, MATTE)
}
