#pragma once

#include <string>

#include "game/navigation/minimap/mini_map_icons.h"

class Object;

/// Puts an in-world marker on the minimap: a child of the marker carries its icon, held at the map's border while the
/// marker is far, until the child or the marker is destroyed. Null when there is no minimap.
Object* AddMapIcon(Object& marker, MapIconKind kind);

/// Registers the minimap's object template; again changes nothing.
void RegisterMinimapTemplate();

/// Builds a city's minimap scene: the path finder, route guidance, the minimap's own copy of the city (the map plane
/// and the road colliders), the places and the spawner that brings in the minimap's object.
void BuildMinimapScene(Object& root, const std::string& cityName, bool washington);
