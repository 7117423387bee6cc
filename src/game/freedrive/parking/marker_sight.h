#pragma once

#include <vector>

#include "engine/scene/object.h"

class ParkerPoint;

/// When a marker of free drive shows itself: to a car that comes near and heads its way, and not again after a park
/// until the car has driven away. A marker's heading is its negative right axis.
namespace marker_sight {

enum class Sight { None, Hidden, Shown };

/// Metres from the marker to the player's car; -1 without a level controller or car.
float DistanceFromCar(const Object& marker);
/// The cosine between the marker's heading and the car's; -1 without a level controller or car.
float DirectionFromCar(const Object& marker);
/// Whether the marker shows now; None without a car or the free-drive point manager. `hideMarker` keeps it hidden
/// while the car is nearer than `hiddenUntil` metres, and is cleared beyond.
Sight Check(const Object& marker, bool& hideMarker, float hiddenUntil);
/// A car that stands in the spot must drive in again to be taken.
void ExitTriggers(const std::vector<Ref<ParkerPoint>>& points);

}  // namespace marker_sight
