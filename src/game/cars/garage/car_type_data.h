#pragma once

#include "engine/base/math.h"

/// Where the garage's camera stands for one type of vehicle, when it does not frame the car by itself. An optional
/// data asset, "CarTypeData/" and the type's name.
struct CarTypeData {
    // What the garage reads.
    Vec3 _camTargetPositon{-0.43f, -2.06f, -11.95f};
    float _garageFOV = 45;  ///< Degrees.

    // Authored for the driving cameras, which keep their own settings; nothing reads these.
    float _pitchAngle = -0.5f, _height = 1.3f, _yawAngle_side_initial = 160, _inGameFOV = 45, _distance = 6;
    float _charactercampitchAngle = -1.3f, _charactercamheight = 1.5f, _characteryawangle = 110, _characterdistance = 6;

    /// Back to the values of a new record, but for the distances and the character camera's yaw.
    void Init() {
        const CarTypeData fresh;
        _charactercampitchAngle = fresh._charactercampitchAngle;
        _charactercamheight = fresh._charactercamheight;
        _pitchAngle = fresh._pitchAngle;
        _height = fresh._height;
        _yawAngle_side_initial = fresh._yawAngle_side_initial;
        _inGameFOV = fresh._inGameFOV;
        _camTargetPositon = fresh._camTargetPositon;
        _garageFOV = fresh._garageFOV;
    }
};
