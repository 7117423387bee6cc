#pragma once

#include "engine/base/clocks.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

/// A showroom's round floor with a lit rim and a soft shadow in its middle, as a child "Floor" of `stage`.
Object& AddStageFloor(Object& stage, float radius, Color top);

/// Turns the offered car slowly on its stage, as a showroom's turntable does.
class UpsellTurntable : public Component {
public:
    float degreesPerSecond = 14;
    float yaw = 210;      ///< Degrees; where it starts, its good side to the camera.
    bool turning = true;  ///< Off while a close-up holds one part of the car in view.

    void Update() override {
        if (turning) yaw = Repeat(yaw + degreesPerSecond * clocks::UnscaledDeltaTime(), 360.f);
        Self().SetLocalEuler({0, yaw, 0});
    }
};
