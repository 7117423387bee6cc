/*
 * Builds outlines as lists of points without repeating the first at the end. With `low` below
 * `high`, the points all run counterclockwise, x to the right and y up.
 */
#include "world/cars/shape/outline.h"

namespace coach {

Outline Rectangle(Vec2 low, Vec2 high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Outline Rounded(Vec2 low, Vec2 high, Vec2 radius, int steps) {
    if (steps == 0) return Rectangle(low, high);
    // Stays just under half of each side, so opposite corners do not meet: a side of 0.2 limits a
    // radius of 0.15 to 0.0998.
    radius = glm::min(radius, (high - low) * 0.499f);
    const Outline centers = Rectangle(low + radius, high - radius);
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // The first corner sweeps from 180 to 270 degrees around the low centre, and each
            // later one a further quarter turn, matching the order of Rectangle.
            const float angle = kPi * (1 + 0.5f * (corner + static_cast<float>(step) / steps));
            outline.push_back(centers[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

Outline Ellipse(Vec2 center, Vec2 radii, int segments) {
    Outline outline;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * kPi * i / segments;
        outline.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

Outline Stroke(Vec2 from, Vec2 to, float width) {
    // The two points must differ, or the band has no direction.
    const Vec2 along = Normalized(to - from);
    const Vec2 across = Vec2(-along.y, along.x) * (width / 2);
    return {from - across, to - across, to + across, from + across};
}

}  // namespace coach
