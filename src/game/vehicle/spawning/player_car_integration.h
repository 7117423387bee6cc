#pragma once

#include "engine/scene/component.h"

class Cars;
class MeshRenderer;
class VehicleControl;

/// Gives the car of its object the body, wheels and lamps of another model, and destroys what is left of both. It must
/// be created before the car's controller, which measures the wheels only once, so the wheels it builds are the new
/// model's and none are left over to remove.
class PlayerCarIntegration : public Component {
public:
    static constexpr int kPriority = -1;

    Ref<Object> newCar;

    // The parts found, as they stood when the component was created.
    Ref<Object> newBody, oldBody, newWheels, oldWheels;
    Ref<VehicleControl> vehicle;
    Ref<Object> newReverseLights, oldReverseLights;
    std::vector<Ref<Object>> newLeftBlinkers, oldLeftBlinkers, newRightBlinkers, oldRightBlinkers;
    Ref<Object> newBlinkers, newTailLight, oldTailLight;
    Ref<Object> headlights, dipperHeadlights, shadow;
    Ref<Object> doors;
    Ref<MeshRenderer> leftDoor, rightDoor;
    Ref<Cars> car;

    void OnCreate() override;

private:
    void TakeLights();
    void TakePanels();
};
