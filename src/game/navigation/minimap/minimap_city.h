#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

class City;
struct CityMapPicture;

/// The minimap's own copy of a city, on the minimap layer: a flat plane that carries the city's picture, made once per
/// city, and the road surfaces as colliders named "SM_Minimap" at the roads' real height, which taps on the map hit.
namespace minimap {

inline constexpr float kTapMargin = 4;  ///< Metres beyond each kerb that a tap still counts as on the road.

/// The road colliders alone, under the returned object.
Object& BuildMinimapRoads(Object& parent, const City& city);
/// A map plane ten metres a side on the minimap layer showing the texture, tiled that many times; the map scales and
/// places it over the area its picture covers.
Object& BuildMapPlane(Object& parent, const TexturePtr& texture, Vec2 tiling = Vec2(1));
/// Faint lines around each tile of a grid plane.
const TexturePtr& GridTexture();
/// The roads and a plane with the city's picture over its area: the plane is the returned object; the map lowers it
/// under the car as the car climbs.
Object& BuildMinimapCity(Object& parent, const City& city, const CityMapPicture& picture);

}  // namespace minimap
