#pragma once

#include "engine/base/math.h"

namespace ui {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
};

/// Distances from the four edges: `16`, `{sides, ends}` or `{left, top, right, bottom}`.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    float left, top, right, bottom;
};

/// Takes a frame's own units, with the origin at its pivot, to screen pixels.
struct Transform {
    glm::mat2 axes{1};
    Vec2 origin{0};

    Vec2 Apply(Vec2 point) const { return origin + axes * point; }
    Vec2 Undo(Vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
    /// Pixels to a unit; 0 for something scaled away.
    float Scale() const { return std::sqrt(std::abs(glm::determinant(axes))); }
    Transform Then(Vec2 offset, float degrees = 0, Vec2 scale = Vec2(1)) const;
    Rect Bounds(const Rect& rect) const;
};

// Anchors: fractions of a rectangle.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace ui
