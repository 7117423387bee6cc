/*
 * Builds boxes, round solids and swept shapes as triangles added to the builder's mesh data.
 * Cylinders, capsules, spheres and tori each draw a half outline and spin it with Lathe, while
 * prisms, extrusions and tubes make a list of rings and hand it to Loft. Smooth surfaces are laid
 * out as rows of vertices that Stitch joins by index, so a grid's vertices must be added in one
 * unbroken run before Stitch is called. Flat surfaces go through Quad, which is given four corners
 * per face. Both give corners in the same order: lower left, upper left, upper right, as seen from
 * outside.
 */
#include "engine/render/mesh_builder.h"
#include "engine/render/triangulate.h"

namespace {

/// A turn that takes +Y to `axis`.
Quat Uprighting(Vec3 axis) {
    const Vec3 up = Normalized(axis);
    // For an axis pointing straight down, the sum below shrinks to a zero quaternion with no
    // direction to normalize, so a half turn about kRight stands in.
    if (up.y < -0.9999f) return AngleAxis(180, kRight);
    // With w = 1 + cos and a vector part of length sin, normalizing yields the half-angle
    // quaternion without any trigonometry.
    return glm::normalize(Quat(1 + up.y, glm::cross(kUp, up)));
}

// Places local space with its origin at the foot and +Y along the axis. It does not scale, so
// lengths measured in the world can be used as local heights.
Mat4 Standing(Vec3 foot, Vec3 axis) {
    Mat4 matrix = glm::mat4_cast(Uprighting(axis));
    matrix[3] = Vec4(foot, 1);
    return matrix;
}

/// The level direction at a fraction of a turn, running to the right for somebody who looks from outside.
Vec3 Around(float turn) {
    // A full turn gives exactly the direction of turn 0, so the last column of a lathe meets the
    // first without a rounding gap.
    const float angle = turn < 1 ? turn * 2 * kPi : 0;
    return {-std::sin(angle), 0, std::cos(angle)};
}

/// Adds points of a circle's right half, from one latitude to another, to a lathe profile.
void AddArc(MeshBuilder::Outline& profile, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    // Both ends are included, making steps + 1 points; steps must be at least 1 because it is a
    // divisor.
    for (int i = 0; i <= steps; ++i) {
        const float latitude = Radians(Lerp(fromDegrees, toDegrees, float(i) / steps));
        profile.push_back(centre + Vec2(std::cos(latitude), std::sin(latitude)) * radius);
    }
}

/// The outward normal of a profile at a point. A doubled point takes only the edge on its own side.
Vec2 ProfileNormal(const MeshBuilder::Outline& profile, std::size_t at) {
    const Vec2 behind = profile[at] - profile[at > 0 ? at - 1 : at];
    const Vec2 ahead = profile[std::min(at + 1, profile.size() - 1)] - profile[at];
    const Vec2 along = Normalized(behind) + Normalized(ahead);
    // Turns the direction of travel a quarter clockwise, so a profile must run upwards on its
    // outer side: going from (1, 0) to (1, 2) gives a normal towards +x.
    return {along.y, -along.x};
}

Vec3 Middle(const MeshBuilder::Ring& ring) {
    Vec3 sum(0);
    for (Vec3 point : ring) sum += point;
    return sum / float(ring.size());
}

/// Whether closed rings, as given, would make a skin that faces inwards.
bool FacesInwards(const std::vector<MeshBuilder::Ring>& rings) {
    float volume = 0;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        // Area times the step between ring middles is a signed volume. Summing over all rings lets
        // the whole shape decide, even where a path bends back. Rings that wind the right way have
        // area vectors pointing against the path, hence a negative sum.
        volume += glm::dot(AreaVector(rings[i - 1]) + AreaVector(rings[i]), Middle(rings[i]) - Middle(rings[i - 1]));
    }
    return volume > 0;
}

// The third axis, right, is cross(normal, up), so the two vectors fix both the face's plane and
// its winding.
struct BoxFace {
    Vec3 normal, up;
};
constexpr BoxFace kBoxFaces[] = {{{0, 0, -1}, kUp}, {kForward, kUp}, {{-1, 0, 0}, kUp},
                                 {kRight, kUp},     {kUp, kForward}, {{0, -1, 0}, kForward}};

}  // namespace

