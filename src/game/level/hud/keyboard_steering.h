#pragma once

#include "engine/scene/component.h"

class Steering;

/// Lets the arrow keys, or A and D, turn the on-screen wheel, and stand in for tilting a device that has no sensor.
class KeyboardSteering : public Component {
public:
    Ref<Steering> wheel;

    void Update() override;
    void OnDisable() override;

private:
    void Apply(bool isSteering);

    float lock = 0;  ///< -1 is full left, 1 full right.
};
