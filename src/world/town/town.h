#pragma once

#include <string>

#include "engine/scene/object.h"

namespace town {

/// Stands the city of assets/cities/<city>.json under `root`: land, streets, buildings, plants, lamps, permanent
/// signs and colliders. What can be driven on is tagged "Street". The meshes are made at the first call and kept.
void AddTown(Object& root, const std::string& city = "roadsigns");

}  // namespace town
