#include "game/vehicle/spawning/car_tuning.h"

#include "world/cars/car_model.h"

namespace {

constexpr float kUsualRadius = 0.35f;  ///< Metres: the tyre that the default gear ratios suit.
constexpr float kSpringRate = 11;      ///< Radians a second at which the body would bounce.
constexpr float kDampingRatio = 0.62f;
constexpr float kBraking = 8;  ///< m/s².
constexpr float kReverseLimit = 20;

/// In m/s², in first gear. Even the weakest bus must get up a hill, and the wildest racer into a parking bay.
float Acceleration(const CarDescription& car) {
    const float kilowattsPerTonne = car.power / car.mass * 1000;
    return Lerp(2.8f, 4.8f, std::sqrt(InverseLerp(20, 400, kilowattsPerTonne)));
}

}  // namespace

CarTuning::CarTuning(const CarDescription& car, const CarDimensions& measures, float topSpeed)
    // The controller's engine brake is a fixed torque that would stop a car of true weight dead.
    : mass(3600 + 0.5f * car.mass),
      // High enough for kerbs.
      hullBottom(Clamp(measures.clearance, 0.34f, 0.5f)) {
    const float radius = measures.wheelRadius;
    wheels = {.Radius = radius, .Distance = Clamp(radius * 0.5f, 0.16f, 0.3f)};

    const float corner = mass / 4;
    setting.springs = corner * kSpringRate * kSpringRate;
    setting.dampers = corner * 2 * kDampingRatio * kSpringRate;
    // With its weight just below the hull, a car that lands on its side rolls back onto its wheels.
    setting.shiftCentre = {0, hullBottom - 0.04f, (measures.frontAxleZ + measures.rearAxleZ) / 2};

    // Gears grow with the tyres, so that all cars shift at the same speeds.
    for (float& ratio : setting.gears) ratio *= radius / kUsualRadius;
    const float torquePerAcceleration = (mass + 2 * wheels.Weight) * radius / 4;
    // Torque builds up to ten times the engine's figure, of which about four fifths arrive.
    setting.carPower = Acceleration(car) * torquePerAcceleration / (setting.gears[1] * 10 * 0.8f);
    setting.shiftPower = setting.carPower * 1.25f;
    // The pedal brakes on every second step only.
    setting.brakePower = 2 * kBraking * torquePerAcceleration - 1000;

    setting.maxSteerAngle = Lerp(32, 44, InverseLerp(2.7f, 6, measures.frontAxleZ - measures.rearAxleZ));
    setting.LimitForwardSpeed = topSpeed;
    setting.LimitBackwardSpeed = kReverseLimit;
}
