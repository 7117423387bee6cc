#pragma once

#include "engine/scene/object.h"

class City;
struct CityMapPicture;

/// The minimap's own copy of a city, on the minimap layer: a flat plane that carries the city's picture, made once per
/// city, and the road surfaces as colliders named "SM_Minimap" at the roads' real height, which taps on the map hit.
namespace minimap {

inline constexpr float kTapMargin = 4;  ///< Metres beyond each kerb that a tap still counts as on the road.

/// The plane is the returned object; the map lowers it under the car as the car climbs.
Object& BuildMinimapCity(Object& parent, const City& city, const CityMapPicture& picture);

}  // namespace minimap
