#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

/// Twice a polygon's area, along the normal of the side from which it looks clockwise.
Vec3 AreaVector(const std::vector<Vec3>& polygon);

/// Cuts a flat polygon that does not cross itself into triangles of its own winding; three corner numbers each.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec3>& polygon);
