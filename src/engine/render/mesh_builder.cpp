/*
 * Turns shapes into vertices and index lists. Faces pass through AddVertex and AddTriangle, which
 * apply the transform, the brush and the winding at once, so what is stored is already in the
 * mesh's space and later changes of brush or transform leave it alone. Append does the same for
 * whole meshes in bulk. Modify, SmoothNormals and ShadeBase then work on the stored vertices, and
 * Build moves everything into a Mesh.
 */
#include "engine/render/mesh_builder.h"

#include <cstring>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/triangulate.h"

namespace {

/// Takes normals through a transform, also one that mirrors or flattens.
glm::mat3 NormalMatrix(const Mat4& transform) {
    // Cofactors equal the inverse transpose times the determinant, but need no division, so a
    // flattened axis does no harm.
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // The dot product is the determinant. A mirror makes it negative and would turn normals
    // inwards; its sign undoes that. For scale (-1, 1, 1) the normal (1, 0, 0) becomes (-1, 0, 0).
    return cofactors * Sign(glm::dot(x, cofactors[0]));
}

bool Mirrors(const Mat4& transform) {
    return glm::determinant(glm::mat3(transform)) < 0;
}

/// Metres to the right and up, for somebody who looks at a face.
Vec2 OnFace(Vec3 point, Vec3 normal) {
    // On a nearly level face the cross product below almost vanishes and gives no steady
    // direction.
    if (std::abs(normal.y) > 0.95f) return {point.x, point.z};
    const Vec3 right = Normalized(glm::cross(normal, kUp));
    return {glm::dot(point, right), glm::dot(point, glm::cross(right, normal))};
}

/// Vertices closer than a millimetre count as one place.
std::array<long, 3> PlaceOf(const Vertex& vertex) {
    const Vec3 millimetres = vertex.position * 1000.f;
    return {std::lround(millimetres.x), std::lround(millimetres.y), std::lround(millimetres.z)};
}

}  // namespace

MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& local) : builder(builder), previous(builder.transform) {
    // `local` acts first and the outer transform after it, so nested scopes place shapes relative
    // to their parent.
    builder.transform = previous * local;
}

MeshBuilder::Scope MeshBuilder::Push(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    // Scales first, then turns, then moves.
    return Push(glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(eulerAngles)), scale));
}

void MeshBuilder::Mirrored(const std::function<void()>& shapes) {
    shapes();
    // Must be a named variable: a temporary would restore the transform before the second run.
    const Scope mirror = Push(Vec3(0), Vec3(0), {-1, 1, 1});
    shapes();
}

