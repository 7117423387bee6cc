// `VehicleControl`: from pedals and wheel to the smoothed throttle and steering.

#include "engine/platform/input.h"

#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/settings.h"
#include "game/vehicle/vehicle_control.h"

namespace {

constexpr float kPedalStep = 0.45f;  ///< Per physics step, like the two below.
constexpr float kSteerStep = 0.45f;
constexpr float kAssistedSteerStep = 0.07f;
constexpr float kHardSteering = 0.2f;
constexpr float kDefaultDragFactor = 0.4f;

float Axis(Key less, Key otherLess, Key more, Key otherMore) {
    const auto held = [](Key a, Key b) { return input::KeyHeld(a) || input::KeyHeld(b) ? 1.f : 0.f; };
    // Opposite keys held together cancel to 0.
    return held(more, otherMore) - held(less, otherLess);
}

}  // namespace

void VehicleControl::CarAccelForward(float amount) {
    brake = false;
    accelFwd = slowSpeedValue = amount;
    isGasOn = amount > 0;
}

void VehicleControl::CarAccelBack(float amount) {
    // In manual reverse the back pedal is a real brake and leaves accelBack alone; CarAccelForward
    // releases it.
    if (!InManualReverse()) {
        accelBack = amount;
        return;
    }
    brake = true;
    SetTailLights(true);
}

void VehicleControl::ReadInput() {
    if (!active) {
        steer = accel = 0;
        brake = shift = false;
    } else if (controlMode == ControlMode::touch) {
        ReadTouch(VNLGameConstants::ABSOn);
    } else {
        ReadKeys(VNLGameConstants::ABSOn);
    }
    if (!carWheels.wheels.frontWheelDrive && !carWheels.wheels.backWheelDrive) accel = 0;
}

void VehicleControl::ReadTouch(bool abs) {
    // Going from 0 to full lock takes 15 steps with the assist on and 3 without it.
    steer = MoveTowards(steer, steerAmount, abs ? kAssistedSteerStep : kSteerStep);
    if (!abs) return SmoothPedals(0.75f);
    // While the corner is too fast the pedals are not read: accel keeps its last value and the
    // drag does the slowing.
    if (!SlowForCorner()) SmoothPedals(kPedalStep);
}

void VehicleControl::ReadKeys(bool abs) {
    brake = shift = false;
    accel = 0;
    if (!carWheels.wheels.frontWheelDrive && !carWheels.wheels.backWheelDrive) return;
    steer = MoveTowards(steer, Axis(Key::Left, Key::A, Key::Right, Key::D), 0.2f);
    accel = Axis(Key::Down, Key::S, Key::Up, Key::W);
    // Even slight steering cuts the throttle: 0.001 leaves half, and from 0.0018 on a tenth
    // remains.
    if (abs) accel *= SlowForCorner() ? 0 : Clamp(1 - 500 * std::abs(steer), 0.1f, 1);
    brake = input::KeyHeld(Key::Space);
    shift = input::KeyHeld(Key::Shift);
}

bool VehicleControl::SlowForCorner() {
    const auto& catalogue = CarDynamicData::carDynamicData;
    const float dragFactor = catalogue ? catalogue->dragfactor : kDefaultDragFactor;
    // With a factor of 0.4 and a limit of 220 the threshold is 44.
    const bool tooFast = std::abs(steer) > kHardSteering && speed > dragFactor * carSetting.LimitForwardSpeed * 0.5f;
    // Drag grows by 0.5 a call up to 5, and drops to 0 at once when the corner is no longer too
    // fast.
    myRigidbody->drag = tooFast ? Clamp(myRigidbody->drag + 0.5f, 0, 5) : 0;
    return tooFast;
}

// In a forward gear the negation makes the brake pulse; in reverse `ReverseFromRest` undoes it, and the car pulls
// evenly.
void VehicleControl::SmoothPedals(float backStep) {
    // The forward pedal wins when both are pressed. With accelBack at -1 and a step of 0.45, accel
    // runs 0, -0.45, 0, -0.45 in a forward gear; with the sign flipped in reverse it climbs 0.45,
    // 0.9, 1.
    accel = accelFwd != 0 ? MoveTowards(accel, accelFwd, kPedalStep) : -MoveTowards(accel, -accelBack, backStep);
}
