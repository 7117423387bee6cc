/*
 * Keeps a grid of one-metre squares over an area, which claims fill and later queries sample.
 * Claims overwrite whatever was there, even a stronger use, so their order matters.
 */
#include "world/town/land/plots.h"

namespace town {

// The extra column and row hold the last part of a metre: a width of 100.5 needs 101 squares.
Plots::Plots(const Area& area)
    : area(area),
      columns(static_cast<int>(area.max.x - area.min.x) + 1),
      rows(static_cast<int>(area.max.z - area.min.z) + 1),
      squares(static_cast<size_t>(columns) * rows, Use::Free) {}

Plots::Use Plots::At(Vec3 position) const {
    if (!area.Contains(position)) return Use::Taken;
    const Vec3 place = position - area.min;
    return squares[static_cast<int>(place.z) * columns + static_cast<int>(place.x)];
}

bool Plots::IsFree(const Footprint& footprint) const {
    // Neighbours may touch, so the outermost squares are not asked.
    constexpr float kSlack = 0.8f;
    const Vec2 size = Vec2{footprint.width, footprint.depth} - 2 * kSlack;
    // A width of 10 leaves 8.4 after the slack, hence 5 steps of 1.68 m and 6 samples across.
    const int across = std::max(1, static_cast<int>(size.x / 1.5f));
    const int along = std::max(1, static_cast<int>(size.y / 1.5f));
    const Vec3 corner = footprint.At(-size.x / 2, kSlack);
    const Vec3 stepAcross = footprint.front.Right() * (size.x / across);
    const Vec3 stepAlong = footprint.front.forward * (size.y / along);
    for (int z = 0; z <= along; ++z) {
        for (int x = 0; x <= across; ++x) {
            // Relies on the order of `Use`: Free and Paved pass, Road and Taken do not.
            if (At(corner + stepAcross * (1.f * x) + stepAlong * (1.f * z)) > Use::Paved) return false;
        }
    }
    return true;
}

void Plots::Claim(const Footprint& footprint, Use use) {
    const float half = footprint.width / 2;
    Claim({footprint.At(-half, 0), footprint.At(half, 0), footprint.At(half, footprint.depth),
           footprint.At(-half, footprint.depth)},
          use);
}

void Plots::Claim(const std::vector<Vec3>& outline, Use use) {
    Bounds bounds;
    for (Vec3 point : outline) bounds.Include(point - area.min);
    std::vector<float> crossings;
    for (int row = std::max(0.f, bounds.min.z); row <= std::min<int>(rows - 1, bounds.max.z); ++row) {
        const float z = area.min.z + row + 0.5f;
        crossings.clear();
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec3 a = outline[i];
            const Vec3 b = outline[(i + 1) % outline.size()];
            // Counting one end of an edge but not the other keeps the crossings even when a corner
            // lies exactly on the line, and skips level edges, which would divide by zero.
            if ((a.z <= z) != (b.z <= z)) crossings.push_back(Lerp(a.x, b.x, InverseLerp(a.z, b.z, z)) - area.min.x);
        }
        std::ranges::sort(crossings);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Crossings at 2.4 and 5.6 fill squares 2 to 5, those whose centres lie between them.
            const int from = std::clamp(RoundToInt(crossings[i]), 0, columns);
            const int to = std::clamp(RoundToInt(crossings[i + 1]), 0, columns);
            std::fill(squares.begin() + row * columns + from, squares.begin() + row * columns + to, use);
        }
    }
}

}  // namespace town
