#pragma once

#include "engine/scene/component.h"

/// A stand-alone chase camera that widens with speed, stays in front of walls and can visit fixed viewpoints.
class VehicleCamera : public Component {
public:
    Ref<Object> target;
    float smooth = 0.3f;  ///< Seconds that the heading takes to follow.
    float distance = 5;   ///< Metres.
    float height = 1;     ///< Metres.
    float Angle = 20;     ///< Degrees down.
    std::vector<Ref<Object>> cameraSwitchView;
    uint32_t lineOfSightMask = 0;
    int Switch = 0;  ///< 0 chases; otherwise the viewpoint, from 1.

    void CameraSwitch() { Switch = (Switch + 1) % (static_cast<int>(cameraSwitchView.size()) + 1); }
    float AdjustLineOfSight(Vec3 origin, Vec3 direction) const;

    void Update() override;

private:
    void Chase();

    float yVelocity = 0;
    float xVelocity = 0;  ///< For a smoothed pitch, which the fixed `Angle` does without.
};
