/*
 * Keeps a surface as a list of convex facets, each with an ink, and takes pieces out of it through
 * outlines. FromGrid makes the first triangles. A Stencil turns an outline and a view's depth
 * range into planes, and Copy and Cut clip facets against them; Copy leaves the skin as it was,
 * while Cut keeps what lies outside. Clipped facets can have more than three corners, so code that
 * walks them must not assume triangles. Probe builds on Copy.
 */
#include "world/cars/shape/skin.h"

namespace coach {
namespace {

using Polygon = std::vector<Corner>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Corner Mix(const Corner& a, const Corner& b, float t) {
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)), Lerp(a.place, b.place, t)};
}

bool Faces(const Polygon& polygon, const View& view) {
    if (view.IsUnrolled()) return true;
    // Judges by the first three normals together; surfaces seen edge-on count as turned away.
    return glm::dot(polygon[0].normal + polygon[1].normal + polygon[2].normal, view.toward) > 0.02f;
}

/// The prism behind an outline, as planes over a view's coordinates whose positive sides lie inside.
class Stencil {
public:
    Stencil(const View& view, const Outline& outline) : view(view) {
        float area = 0;
        for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
        for (size_t i = 0; i < outline.size(); ++i) {
            // The sign of the area makes either winding of the outline work. The edge turned left
            // then points inwards, as (1, 0) gives (0, 1). These normals are not of unit length,
            // which is fine because later steps use just signs and ratios. An inside made of
            // planes is convex, so a hollow outline would lose part of its area.
            const Vec2 edge = (outline[(i + 1) % outline.size()] - outline[i]) * Sign(area);
            const Vec2 inward(-edge.y, edge.x);
            planes.emplace_back(inward, 0, -glm::dot(inward, outline[i]));
            low = glm::min(low, Vec3(outline[i], view.farthest));
            high = glm::max(high, Vec3(outline[i], view.nearest));
        }
        planes.emplace_back(0, 0, 1, -view.farthest);
        planes.emplace_back(0, 0, -1, view.nearest);
    }

    /// The part of a polygon that lies inside; the pieces left over go to `rest`.
    Polygon Clip(const Polygon& polygon, std::vector<Polygon>* rest) const {
        // A cheap test of bounding boxes. It may let through a polygon that misses the outline;
        // the planes settle that.
        if (!MayTouch(polygon)) return {};
        Polygon inside = polygon;
        for (const Vec4& plane : planes) {
            // Each plane splits what the earlier ones left inside, so the leftover pieces do not
            // overlap.
            Polygon outside = SplitOff(inside, plane);
            // Pieces may already be in `rest` by now, so a caller that gets an empty result must
            // disregard them.
            if (inside.size() < 3) return {};
            if (rest && outside.size() >= 3) rest->push_back(std::move(outside));
        }
        return inside;
    }

private:
    bool MayTouch(const Polygon& polygon) const {
        Vec3 least(1e9f), most(-1e9f);
        for (const Corner& corner : polygon) {
            const Vec3 point = view.Project(corner);
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
        return glm::all(glm::lessThanEqual(least, high)) && glm::all(glm::greaterThanEqual(most, low));
    }

    float Side(const Corner& corner, Vec4 plane) const { return glm::dot(Vec4(view.Project(corner), 1), plane); }

    Polygon SplitOff(Polygon& polygon, Vec4 plane) const {
        // A polygon wholly inside stays untouched, with no new corners.
        if (std::ranges::all_of(polygon, [&](const Corner& corner) { return Side(corner, plane) >= 0; })) return {};
        Polygon inside, outside;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Corner& from = polygon[i];
            const Corner& to = polygon[(i + 1) % polygon.size()];
            const float fromSide = Side(from, plane), toSide = Side(to, plane);
            (fromSide >= 0 ? inside : outside).push_back(from);
            if ((fromSide >= 0) == (toSide >= 0)) continue;
            // The signs differ here, so the divisor is not zero. From 0.3 to -0.1 the crossing
            // lies at 0.75. Both halves get the same corner, so no gap opens between them.
            inside.push_back(Mix(from, to, fromSide / (fromSide - toSide)));
            outside.push_back(inside.back());
        }
        polygon = std::move(inside);
        return outside;
    }

    const View& view;
    std::vector<Vec4> planes;
    Vec3 low{1e9f}, high{-1e9f};
};

Vec3 SmoothNormal(const Skin::Grid& rows, size_t row, size_t column) {
    const size_t lastRow = rows.size() - 1, lastColumn = rows[row].size() - 1;
    const Vec3 here = rows[row][column].position;
    const auto tangent = [&](const Corner& before, const Corner& after) {
        // Both directions count equally, however far away the neighbours are. In the first and
        // last row the corner serves as its own missing neighbour, so Normalized has to cope with
        // a zero vector.
        return Normalized(here - before.position) + Normalized(after.position - here);
    };
    const Vec3 up = tangent(rows[row ? row - 1 : 0][column], rows[std::min(row + 1, lastRow)][column]);
    Vec3 around = tangent(rows[row][column ? column - 1 : 0], rows[row][std::min(column + 1, lastColumn)]);
    // On the centre line the surface goes on into its mirror image.
    if (column == 0) around = kRight;
    // Columns run from the front centre round to the rear centre, so the line crosses the middle
    // in the opposite direction here.
    if (column == lastColumn) around = -kRight;
    return Normalized(glm::cross(around, up));
}

}  // namespace

