#pragma once

#include "engine/scene/component.h"

/// Publishes the player car's speed for the speed-limit zones. Every car carries one.
class Speed : public Component {
public:
    static inline float currentSpeed = 0;

    void Update() override;
};
