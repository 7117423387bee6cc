#pragma once

#include "engine/base/math.h"

/// The patch of road that a vehicle covers, and how it moves.
struct Footprint {
    Vec3 centre{0};
    Vec3 forward = kForward;
    Vec3 size{0};      ///< Width, height and length in metres.
    Vec3 velocity{0};  ///< Metres a second.

    /// Whether a point lies within `margin` metres of the patch. A road above or below does not count.
    bool Covers(Vec3 point, float margin) const {
        const Vec3 offset = point - centre;
        const float along = offset.x * forward.x + offset.z * forward.z;
        const float across = offset.x * forward.z - offset.z * forward.x;
        return std::abs(along) < size.z / 2 + margin && std::abs(across) < size.x / 2 + margin &&
               std::abs(offset.y) < 4;
    }
};
