#pragma once

#include "game/vehicle/driving/car_settings.h"

struct CarDescription;
struct CarDimensions;

/// The numbers that make a car of a given size, weight and power drive well under `VehicleControl`.
struct CarTuning {
    CarTuning(const CarDescription& car, const CarDimensions& measures, float topSpeed);

    float mass;        ///< Kilograms, as simulated.
    float hullBottom;  ///< Metres above the road.
    WheelSetting wheels;
    CarSetting setting;
};
