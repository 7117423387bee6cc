#pragma once

#include "engine/scene/object.h"

/// The rain or the snow around the car, with its sound. Both start inactive.
Object& AddRain(Object& parent);
Object& AddSnow(Object& parent);
