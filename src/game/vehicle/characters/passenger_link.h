#pragma once

#include "engine/base/signal.h"
#include "game/core/lib/answer.h"
#include "game/vehicle/characters/vehicle_side.h"

/// What a passenger's figure tells the rides of free drive, which stand above the car, and what it asks them.
namespace PassengerLink {

/// The passenger has got into the car.
inline Signal<> gotIn;
/// The passenger has got out of the car.
inline Signal<> gotOut;
/// Where the passenger to be picked up stands, seen from the car; the left without a ride.
inline const Answer<VehicleSide> waitingSide{[] { return VehicleSide::LEFT; }};

}  // namespace PassengerLink
