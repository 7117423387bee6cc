#pragma once

#include "engine/scene/component.h"

namespace ui {
class Frame;
}

/// The on-screen steering wheel: a finger turns it, and it springs back. Its object has a frame and a control.
class Steering : public Component {
public:
    Ref<Object> UI_Element;            ///< The picture that turns; without one, the object itself.
    float maximumSteeringAngle = 200;  ///< Degrees each way.
    float wheelReleasedSpeed = 200;    ///< Degrees a second.
    float wheelAngle = 0;              ///< Degrees, clockwise.
    bool wheelBeingHeld = false;
    float rotateBy = 0;

    /// -1..1.
    float GetAngle();
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }
    void ResetSteeringWheel();

    /// These take the finger's position in pixels.
    void PressEvent(Vec2 position);
    void DragEvent(Vec2 position);
    void ReleaseEvent(Vec2 position);

    void OnStart() override;
    void OnEnable() override;
    void Update() override;

private:
    void InitEventsSystem();
    void UpdateRect();
    float AngleFromUp(Vec2 position) const;

    Ref<ui::Frame> rectT;
    Vec2 centerPoint{0};
    float wheelPrevAngle = 0;
};
