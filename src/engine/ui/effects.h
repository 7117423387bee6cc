#pragma once

#include "engine/ui/frame.h"

namespace ui {

/// A motion that is only a function of the real time since it was enabled, so it costs nothing unless it is drawn.
/// It moves the picture, not where touches land.
class Effect : public Element {
public:
    void OnEnable() override { Restart(); }
    void Restart() { startTime = clocks::UnscaledTime(); }

protected:
    float Age() const { return static_cast<float>(clocks::UnscaledTime() - startTime); }

private:
    double startTime = 0;
};

/// Eases a frame in whenever it is shown.
class Entrance : public Effect {
public:
    float duration = 0.22f;  ///< Seconds.
    float delay = 0;         ///< Seconds.
    float fromScale = 1;
    Vec2 fromOffset{0};

    void Animate(Placement& placement) const override;
};

/// Breathes or blinks to draw the eye, while enabled.
class Pulse : public Effect {
public:
    float period = 1;  ///< Seconds.
    float scale = 1.08f;
    float alpha = 1;
    Vec2 offset{0};

    void Animate(Placement& placement) const override;
};

class Spin : public Effect {
public:
    float speed = 300;  ///< Degrees a second, clockwise.

    void Animate(Placement& placement) const override;
};

}  // namespace ui
