#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>

namespace {

/// How much farther than a wall's farthest point over a cell, by 1/w, a box must lie to be hidden there: several
/// steps of a 24-bit depth buffer out to the far plane, and the float arithmetic of both pictures.
constexpr float kDepthMargin = 2e-3f;
/// Pixels by which a cell's corners must lie inside a wall.
constexpr double kEdgeMargin = 0.01;

/// Keeps the part of the polygon where `inside` is not negative.
void ClipBy(const std::vector<Vec4>& from, std::vector<Vec4>& to, float (*inside)(const Vec4&)) {
    to.clear();
    for (size_t i = 0; i < from.size(); ++i) {
        const Vec4& a = from[i];
        const Vec4& b = from[(i + 1) % from.size()];
        const float da = inside(a), db = inside(b);
        if (da >= 0) to.push_back(a);
        if ((da >= 0) != (db >= 0)) to.push_back(a + (b - a) * (da / (da - db)));
    }
}

float InFrontOfNear(const Vec4& point) {
    return point.z + point.w;
}

float BeforeFar(const Vec4& point) {
    return point.w - point.z;
}

}  // namespace

void OcclusionGrid::Begin(const Mat4& matrix, Vec2 size) {
    viewProjection = matrix;
    pixels = size;
    cellPixels = size / Vec2(columns, rows);
    // Only a perspective view has the 1/w that orders depths across the view.
    perspective = matrix[0][3] != 0 || matrix[1][3] != 0 || matrix[2][3] != 0;
    std::ranges::fill(depths, 0.f);
    covered = false;
}

void OcclusionGrid::AddWall(std::span<const Vec3> corners) {
    clipped.clear();
    for (const Vec3& corner : corners) clipped.push_back(viewProjection * Vec4(corner, 1));
    AddClipped();
}

