#pragma once

#include "engine/scene/component.h"

/// A pedal on the very first drive: the gas pulses until it is pressed, and the brake comes later.
class DrivingButtons : public Component {
public:
    bool isAcce = false;
    bool isBrake = false;
    bool isPressed = false;
    bool blinked = false;       ///< Pressed at least once.
    Ref<Component> myAnimator;  ///< Pulses the pedal while enabled; by default the object's `Animator`.
    Ref<Component> myImage;     ///< By default the object's `ui::Image`.

    static bool IsFirstDrive();

    void isDown();
    void isUp() { isPressed = false; }

    void OnStart() override;

private:
    void StopHint();
};
