#pragma once

#include "world/cars/shape/body_surface.h"

namespace coach {

/// The glasshouse as a smooth surface: walls that lean from a plan on the body up to an arched roof.
class CabinSurface {
public:
    /// The level at which the walls begin to curve into the roof.
    static constexpr float kEaves = 0.86f;

    CabinSurface(const CarDescription& car, const BodySurface& body);

    float front, rear;          ///< The z of its ends on the body.
    float roofFront, roofRear;  ///< The z of the roof's ends.

    float HalfWidth(float z) const;
    float RoofHalfWidth() const;
    float Roof(float x, float z) const;
    /// The point at a place around the cabin, from its foot (0) over the roof's edge (1) to the roof's middle (2).
    Vec3 At(float place, float level) const;

    Skin Build(Detail detail) const;

private:
    Vec3 RoofPoint(float place, float scale) const;
    Vec3 WallPoint(float place, float level) const;

    const CarDescription& car;
    const BodySurface& body;
    Plan foot, top;
};

}  // namespace coach
