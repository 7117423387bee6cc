#pragma once

#include "engine/scene/component.h"

class VehicleControl;

/// Gives the car of its object the body, wheels and lamps of another model, and destroys what is left of both. It must
/// be created before the car's controller, which measures the wheels only once.
class PlayerCarIntegration : public Component {
public:
    static constexpr int kPriority = -1;

    Ref<Object> newCar;

    void OnCreate() override;

private:
    void TakeLights(VehicleControl& vehicle, Object& oldBody, Object& newBody);
    void TakePanels(Object& newBody);
};