void OcclusionGrid::AddWalledBox(const Mat4& placement, Vec3 eye) {
    if (!perspective) return;
    // Corners 0-3 go round the foot, 4-7 round the top above them.
    constexpr Vec2 kRound[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Vec3 world[8];
    Vec4 clip[8];
    bool inFront = true;
    Vec2 low(1e30f), high(-1e30f);
    for (int i = 0; i < 8; ++i) {
        world[i] = Vec3(placement * Vec4(kRound[i % 4].x, i / 4, kRound[i % 4].y, 1));
        clip[i] = viewProjection * Vec4(world[i], 1);
        inFront = inFront && InFrontOfNear(clip[i]) > 0;
        const Vec2 pixel = (Vec2(clip[i]) / clip[i].w * 0.5f + 0.5f) * pixels;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A box wholly before the near plane that is narrower or lower than a cell, or lies off the view, covers none.
    if (inFront && (glm::any(glm::lessThan(high - low, cellPixels)) || glm::any(glm::lessThan(high, Vec2(0))) ||
                    glm::any(glm::greaterThan(low, pixels)))) {
        return;
    }
    const Vec3 middle = Vec3(placement * Vec4(0, 0.5f, 0, 1));
    for (int side = 0; side < 4; ++side) {
        const int a = side, b = (side + 1) % 4;
        Vec3 out = glm::cross(world[b] - world[a], world[a + 4] - world[a]);
        const Vec3 centre = (world[a] + world[b + 4]) * 0.5f;
        if (glm::dot(out, centre - middle) < 0) out = -out;
        if (glm::dot(out, eye - centre) <= 0) continue;
        clipped.assign({clip[a], clip[b], clip[b + 4], clip[a + 4]});
        AddClipped();
    }
}

void OcclusionGrid::AddClipped() {
    if (!perspective) return;
    ClipBy(clipped, scratch, InFrontOfNear);
    ClipBy(scratch, clipped, BeforeFar);
    if (clipped.size() < 3) return;

    polygon.clear();
    for (const Vec4& point : clipped) {
        polygon.push_back(
            {(point.x / point.w * 0.5 + 0.5) * pixels.x, (point.y / point.w * 0.5 + 0.5) * pixels.y, 1.0 / point.w});
    }
    // The nearness across the view, from the corner and the two others that span the most.
    double area = 0, bestArea = 0;
    size_t best = 1;
    const Projected& o = polygon[0];
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        const Projected &p = polygon[i], &q = polygon[i + 1];
        const double twice = (p.x - o.x) * (q.y - o.y) - (q.x - o.x) * (p.y - o.y);
        area += twice;
        if (std::abs(twice) > std::abs(bestArea)) bestArea = twice, best = i;
    }
    // Seen edge on, it covers nothing.
    if (std::abs(area) < 1e-6 * double(pixels.x) * pixels.y) return;
    const Projected &p = polygon[best], &q = polygon[best + 1];
    const double ax = (p.nearness - o.nearness) * (q.y - o.y) - (q.nearness - o.nearness) * (p.y - o.y);
    const double ay = (q.nearness - o.nearness) * (p.x - o.x) - (p.nearness - o.nearness) * (q.x - o.x);
    const double slopeX = ax / bestArea, slopeY = ay / bestArea;
    const double base = o.nearness - slopeX * o.x - slopeY * o.y;

    double top = 1e30, bottom = -1e30;
    for (const Projected& point : polygon) top = std::min(top, point.y), bottom = std::max(bottom, point.y);
    const int firstRow = std::max(0, int(std::ceil(top / cellPixels.y)));
    const int lastRow = std::min(rows, int(std::floor(bottom / cellPixels.y)));
    if (firstRow >= lastRow) return;

    // The corners of cells that lie inside, along the row of corners at that height: a span, the polygon being
    // convex. Empty when the first passes the last.
    const double turn = area > 0 ? 1 : -1;
    const auto span = [&](int row) {
        const double y = row * cellPixels.y;
        double from = -1e30, to = 1e30;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Projected& a = polygon[i];
            const Projected& b = polygon[(i + 1) % polygon.size()];
            const double ex = b.x - a.x, ey = b.y - a.y;
            const double length = std::hypot(ex, ey);
            if (length == 0) continue;
            // Inside where turn * (ex (y - a.y) - ey (x - a.x)) / length >= margin, a bound on x.
            const double slope = -turn * ey / length;
            const double rest = turn * (ex * (y - a.y) + ey * a.x) / length - kEdgeMargin;
            if (slope > 0) {
                from = std::max(from, -rest / slope);
            } else if (slope < 0) {
                to = std::min(to, -rest / slope);
            } else if (rest < 0) {
                return std::pair(1, 0);
            }
        }
        const double first = std::max(0.0, std::ceil(from / cellPixels.x));
        const double last = std::min(double(columns), std::floor(to / cellPixels.x));
        return first > last ? std::pair(1, 0) : std::pair(int(first), int(last));
    };
    auto below = span(firstRow);
    for (int row = firstRow; row < lastRow; ++row) {
        const auto above = span(row + 1);
        const int first = std::max(below.first, above.first), last = std::min(below.second, above.second);
        const double y = (slopeY > 0 ? row : row + 1) * cellPixels.y;
        for (int column = first; column < last; ++column) {
            const double x = (slopeX > 0 ? column : column + 1) * cellPixels.x;
            float& depth = depths[size_t(row) * columns + column];
            depth = std::max(depth, float(base + slopeX * x + slopeY * y));
            covered = true;
        }
        below = above;
    }
}

bool OcclusionGrid::Hides(const Bounds& bounds) const {
    if (!covered || bounds.IsEmpty()) return false;
    Vec2 low(1e30f), high(-1e30f);
    float nearest = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                          i & 4 ? bounds.max.z : bounds.min.z);
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        // Across the near plane it may come right up to the eye.
        if (clip.z < -clip.w) return false;
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
        nearest = std::max(nearest, 1 / clip.w);
    }
    // A pixel's samples lie within it, up to a pixel from the centre that the box's outline reaches.
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor((low - 1.f) / cellPixels)), 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::floor((high + 1.f) / cellPixels)), glm::ivec2(columns, rows) - 1);
    if (from.x > to.x || from.y > to.y) return false;
    const float hidden = nearest / (1 - kDepthMargin);
    for (int row = from.y; row <= to.y; ++row) {
        const float* cell = &depths[size_t(row) * columns];
        for (int column = from.x; column <= to.x; ++column) {
            if (cell[column] <= hidden) return false;
        }
    }
    return true;
}
