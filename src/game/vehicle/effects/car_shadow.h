#pragma once

#include "engine/scene/component.h"

/// Keeps the dark patch under a car flat on the road while the body leans, and hides it in the air.
class CarShadow : public Component {
public:
    Ref<Object> patch;
    bool shown = true;  ///< Off while something else lies on the road under the car, as a neon glow does.

    void LateUpdate() override;
};
