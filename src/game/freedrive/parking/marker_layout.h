#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/render/material.h"

class MainParkerPoint;
class MeshBuilder;
class Object;
class RoadNetwork;
struct PathPose;

/// The shape that every in-world marker of free drive shares, whether it offers a ride or a challenge: an object in a
/// lay-by whose forward points to the kerb, so that its heading (its negative right axis) is the lane's way; two
/// trigger points along the bay; a car spawn on the lane before it; and a bay painted on the road.
namespace marker_layout {

// Metres.
inline constexpr Vec2 kBay{5.8f, 2.7f};       ///< Along the bay, then across it.
inline constexpr float kPointSpacing = 1.2f;  ///< From the middle to each trigger point, along the bay.
inline constexpr float kPointSide = 0.4f;
inline constexpr float kClearOfCars = 30;  ///< No parked car stands this near a marker.

/// Where a marker stands: `along` metres from the lay-by's middle, the way of its lane. False when the city has no
/// lay-by of that name.
bool PoseInLot(const RoadNetwork& roads, std::string_view lot, float along, PathPose& pose);

/// The marker's object at that pose, with its park-in-spot detector, clear of parked cars.
MainParkerPoint& AddMarker(Object& parent, std::string_view name, const PathPose& pose);

/// The detector's two trigger points, under `holder`: under the marker's visual, a hidden marker cannot be parked in.
void AddParkerPoints(MainParkerPoint& marker, Object& holder);

/// Where a car moved to the marker is put: on the lane, `lead` metres before it.
Object& AddCarSpawn(MainParkerPoint& marker, const RoadNetwork& roads, const PathPose& pose, float lead);

/// The outline of the bay on the ground, in the marker's space: X along the bay, Z to the kerb.
void AddBayOutline(MeshBuilder& mesh, float line);

/// The unshaded, glowing paint of markers, seen from far off.
MaterialPtr Glowing();
/// Light that adds to what lies behind it.
MaterialPtr Light();

/// A column of light in `colour` standing in the bay, brightest at the road and fading upwards, so that the bay is
/// found from down the road, over the cars between. `strength` is the brightness at its foot, 0..1.
void AddLightColumn(Object& body, Color colour, float height, float radius, float strength);

}  // namespace marker_layout
