#pragma once

#include <optional>
#include <vector>

#include "world/cars/shape/ink.h"
#include "world/cars/shape/outline.h"

namespace coach {

/// A point of a skin. `place` runs around the car (0 front centre, 1 to 2 the side, 3 rear centre) and up it.
struct Corner {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 place{0};
};

/// A way of looking at a skin, which gives each point two flat coordinates and a depth.
struct View {
    Vec3 origin{0};
    Vec3 right{0}, up{0}, toward{0};  ///< All zero: the skin is unrolled, and the coordinates are `Corner::place`.
    float nearest = 1e3f, farthest = -1e3f;

    /// Coordinates (z, y); only what lies beyond `fromX`.
    static View Side(float fromX = 0.2f);
    /// Coordinates (x, y); only what lies ahead of or behind that z.
    static View Front(float fromZ);
    static View Rear(float fromZ);
    /// Coordinates (x, z); only what lies above `fromY`.
    static View Top(float fromY = 0);
    /// Looks at one spot against `toward`, with coordinates that run outwards and up from it.
    static View At(Vec3 spot, Vec3 toward, float reach);
    static View Unrolled() { return {}; }

    bool IsUnrolled() const { return toward == Vec3(0); }
    Vec3 Project(const Corner& corner) const;
};

/// The surface of the right half of a car, as convex facets. Windows, arches, doors, lamps and stripes are all made
/// by cutting outlines out of it, so they follow its curves exactly.
class Skin {
public:
    struct Facet {
        std::vector<Corner> corners;
        Ink ink;
    };
    using Grid = std::vector<std::vector<Corner>>;

    /// Rows run from the bottom up, and each from the front to the rear. Corners without a normal get a smooth one.
    static Skin FromGrid(Grid rows);

    /// What lies inside the outline and faces the viewer.
    Skin Copy(const View& view, const Outline& outline) const;
    /// Removes and returns all that lies inside the outline.
    Skin Cut(const View& view, const Outline& outline);
    /// The nearest point seen at those coordinates.
    std::optional<Corner> Probe(const View& view, Vec2 at) const;

    Skin& Dye(Ink ink);
    Skin& Lift(float metres);
    Skin& Flip();
    void Add(Skin other);

    const std::vector<Facet>& Facets() const { return facets; }

private:
    std::vector<Facet> facets;
};

}  // namespace coach
