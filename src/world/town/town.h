#pragma once

#include <string>

#include "engine/scene/object.h"

namespace town {

class Scenery;

/// Stands the city of assets/cities/<city>.json under `root`: land, streets, buildings, plants, lamps, permanent
/// signs and colliders. What can be driven on is tagged "Street". The meshes are made at the first call and kept.
void AddTown(Object& root, const std::string& city = "roadsigns");

/// Starts making that city's meshes on a worker thread, so that the first `AddTown` finds them ready instead of
/// freezing the window while they are made. Asking again, or for a city already made, does nothing.
void Prepare(const std::string& city = "roadsigns");

/// Draws what the town's builders made into `scenery` under `parent`, the way the town draws its own, for a place
/// that is only ever seen from close by: no far stand-ins and no snow. The scenery was built where `parent` stands,
/// unturned.
void AddCloseScenery(Object& parent, Scenery& scenery);

}  // namespace town