const MeshBuilder::Derived& MeshBuilder::DerivedFromTransform() {
    // Compared by bits, so that a transform that differs only in the sign of a zero still gets its own normals.
    if (!derivedValid || std::memcmp(&derived.transform, &transform, sizeof(Mat4)) != 0) {
        derived = {transform, NormalMatrix(transform), Mirrors(transform)};
        derivedValid = true;
    }
    return derived;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    const Derived& current = DerivedFromTransform();
    data.vertices.push_back(
        {Vec3(current.transform * Vec4(position, 1)), Normalized(current.normalMatrix * normal), uv, color, glow});
    return static_cast<std::uint32_t>(data.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Mirroring reverses the order in which corners appear, so two are swapped back. Vertices and
    // their triangles must therefore be added under the same transform.
    if (DerivedFromTransform().mirrors) std::swap(b, c);
    std::vector<std::uint32_t>& indices = SlotIndices(slot);
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

std::vector<std::uint32_t>& MeshBuilder::SlotIndices(int index) {
    // Skipped slots get empty lists, so that slot numbers still match the materials.
    if (index >= std::ssize(data.slots)) data.slots.resize(index + 1);
    return data.slots.at(index);
}

std::uint32_t MeshBuilder::AddFaceVertex(Vec3 position, Vec3 normal, Vec2 fraction) {
    const std::uint32_t index = AddVertex(position, normal, UvAt(fraction));
    Vertex& vertex = data.vertices.back();
    // Uses the transformed position, so scaling a shape does not stretch its pattern. With
    // `tileSize` 2, a point 3 m along gets U 1.5; uvMin and uvMax play no part.
    if (tileSize > 0) vertex.uv = OnFace(vertex.position, vertex.normal) / tileSize;
    return index;
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const std::uint32_t first = AddFaceVertex(a, normal, {0, 0});
    AddFaceVertex(b, normal, {0.5f, 1});
    AddFaceVertex(c, normal, {1, 0});
    AddTriangle(first, first + 1, first + 2);
}

void MeshBuilder::Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    // The diagonals still give a normal when two neighbouring corners coincide or the quad is
    // slightly bent.
    const Vec3 normal = glm::cross(topRight - bottomLeft, bottomRight - topLeft);
    const std::uint32_t first = AddFaceVertex(bottomLeft, normal, {0, 0});
    AddFaceVertex(topLeft, normal, {0, 1});
    AddFaceVertex(topRight, normal, {1, 1});
    AddFaceVertex(bottomRight, normal, {1, 0});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::Ground(Vec3 center, Vec2 size) {
    const Vec3 across(size.x / 2, 0, 0), along(0, 0, size.y / 2);
    Quad(center - across - along, center - across + along, center + across + along, center + across - along);
}

void MeshBuilder::Polygon(const Ring& points, Vec3 facing) {
    if (points.size() < 3) return;
    const Vec3 area = AreaVector(points);
    // The outline's own order may face away from `facing`; then both the normal and the triangles
    // are turned round.
    const bool reversed = glm::dot(area, facing) < 0;
    const Vec3 normal = reversed ? -area : area;
    const Vec3 unitNormal = Normalized(normal);

    Bounds span;
    for (Vec3 point : points) span.Include(Vec3(OnFace(point, unitNormal), 0));
    // The floor avoids a division by zero when the points lie on one line.
    const Vec2 size = glm::max(Vec2(span.Size()), Vec2(1e-6f));

    const auto first = static_cast<std::uint32_t>(VertexCount());
    // Places each point within the outline's extent: 1 m along a 4 m width is 0.25.
    for (Vec3 point : points) AddFaceVertex(point, normal, (OnFace(point, unitNormal) - Vec2(span.min)) / size);

    std::vector<std::uint32_t> corners = Triangulate(points);
    // Reversing the whole list also reverses each triple: 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2, 1,
    // 0.
    if (reversed) std::ranges::reverse(corners);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        AddTriangle(first + corners[i], first + corners[i + 1], first + corners[i + 2]);
    }
}

void MeshBuilder::Ribbon(const Ring& path, float width) {
    if (path.size() < 2) return;
    float travelled = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Zero at the first point, as `ahead` is at the last, so the one segment there sets the
        // direction.
        const Vec3 behind = path[i] - path[i > 0 ? i - 1 : i];
        const Vec3 ahead = path[std::min(i + 1, path.size() - 1)] - path[i];
        const Vec3 along = Normalized(Normalized(behind) + Normalized(ahead));
        const Vec3 right = Normalized(glm::cross(kUp, along));
        // A bend is mitred, up to twice the width.
        const float mitre = 1 / std::max(0.5f, glm::dot(along, Normalized(i > 0 ? behind : ahead)));
        // In a right-angled bend the dot product is 0.71 and the side grows by 1.41, which keeps
        // the band's width. The limit of 2 is reached at a turn of 120 degrees.
        const Vec3 side = right * (width / 2 * mitre);

        travelled += glm::length(behind);
        // Without tiling, V advances evenly per point, whatever the distances: the middle one of
        // three gets 0.5.
        const float v = tileSize > 0 ? travelled / tileSize : UvAt({0, float(i) / (path.size() - 1)}).y;
        const std::uint32_t left = AddVertex(path[i] - side, glm::cross(along, right), {uvMin.x, v});
        AddVertex(path[i] + side, glm::cross(along, right), {uvMax.x, v});
        if (i == 0) continue;
        // Each point adds a left and a right vertex, so `left - 2` and `left - 1` are the previous
        // pair.
        AddTriangle(left - 2, left, left + 1);
        AddTriangle(left - 2, left + 1, left - 1);
    }
}

void MeshBuilder::Append(const MeshData& other) {
    const auto first = static_cast<std::uint32_t>(VertexCount());
    const Derived& current = DerivedFromTransform();
    // Room for all of `other` at once, growing at least twofold, so that many small appends do not each copy the list.
    const auto makeRoom = [](auto& list, std::size_t more) {
        if (list.size() + more > list.capacity()) list.reserve(std::max(list.size() + more, 2 * list.capacity()));
    };
    makeRoom(data.vertices, other.vertices.size());
    // Texture coordinates are kept as they are: the brush's uvMin, uvMax and tileSize do not apply
    // here.
    for (const Vertex& vertex : other.vertices) {
        data.vertices.push_back({Vec3(current.transform * Vec4(vertex.position, 1)),
                                 Normalized(current.normalMatrix * vertex.normal), vertex.uv, vertex.color * color,
                                 std::max(vertex.glow, glow)});
    }
    // Under a mirror the second and third corners trade places, as in AddTriangle.
    const std::size_t second = current.mirrors ? 2 : 1;
    for (int otherSlot = 0; otherSlot < std::ssize(other.slots); ++otherSlot) {
        const std::vector<std::uint32_t>& from = other.slots[otherSlot];
        std::vector<std::uint32_t>& to = SlotIndices(slot + otherSlot);
        // Indices that do not fill a triangle are dropped: of 8, 6 are taken.
        const std::size_t whole = from.size() / 3 * 3;
        makeRoom(to, whole);
        for (std::size_t i = 0; i < whole; i += 3) {
            to.push_back(first + from[i]);
            to.push_back(first + from[i + second]);
            to.push_back(first + from[i + 3 - second]);
        }
    }
}

