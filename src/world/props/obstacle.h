#pragma once

#include "engine/scene/object.h"
#include "world/props/furniture.h"

namespace props {

/// Stands a solid piece, such as a cone or a barricade, at a pose in world space. Its front faces someone who looks
/// along the pose's +Z. With a mass in kilograms it can be knocked over; without one it stays put.
Object& AddObstacle(Object& parent, Furniture piece, const Pose& pose, float mass = 0);

}  // namespace props
