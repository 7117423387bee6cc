#pragma once

#include "engine/scene/component.h"

/// Arrows that point at an object for five seconds.
class DisplayPointer : public Component {
public:
    Ref<Object> pointingArrows;

    void EnablePointer(Object& obj);

    void OnStart() override { pointingArrows->SetActive(false); }
    void Update() override;

private:
    Routine Aim();

    Ref<Object> object_;
    bool lookat = false;
};

/// Hangs a pointer holder over a car: amber arrows, hidden until a lesson points them at a target. Returns the holder,
/// to which the lesson sends "EnablePointer".
Object& AttachDisplayPointer(Object& car);