void MeshBuilder::Modify(std::size_t first, const std::function<void(Vertex&)>& change) {
    for (std::size_t i = first; i < data.vertices.size(); ++i) change(data.vertices[i]);
}

std::vector<Vec3> MeshBuilder::FaceNormalSums(std::size_t first) const {
    std::vector<Vec3> sums(data.vertices.size() - first, Vec3(0));
    for (const std::vector<std::uint32_t>& indices : data.slots) {
        // Walks back from the newest triangle, so touching up a late shape need not visit the
        // whole mesh.
        for (std::size_t end = indices.size(); end >= 3; end -= 3) {
            const std::array corners{indices[end - 3], indices[end - 2], indices[end - 1]};
            // Stops at a triangle made of older vertices alone. This counts on triangles being
            // added in step with their vertices.
            if (std::ranges::max(corners) < first) break;
            const Vec3 origin = data.vertices[corners[0]].position;
            // Its length is twice the triangle's area, so larger faces weigh more in a vertex's
            // sum.
            const Vec3 area =
                glm::cross(data.vertices[corners[1]].position - origin, data.vertices[corners[2]].position - origin);
            for (std::uint32_t corner : corners) {
                if (corner >= first) sums[corner - first] += area;
            }
        }
    }
    return sums;
}

void MeshBuilder::SmoothNormals(float creaseAngle, std::size_t first) {
    if (first >= data.vertices.size()) return;
    std::vector<Vec3> normals = FaceNormalSums(first);
    std::map<std::array<long, 3>, std::vector<std::size_t>> places;
    for (std::size_t i = 0; i < normals.size(); ++i) {
        // From here each vertex counts equally among those at its place, whatever its area.
        normals[i] = Normalized(normals[i]);
        places[PlaceOf(data.vertices[first + i])].push_back(i);
    }

    const float crease = std::cos(Radians(creaseAngle));
    for (const auto& [place, sharers] : places) {
        for (std::size_t own : sharers) {
            Vec3 sum(0);
            for (std::size_t other : sharers) {
                // Compares cosines: at 50 degrees the limit is 0.64, so faces 30 degrees apart
                // (0.87) blend and a right angle (0) stays sharp. It reads the untouched
                // `normals`, so the order of vertices does not matter.
                if (other == own || glm::dot(normals[own], normals[other]) >= crease) sum += normals[other];
            }
            // A vertex without triangles, or whose faces cancel out, keeps the normal it had.
            if (sum != Vec3(0)) data.vertices[first + own].normal = Normalized(sum);
        }
    }
}

void MeshBuilder::ShadeBase(float ground, float height, float strength, std::size_t first) {
    Modify(first, [&](Vertex& vertex) {
        // Heights are in the mesh's space, and `height` must not be 0. With strength 0.35 the
        // factor is 0.65 at the ground and 0.825 halfway up.
        vertex.color = vertex.color.Shaded(Lerp(1 - strength, 1, (vertex.position.y - ground) / height));
    });
}

void MeshBuilder::NoteWalledBox(Vec3 foot, Vec3 size) {
    // The unit box stands on y = 0, so scaling it before the move keeps `foot` in the middle of
    // its underside.
    walledBoxes.push_back(glm::scale(glm::translate(transform, foot), size));
}

MeshPtr MeshBuilder::Build() {
    // The lists grew by doubling; a mesh keeps its CPU copy for as long as it lives, so it keeps no spare room.
    MeshData built = std::exchange(data, {});
    built.vertices.shrink_to_fit();
    for (std::vector<std::uint32_t>& slot : built.slots) slot.shrink_to_fit();
    built.slots.shrink_to_fit();
    MeshPtr mesh = Mesh::Create(std::move(built));
    // The boxes are moved out too, so that the builder's next mesh does not inherit them; the
    // brush and transform remain.
    mesh->walledBoxes = std::exchange(walledBoxes, {});
    return mesh;
}
