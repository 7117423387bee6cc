#pragma once

#include <vector>

#include "engine/base/math.h"

namespace coach {

/// Half of a shape seen from above: a straight side between two squarish corners.
struct Plan {
    float frontZ = 0, rearZ = 0;          ///< Where the side begins and ends.
    float frontDepth = 0, rearDepth = 0;  ///< How far the corners reach beyond that.

    /// For a place from 0 (front centre) to 3 (rear centre): the share of the half width, and z.
    Vec2 At(float place) const;

    /// Places that divide each corner and the side into that many pieces.
    static std::vector<float> Places(int cornerSteps, int sideSteps);
};

/// The upward normal of a surface whose height is `height(x, z)`.
template <class Height>
Vec3 SlopeNormal(const Height& height, float x, float z) {
    constexpr float kStep = 0.03f;
    return Normalized(
        Vec3(height(x - kStep, z) - height(x + kStep, z), 2 * kStep, height(x, z - kStep) - height(x, z + kStep)));
}

}  // namespace coach
