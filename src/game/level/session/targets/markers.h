#pragma once

#include "engine/scene/component.h"

/// Flashes up when a checkpoint is passed.
class TickmarkScript : public Component {
public:
    void showTickMark();

private:
    Routine show();
};

/// A label that marks where to park. It stays upright, faces the camera, and hides its first child while the car is
/// inside its trigger.
class TowardsCam : public Component {
public:
    Ref<Object> Target;  ///< The main camera, unless set.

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
