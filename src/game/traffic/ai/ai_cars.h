#pragma once

#include "game/traffic/ai/waypoint_car.h"
#include "world/cars/car_model.h"

/// Builds the cars that the player does not drive.
namespace ai_cars {

/// A solid, kinematic car that others keep clear of. Its collider is the object "body", two levels down.
FarCarModel BuildBody(Object& root, const CarDescription& description);

/// A car of the town's traffic, with a driver's name over it. One without a livery gets random paint.
void BuildTrafficCar(Object& root, const CarDescription& description, bool hasLivery);

struct Script {
    Vec3 wakeOffset{0};  ///< Metres from the car to the line across the road at which the player wakes it.
    bool isEmergency = false;
};

/// A car that waits for the player and then follows its waypoints, which the caller gives it.
WaypointCar& BuildScripted(Object& root, const CarDescription& description, const Script& script);

}  // namespace ai_cars