View View::Side(float fromX) {
    // Outline points are (z, y) in this view, and depth is x, so `fromX` keeps the stencil off
    // anything nearer the centre line.
    return {.right = kForward, .up = kUp, .toward = kRight, .farthest = fromX};
}

View View::Front(float fromZ) {
    return {.right = kRight, .up = kUp, .toward = kForward, .farthest = fromZ};
}

View View::Rear(float fromZ) {
    // Depth grows towards the rear, so the limit changes sign: a `fromZ` of -1.5 becomes 1.5.
    // Right stays the car's right, so x means the same as in the front view.
    return {.right = kRight, .up = kUp, .toward = -kForward, .farthest = -fromZ};
}

View View::Top(float fromY) {
    return {.right = kRight, .up = kForward, .toward = kUp, .farthest = fromY};
}

View View::At(Vec3 spot, Vec3 toward, float reach) {
    toward = Normalized(toward);
    // The sign keeps right on the same side of the car whether the view looks at the front or the
    // rear. A vertical `toward` would leave no direction for it.
    const Vec3 right = Normalized(glm::cross(kUp, toward)) * Sign(toward.z);
    const Vec3 up = Normalized(kUp - toward * toward.y);
    return {spot, right, up, toward, reach, -reach};
}

Vec3 View::Project(const Corner& corner) const {
    // An unrolled view has no depth, so everything lies at 0 and outlines are given in place and
    // level.
    if (IsUnrolled()) return {corner.place, 0};
    const Vec3 offset = corner.position - origin;
    return {glm::dot(offset, right), glm::dot(offset, up), glm::dot(offset, toward)};
}

Skin Skin::FromGrid(Grid rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            Vec3& normal = rows[row][column].normal;
            // A zero normal means not set. Smoothing reads positions alone, so normals filled in
            // earlier do not affect later ones.
            if (normal == Vec3(0)) normal = SmoothNormal(rows, row, column);
        }
    }
    Skin skin;
    const auto add = [&](const Corner& a, const Corner& b, const Corner& c) {
        const float area = glm::length(glm::cross(b.position - a.position, c.position - a.position));
        // Where a row collapses onto the centre line, some triangles have no area and are dropped.
        if (area > 1e-7f) skin.facets.push_back({{a, b, c}, kPaint});
    };
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        const std::vector<Corner>&lower = rows[row], &upper = rows[row + 1];
        for (size_t column = 0; column + 1 < lower.size(); ++column) {
            // Rows must be equally long, as the upper one is read at the lower one's columns.
            add(lower[column], lower[column + 1], upper[column + 1]);
            add(lower[column], upper[column + 1], upper[column]);
        }
    }
    return skin;
}

Skin Skin::Copy(const View& view, const Outline& outline) const {
    const Stencil stencil(view, outline);
    Skin copy;
    for (const Facet& facet : facets) {
        if (!Faces(facet.corners, view)) continue;
        Polygon inside = stencil.Clip(facet.corners, nullptr);
        if (!inside.empty()) copy.facets.push_back({std::move(inside), facet.ink});
    }
    return copy;
}

Skin Skin::Cut(const View& view, const Outline& outline) {
    const Stencil stencil(view, outline);
    Skin removed;
    std::vector<Facet> kept;
    kept.reserve(facets.size());
    for (Facet& facet : facets) {
        std::vector<Polygon> rest;
        // Facets are cut whichever way they face, unlike in Copy; just the view's depth range
        // protects the far side.
        Polygon inside = stencil.Clip(facet.corners, &rest);
        if (inside.empty()) {
            // The whole facet is kept and `rest` dropped. Keeping both would double the pieces
            // that were split off before the clip came up empty.
            kept.push_back(std::move(facet));
            continue;
        }
        removed.facets.push_back({std::move(inside), facet.ink});
        for (Polygon& piece : rest) kept.push_back({std::move(piece), facet.ink});
    }
    facets = std::move(kept);
    return removed;
}

std::optional<Corner> Skin::Probe(const View& view, Vec2 at) const {
    std::optional<Corner> nearest;
    // Looks through a 2 mm square and takes the facet nearest to the viewer. The result is one of
    // its clipped corners, so it can be 1 mm off `at` along each axis, and it is empty where no
    // facet faces the view.
    for (const Facet& facet : Copy(view, Rectangle(at - Vec2(0.001f), at + Vec2(0.001f))).facets) {
        const Corner& corner = facet.corners.front();
        if (!nearest || view.Project(corner).z > view.Project(*nearest).z) nearest = corner;
    }
    return nearest;
}

Skin& Skin::Dye(Ink ink) {
    for (Facet& facet : facets) facet.ink = ink;
    return *this;
}

Skin& Skin::Lift(float metres) {
    for (Facet& facet : facets) {
        // Facets that share a corner and its normal move together and stay joined; a negative
        // distance sinks them.
        for (Corner& corner : facet.corners) corner.position += corner.normal * metres;
    }
    return *this;
}

Skin& Skin::Flip() {
    for (Facet& facet : facets) {
        // The winding and the normals have to turn together to keep agreeing on which side is
        // outside.
        std::ranges::reverse(facet.corners);
        for (Corner& corner : facet.corners) corner.normal = -corner.normal;
    }
    return *this;
}

void Skin::Add(Skin other) {
    std::ranges::move(other.facets, std::back_inserter(facets));
}

}  // namespace coach
