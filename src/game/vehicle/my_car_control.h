#pragma once

#include "game/vehicle/vehicle_control.h"

class MyCarCamera;

using MyIntEvent = Signal<int>;

/// The controller of a car that the player may drive; it tells the camera when the car reverses or tilts.
class MyCarControl : public VehicleControl {
public:
    static constexpr float maxAllowedIncinationAngle = 5;  ///< Degrees.

    MyIntEvent OnDirectionChanged;    ///< With the new `direction`.
    MyIntEvent OnInclinationChanged;  ///< 1 inclined, 0 level.
    Ref<MyCarCamera> Camera;

    /// 1 forward, -1 reverse, 0 neutral.
    int direction() const;
    /// The point on the road ahead of the car from which route guidance starts.
    Object& CarGroundTransform();

    void LateUpdate() override;

private:
    int lastDirection = 1;
    bool isInclined = false;
    Ref<Object> carGroundTransform;
};
