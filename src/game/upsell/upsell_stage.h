#pragma once

#include "engine/base/clocks.h"
#include "engine/scene/component.h"

/// Turns the offered car slowly on its stage, as a showroom's turntable does.
class UpsellTurntable : public Component {
public:
    float degreesPerSecond = 14;
    float yaw = 210;  ///< Degrees; where it starts, its good side to the camera.

    void Update() override {
        yaw = Repeat(yaw + degreesPerSecond * clocks::UnscaledDeltaTime(), 360.f);
        Self().SetLocalEuler({0, yaw, 0});
    }
};
