#pragma once

#include "engine/scene/component.h"

class BoxCollider;

/// Flashes up when a checkpoint is passed.
class TickmarkScript : public Component {
public:
    void showTickMark();

private:
    Routine show();
};

/// A label that marks where to park. It stays upright, turns its +Z to the camera, and hides its first child while
/// the car is inside its trigger. The trigger's centre is fixed in the label's frame, so the label's origin belongs
/// near the ground and what it shows is raised under its first child.
class TowardsCam : public Component {
public:
    static constexpr Vec3 kTriggerCentre{0, 0.6f, 0.4f};  ///< Metres.

    Ref<Object> Target;                     ///< The main camera, unless set.
    Ref<BoxCollider> parkHereTextCollider;  ///< The label's own trigger, unless set.

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override { ShowUnlessCar(other, false); }
    void OnTriggerExit(Collider& other) override { ShowUnlessCar(other, true); }

private:
    void ShowUnlessCar(const Collider& other, bool show);
};

/// Turns its object towards the player's car, on every third frame.
class LookAtCar : public Component {
public:
    void Update() override;

private:
    int c = 0;
};

/// Turns an object about the vertical so that its +Z points at `point`.
void FaceLevelly(Object& object, Vec3 point);
