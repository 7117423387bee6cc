#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

/// A coarse picture of the view that tells which boxes lie wholly behind known opaque walls, to be left undrawn.
///
/// Each cell keeps the farthest depth of a wall that covers the whole of it, the nearest such where several do; a cell
/// that no wall covers whole hides nothing. A box is hidden when every cell its picture touches, widened by a pixel for
/// the samples of its edge pixels, keeps a wall nearer than the nearest of its corners. So it never hides what would
/// show: a wall's pixels cover what its cells do, and are nearer there than what lies behind.
class OcclusionGrid {
public:
    OcclusionGrid(int columns, int rows) : columns(columns), rows(rows), depths(size_t(columns) * rows, 0) {}

    /// Starts an empty picture of a perspective view of that many pixels.
    void Begin(const Mat4& viewProjection, Vec2 pixels);
    /// A flat, convex, opaque polygon of the world that is drawn wherever it lies in the view, near plane and far
    /// plane but clipping it.
    void AddWall(std::span<const Vec3> corners);
    /// The four upright sides of a box, the unit one (-0.5 to 0.5 across and deep, 0 to 1 up) placed by `placement`,
    /// drawn single-sided and facing out: only those that face the eye at `eye` hide anything.
    void AddWalledBox(const Mat4& placement, Vec3 eye);
    /// Whether all of the box lies behind the walls added.
    bool Hides(const Bounds& bounds) const;
    /// Whether some wall covered a cell.
    bool HidesAny() const { return covered; }

private:
    /// The view's pixel of a point in clip space, with its 1/w, which for a flat wall runs linearly across the view.
    struct Projected {
        double x, y, nearness;
    };

    /// Adds the polygon of `clipped`, in clip space.
    void AddClipped();

    int columns, rows;
    Mat4 viewProjection{1};
    Vec2 pixels{1};
    Vec2 cellPixels{1};
    /// The least 1/w of a wall that covers the cell, the greatest of them; 0 for none (infinitely far).
    std::vector<float> depths;
    bool perspective = false;
    bool covered = false;
    std::vector<Vec4> clipped, scratch;
    std::vector<Projected> polygon;
};
