#pragma once

#include "engine/scene/component.h"

namespace ui {
struct Touch;
}

/// Turns the car: with a drag, and on by its own momentum afterwards.
class GarageTurntable : public Component {
public:
    bool canRotate = true;
    Ref<Object> garageBaseObject;
    float x = 0;     ///< Degrees turned, against the clock.
    float spin = 0;  ///< Sixths of a degree a second.

    /// Bound to the area that takes the drags, so that buttons and the category strip do not turn the car.
    void Grab(const ui::Touch& touch);
    void Drag(const ui::Touch& touch);
    void LetGo() { held = false; }
    void ResetPos();

    void OnStart() override;
    void Update() override;

private:
    /// Whether a finger that is held lies above the bottom fifth of the screen, where it turns the car.
    static bool Turns(const ui::Touch& touch);

    bool held = false;
    bool pressed = false;           ///< The finger came down in this frame.
    bool turning = false;           ///< The held finger is above the bottom fifth; below it the spin is left as it was.
    float dragged = 0;              ///< Pixels in this frame.
    Vec3 originalPos, originalRot;  ///< Local position and angles at the start.
};
