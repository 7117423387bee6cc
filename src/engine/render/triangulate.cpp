/*
 * Cuts a flat polygon into triangles by clipping ears. `Triangulate` keeps the numbers of the
 * uncut corners in a shrinking list; each round emits one corner with its two neighbours and drops
 * it. Turns are measured against `AreaVector`, so either winding works.
 */
#include "engine/render/triangulate.h"

#include <numeric>

namespace {

using Corners = std::vector<std::uint32_t>;

/// Positive when a, b, c turn the way the whole polygon does.
float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return glm::dot(glm::cross(b - a, c - a), normal);
}

std::array<std::uint32_t, 3> Around(const Corners& left, std::size_t at) {
    // Adding the size first keeps the unsigned index from wrapping: of 5 corners, 0 gives 4, 0, 1.
    return {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
}

bool IsEar(const std::vector<Vec3>& polygon, const Corners& left, std::size_t at, Vec3 normal) {
    const auto corners = Around(left, at);
    const Vec3 a = polygon[corners[0]], b = polygon[corners[1]], c = polygon[corners[2]];
    if (Turn(a, b, c, normal) <= 0) return false;
    return std::ranges::none_of(left, [&](std::uint32_t other) {
        const Vec3 point = polygon[other];
        // Compared by position, so another corner at the same spot blocks no ear.
        if (point == a || point == b || point == c) return false;
        return Turn(a, b, point, normal) >= 0 && Turn(b, c, point, normal) >= 0 && Turn(c, a, point, normal) >= 0;
    });
}

}  // namespace

Vec3 AreaVector(const std::vector<Vec3>& polygon) {
    Vec3 sum(0);
    // A fan from corner 0; parts that turn back subtract themselves. A unit square sums to length
    // 2.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return sum;
}

// Five corners give three triangles, fewer than three give none.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec3>& polygon) {
    const Vec3 normal = AreaVector(polygon);
    Corners left(polygon.size());
    std::iota(left.begin(), left.end(), 0u);

    Corners triangles;
    while (left.size() >= 3) {
        // Only what has no area is left without an ear; then any corner will do.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(polygon, left, ear, normal)) ++ear;
        for (std::uint32_t corner : Around(left, ear)) triangles.push_back(corner);
        left.erase(left.begin() + ear);
    }
    return triangles;
}
