#pragma once

#include "game/vehicle/surroundings.h"
#include "game/vehicle/vehicle_control.h"

/// Lights the head and tail lenses of a car while either of its beams is on.
class RunningLights : public Component {
public:
    std::vector<Ref<Object>> lenses;

    void LateUpdate() override {
        const auto isLit = [](const Ref<Object>& beam) { return beam && beam->IsActiveSelf(); };
        const VehicleControl& car = Self().Require<VehicleControl>();
        vehicle::Show(lenses, isLit(car.dipperLights) || std::ranges::any_of(car.headLights, isLit));
    }
};
