#pragma once

#include <optional>

#include "game/traffic/lanes/footprint.h"
#include "world/roads/lane.h"

class Object;
class VehicleControl;

/// The player's car, as zones and traffic see it.
namespace player_car {

/// The level's car, else the first in the scene, else null.
VehicleControl* Find();
/// The object of that car.
Object* FindObject();
/// The camera that draws the drive: the camera rig's, else the lesson camera where there is no rig; or null.
Object* FindCamera();

/// The read-out in miles an hour; 0 without a car.
float Speed();

std::optional<Footprint> CurrentFootprint();

/// Its next collision does no double damage.
void SpareNextCollision();

}  // namespace player_car
