#pragma once

#include <vector>

#include "engine/base/math.h"

namespace coach {

/// A convex shape on a plane.
using Outline = std::vector<Vec2>;

Outline Rectangle(Vec2 low, Vec2 high);
/// `steps` is the number of segments in each corner; with none the corners stay sharp.
Outline Rounded(Vec2 low, Vec2 high, Vec2 radius, int steps);
Outline Ellipse(Vec2 center, Vec2 radii, int segments);
/// A thin band from one point to another.
Outline Stroke(Vec2 from, Vec2 to, float width);

}  // namespace coach