void MeshBuilder::Stitch(std::size_t first, std::size_t rows, std::size_t columns) {
    // Rows may shrink to a point, as at a sphere's poles, or coincide, as at doubled profile
    // points. Triangles with two corners in one place are dropped there, and the other half of the
    // cell is kept.
    const auto addIfSolid = [this](std::size_t a, std::size_t b, std::size_t c) {
        const auto apart = [this](std::size_t one, std::size_t other) {
            return glm::distance(data.vertices[one].position, data.vertices[other].position) > 1e-6f;
        };
        if (apart(a, b) && apart(b, c) && apart(c, a)) AddTriangle(a, b, c);
    };
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            // With first 0 and 4 columns, row 1 and column 2 give corner 6, and the triangles 6,
            // 10, 11 and 6, 11, 7.
            const std::size_t corner = first + row * columns + column;
            addIfSolid(corner, corner + columns, corner + columns + 1);
            addIfSolid(corner, corner + columns + 1, corner + 1);
        }
    }
}

void MeshBuilder::Disc(Vec3 center, Vec3 normal, float radius, int segments) {
    const Quat turn = Uprighting(normal);
    Ring rim;
    for (int i = 0; i < segments; ++i) rim.push_back(center + turn * Around(float(i) / segments) * radius);
    Polygon(rim, normal);
}

void MeshBuilder::Box(Vec3 center, Vec3 size) {
    // A negative size would turn the faces inside out, so only its magnitude counts.
    const Vec3 half = glm::abs(size) * 0.5f;
    for (const BoxFace& face : kBoxFaces) {
        const Vec3 middle = center + face.normal * half;
        const Vec3 right = glm::cross(face.normal, face.up) * half;
        const Vec3 up = face.up * half;
        Quad(middle - right - up, middle - right + up, middle + right + up, middle + right - up);
    }
}

void MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, int steps) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // A larger radius would make the core negative. At the limit the core is flat along that axis,
    // and Stitch drops the empty strips.
    radius = std::min({radius, half.x, half.y, half.z});
    const Vec3 core = half - radius;

    // Each face carries half of the rounding of its edges: which side of the core a line is on, and how far it leans.
    std::vector<Vec2> lines;
    // Equal angles up to 45 degrees, where the neighbouring face takes over with the same
    // positions and normals. For 2 steps the leans are -1, -0.41, 0, 0, 0.41, 1, and the flat
    // middle lies between the two zeros. Steps must be at least 1.
    for (int i = steps; i >= 0; --i) lines.push_back({-1, -std::tan(kPi / 4 * i / steps)});
    for (int i = 0; i <= steps; ++i) lines.push_back({1, std::tan(kPi / 4 * i / steps)});

    for (const BoxFace& face : kBoxFaces) {
        const Vec3 right = glm::cross(face.normal, face.up);
        const std::size_t first = VertexCount();
        for (Vec2 row : lines) {
            for (Vec2 column : lines) {
                const Vec3 normal = Normalized(face.normal + right * column.y + face.up * row.y);
                const Vec3 offset = (face.normal + right * column.x + face.up * row.x) * core + normal * radius;
                // Dividing by the full size places the texture over the whole box width, rounding
                // included; the lower bound avoids dividing by zero on a flat box.
                const Vec3 fraction = offset / glm::max(half * 2.f, Vec3(1e-6f));
                AddVertex(center + offset, normal,
                          UvAt(Vec2(glm::dot(fraction, right), glm::dot(fraction, face.up)) + 0.5f));
            }
        }
        Stitch(first, lines.size(), lines.size());
    }
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments, bool caps) {
    const Scope placed = Push(Standing(from, to - from));
    const float length = glm::distance(from, to);
    Lathe({{fromRadius, 0}, {toRadius, length}}, segments);
    // A radius of zero makes a cone's tip, which needs no cap.
    if (caps && fromRadius > 0) Disc(Vec3(0), -kUp, fromRadius, segments);
    if (caps && toRadius > 0) Disc({0, length, 0}, kUp, toRadius, segments);
}

void MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int segments) {
    const Scope placed = Push(Standing(from, to - from));
    // A quarter arc gets a quarter of the segments, so facets are about as tall as they are wide:
    // 16 segments give 4 steps of 22.5 degrees.
    const int steps = std::max(2, segments / 4);
    Outline profile;
    AddArc(profile, {0, 0}, radius, -90, 0, steps);
    // No points are needed for the straight side: it is the band between the end of the lower arc
    // and the start of this one. The ends given are the centres of the half spheres, so the whole
    // is longer by two radii.
    AddArc(profile, {0, glm::distance(from, to)}, radius, 0, 90, steps);
    Lathe(profile, segments);
}

