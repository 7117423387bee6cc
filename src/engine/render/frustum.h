#pragma once

#include <array>

#include "engine/base/math.h"

/// The volume that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only for a box that lies wholly outside.
    bool Touches(const Bounds& box) const;
    /// False only for a box that lies wholly outside wherever along `sweep` it is moved, from not at all to all the
    /// way: whether a shadow that the box casts along `sweep` may fall inside.
    bool Touches(const Bounds& box, Vec3 sweep) const;

private:
    std::array<Vec4, 6> planes;
};

/// Metres from a point to the nearest point of a box; 0 inside.
inline float DistanceTo(const Bounds& box, Vec3 point) {
    return glm::distance(point, glm::clamp(point, box.min, box.max));
}
