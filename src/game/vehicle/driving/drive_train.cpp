// `VehicleControl`: brakes, grip, engine and steering, as they reach the wheels.

#include "engine/physics/wheel.h"
#include "engine/render/particle_emitter.h"
#include "game/vehicle/vehicle_control.h"

namespace {

constexpr float kEngineBrake = 1000;   ///< N m on a coasting wheel.
constexpr float kLimiterBrake = 2000;  ///< N m above the speed limit.

/// The share of the torque that the engine gives, by engine speed.
constexpr std::array efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                     0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
constexpr float efficiencyTableStep = 250;

float EfficiencyAt(float rpm) {
    // The index is cut down, not interpolated: 1900 / 250 = 7.6 reads entry 7, which is 1.0. From
    // 5250 rpm on, the last entry holds.
    return efficiencyTable[static_cast<size_t>(Clamp(rpm / efficiencyTableStep, 0, efficiencyTable.size() - 1))];
}

}  // namespace

void VehicleControl::ApplyBrakes(WheelComponent& wheel, bool isRear) {
    // A negative accel brakes whichever wheel is passed in, but the hand brake acts on the rear. A
    // front wheel under the hand brake alone takes neither branch and keeps its earlier brake
    // torque.
    if (accel < 0 || (brake && isRear)) {
        slip = brake && accel > 0 ? Lerp(slip, 5, accel * 0.01f) : Lerp(slip, 1, speed > 1 ? 0.002f : 0.02f);
        wantedRPM = 0;
        wheel.collider->brakeTorque = carSetting.brakePower;
        // The visible wheel is held at the last angle noted while rolling, so it looks locked.
        wheel.rotation = w_rotate;
    } else if (!brake) {
        const float rollingSlip = speed > 100 ? std::abs(steer) + 1 : 1.5f;
        slip = Lerp(slip, speed > 0 ? rollingSlip : 0.01f, 0.02f);
        wheel.collider->brakeTorque = accel == 0 || NeutralGear ? kEngineBrake : 0;
        w_rotate = wheel.rotation;
    }
}

void VehicleControl::ApplyGrip(Wheel& wheel) {
    constexpr float kLeastSlip = 1e-6f;
    // More slip means less grip: a stiffness of 2 becomes 1.33 at a slip of 1.5 and 0.4 at 5. The
    // floor keeps the division finite at zero slip.
    const float stiffness = carSetting.stiffness / std::max(slip + slip2, kLeastSlip);
    wheel.forwardFriction.stiffness = wheel.sidewaysFriction.stiffness = stiffness;
    wheel.sidewaysFriction.extremumSlip = std::abs(steer) + 0.2f;
}

// Runs once for each wheel, so the reserve changes four times as fast as the rates here.
void VehicleControl::RunPowerShift() {
    using clocks::kPhysicsStep;
    const bool boosting = shift && shifmotor && currentGear >= 2 && speed > 50 && std::abs(steer) < 0.2f;
    if (boosting) {
        // An empty reserve clears shifmotor, and it must refill past 20 before the next boost,
        // which stops the boost from flickering near zero.
        shifmotor = powerShift > 0;
        powerShift = MoveTowards(powerShift, 0, kPhysicsStep * 10);
    } else {
        shifmotor = shifmotor || powerShift > 20;
        powerShift = MoveTowards(powerShift, 100, kPhysicsStep * 5);
    }
    const bool burning = boosting && powerShift > 0;
    curTorque = burning ? carSetting.shiftPower : carSetting.carPower;
    if (!carParticles.shiftParticle1 || !carParticles.shiftParticle2) return;
    for (const auto& flame : {carParticles.shiftParticle1, carParticles.shiftParticle2}) {
        flame->rate = Lerp(flame->rate, burning ? 50 : 0, kPhysicsStep * 10);
    }
}

void VehicleControl::TurnEngine() {
    const bool declutched = NeutralGear || (brake && currentGear <= 1);
    float sum = 0;
    int driven = 0;
    for (const WheelComponent& wheel : wheels) {
        if (!wheel.drive) continue;
        // With the drive disconnected the revs follow the pedal instead of the wheels.
        sum += declutched ? carSetting.idleRPM * accel : wheel.collider->Rpm();
        ++driven;
    }
    const float axleRpm = sum / static_cast<float>(std::max(driven, 1));
    // Revs close 5 percent of the gap per call: 300 axle rpm at ratio 6 aims for 1800, so 1000
    // becomes 90 + 950 = 1040. The absolute value keeps reverse revs positive.
    motorRPM = std::abs(axleRpm * carSetting.gears.at(currentGear)) * 0.05f + motorRPM * 0.95f;
    if (motorRPM > 5500) motorRPM = 5200;
}

void VehicleControl::ApplyTorque(Wheel& wheel) {
    const float limit = currentGear > 0 ? carSetting.LimitForwardSpeed : carSetting.LimitBackwardSpeed;
    // ApplyBrakes sets wantedRPM to 0, so a braked wheel that still turns gets no drive.
    if (std::abs(wheel.Rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
        wheel.motorTorque = 0;
    } else if (speed < limit) {
        // Because 90 percent of the last torque is kept, a steady throttle settles at ten times
        // the new share: 120 * 9 * 1.0 = 1080 builds up towards 10800.
        wheel.motorTorque =
            curTorque * carSetting.gears.at(currentGear) * EfficiencyAt(motorRPM) + wheel.motorTorque * 0.9f;
    } else {
        wheel.motorTorque = 0;
        wheel.brakeTorque = kLimiterBrake;
    }
}

void VehicleControl::ApplySteering(WheelComponent& wheel) {
    float& angle = wheel.collider->steerAngle;
    const float wanted = steer * wheel.maxSteer;
    const float lock = carSetting.maxSteerAngle;
    // At speed 50 with a lock of 25 the divisor is 2, so full steering gives 12.5 degrees. Under
    // the hand brake or heavy slip2 the angle eases over instead of jumping.
    angle = brake || slip2 > 2 ? Lerp(angle, wanted, 0.02f) : wanted / Clamp(speed / lock, 1, lock);
}
