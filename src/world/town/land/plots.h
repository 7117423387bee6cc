#pragma once

#include <cstdint>
#include <vector>

#include "world/town/land/land_plan.h"

namespace town {

/// A rectangle on the ground, turned any way.
struct Footprint {
    PathPose front;  ///< The middle of its front edge, looking into it.
    float width = 0, depth = 0;

    /// `x` metres to the right of the front's middle and `z` metres into it.
    Vec3 At(float x, float z) const { return front.Shifted(x).position + front.forward * z; }
    static Footprint Around(Vec3 centre, float size) { return {{centre - kForward * (size / 2)}, size, size}; }
};

/// Which square metres of the town are taken, so that nothing is built on a road or on something else.
class Plots {
public:
    enum class Use : std::uint8_t { Free, Paved, Road, Taken };

    explicit Plots(const Area& area);

    /// Everything outside the area is taken.
    Use At(Vec3 position) const;
    bool IsSurfaced(Vec3 position) const { return At(position) == Use::Paved || At(position) == Use::Road; }
    /// Whether all of it is bare or merely paved.
    bool IsFree(const Footprint& footprint) const;
    void Claim(const Footprint& footprint, Use use = Use::Taken);
    /// Marks a polygon, convex or not.
    void Claim(const std::vector<Vec3>& outline, Use use);

private:
    Area area;
    int columns, rows;
    std::vector<Use> squares;
};

}  // namespace town