void MeshBuilder::Sphere(Vec3 center, Vec3 radii, int segments, int rings) {
    const Scope placed = Push(center, Vec3(0), radii);
    Outline profile;
    AddArc(profile, {0, 0}, 1, -90, 90, rings);
    Lathe(profile, segments);
}

void MeshBuilder::Torus(Vec3 center, float radius, float thickness, int segments, int sides) {
    const Scope placed = Push(center);
    Outline profile;
    // Starts and ends on the inner side of the ring and passes the underside first, which keeps
    // the normals pointing out of the pipe.
    AddArc(profile, {radius, 0}, thickness, -180, 180, sides);
    Lathe(profile, segments);
}

void MeshBuilder::Lathe(const Outline& profile, int segments) {
    if (profile.size() < 2) return;
    const std::size_t first = VertexCount();
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const Vec2 point = profile[row];
        const Vec2 normal = ProfileNormal(profile, row);
        // One column more than there are segments: the last repeats the first one's position but
        // has texture coordinate 1 instead of 0, so the texture does not run backwards across the
        // seam.
        for (int column = 0; column <= segments; ++column) {
            const Vec2 fraction(float(column) / segments, float(row) / (profile.size() - 1));
            const Vec3 outwards = Around(fraction.x);
            AddVertex(outwards * point.x + kUp * point.y, outwards * normal.x + kUp * normal.y, UvAt(fraction));
        }
    }
    Stitch(first, profile.size(), segments + 1);
}

void MeshBuilder::Prism(const Outline& outline, float bottom, float top) {
    std::vector<Ring> rings(2);
    for (Vec2 point : outline) {
        rings[0].push_back({point.x, bottom, point.y});
        rings[1].push_back({point.x, top, point.y});
    }
    // Flat skin gives each wall its own corners, which keeps the upright edges hard.
    Loft(rings, {.smooth = false});
}

void MeshBuilder::Extrude(const Outline& outline, float back, float front) {
    std::vector<Ring> rings(2);
    for (Vec2 point : outline) {
        rings[0].push_back({point, back});
        rings[1].push_back({point, front});
    }
    Loft(rings, {.smooth = false});
}

void MeshBuilder::Tube(const Ring& path, float radius, int sides) {
    std::vector<Ring> rings;
    Quat frame(1, 0, 0, 0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An inner point takes the direction from its predecessor to its successor, so the ring at
        // a bend is tilted between both stretches; an end point uses its single stretch.
        const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : i];
        // Carrying the frame from ring to ring keeps the pipe from twisting.
        frame = frame * Uprighting(glm::conjugate(frame) * along);
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) ring.push_back(path[i] + frame * Around(float(side) / sides) * radius);
    }
    Loft(rings);
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, LoftOptions options) {
    if (rings.size() < 2 || rings[0].size() < 2) return;
    std::vector<Ring> grid = rings;
    if (options.closed) {
        const bool inwards = FacesInwards(rings);
        for (Ring& ring : grid) {
            // The repeated point closes the skin. It is added before reversing, so the first and
            // last points still coincide afterwards.
            ring.push_back(ring.at(0));
            if (inwards) std::ranges::reverse(ring);
        }
    }
    options.smooth ? SmoothSkin(grid) : FlatSkin(grid);
    if (!options.closed || !options.caps) return;
    // Caps use the rings as given, without the repeated point, but take their direction from the
    // corrected grid. Its area vectors point back along the path, so the far cap needs the
    // opposite sign.
    Polygon(rings.front(), AreaVector(grid.front()));
    Polygon(rings.back(), -AreaVector(grid.back()));
}

void MeshBuilder::SmoothSkin(const std::vector<Ring>& grid) {
    const std::size_t first = VertexCount();
    const std::size_t columns = grid[0].size();
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            // The first ring sets the column count, and a shorter ring makes at() throw. Loft's
            // size checks keep both divisors above zero.
            AddVertex(grid[row].at(column), kUp, UvAt({float(column) / (columns - 1), float(row) / (grid.size() - 1)}));
        }
    }
    Stitch(first, grid.size(), columns);
    // Must follow Stitch, since the normals come from the triangles; starting at first leaves
    // earlier shapes alone.
    SmoothNormals(100, first);
}

void MeshBuilder::FlatSkin(const std::vector<Ring>& grid) {
    for (std::size_t row = 1; row < grid.size(); ++row) {
        const Ring &low = grid[row - 1], &high = grid[row];
        for (std::size_t column = 1; column < low.size(); ++column) {
            // Neighbouring quads are passed separately, so no normal is blended across their
            // shared edge.
            Quad(low[column - 1], high.at(column - 1), high.at(column), low[column]);
        }
    }
}
