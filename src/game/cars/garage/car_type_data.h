#pragma once

#include "engine/base/math.h"

/// Where the garage's camera stands for one type of vehicle, when it does not frame the car by itself. An optional
/// data asset, "CarTypeData/" and the type's name.
struct CarTypeData {
    Vec3 _camTargetPositon{-0.43f, -2.06f, -11.95f};
    float _garageFOV = 45;  ///< Degrees.
};
