/*
 * Turns the time since an effect was enabled into changes of a placement's tint and transform,
 * keeping nothing between draws.
 */
#include "engine/ui/effects.h"

#include "engine/scene/tween.h"

namespace ui {

void Entrance::Animate(Placement& placement) const {
    const float progress = InverseLerp(delay, delay + duration, Age());
    if (progress >= 1) return;
    const float eased = Eased(Ease::OutCubic, progress);
    placement.tint.a *= eased;
    placement.Nudge(fromOffset * (1 - eased), 0, fromScale + (1 - fromScale) * Eased(Ease::OutBack, progress));
}

void Pulse::Animate(Placement& placement) const {
    // Runs from 0 to 1 and back in each period: with a period of 1, it is 0.5 at 0.25 s and 1 at
    // 0.5 s.
    const float swell = 0.5f - 0.5f * std::cos(2 * kPi * Age() / period);
    placement.tint.a *= Lerp(1, alpha, swell);
    placement.Nudge(offset * swell, 0, Lerp(1, scale, swell));
}

void Spin::Animate(Placement& placement) const {
    placement.Nudge({}, -speed * Age(), 1);
}

}  // namespace ui
