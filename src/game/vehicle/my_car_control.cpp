/*
 * Turns the gear and the tilt of the car into two signals. LateUpdate compares the present state
 * with the one last reported, so listeners hear of changes, not of every frame.
 */
#include "game/vehicle/my_car_control.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"

int MyCarControl::direction() const {
    if (NeutralGear || currentGear < 0) return 0;
    return currentGear > 0 ? 1 : -1;
}

Object& MyCarControl::CarGroundTransform() {
    if (!carGroundTransform) carGroundTransform = Self().AddChild("CarGroundTransform", {0, -0.4f, 2.36f});
    return *carGroundTransform;
}

void MyCarControl::LateUpdate() {
    // A car waits in gear 0, but it is not reversing until it pulls away backwards.
    const bool waiting = direction() == -1 && !reverseGearActive && (accel <= 0 || !Backward);
    if (direction() != lastDirection && !waiting) OnDirectionChanged(lastDirection = direction());

    // Rounding can leave a unit vector's y just outside -1 to 1, where asin returns NaN, hence the
    // clamp.
    const float noseUp = Degrees(std::asin(Clamp(Self().Forward().y, -1, 1)));
    const auto touched = [](const Pointer& pointer) { return pointer.phase == Pointer::Phase::Began; };
    if (std::ranges::any_of(input::Pointers(), touched)) LogInfo(Format("Angle {0}", noseUp));
    const bool inclined = noseUp >= maxAllowedIncinationAngle;
    if (std::exchange(isInclined, inclined) != inclined) OnInclinationChanged(inclined ? 1 : 0);
}
