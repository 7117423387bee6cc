#pragma once

#include "engine/base/enum_names.h"

NAMED_ENUM(CarViews, DEFAULT, REAR, TOP, INCLINED, ATTACHED, INTERIOR, BONET)

namespace CameraSettings {
inline float FarClipDistance = 500;  ///< Metres, for every in-level view; the quality level sets it.
}
