#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

/// Builds a mesh from shapes. Each shape takes the current brush (the public fields) and the current transform.
///
///     MeshBuilder mesh;
///     mesh.color = bark;
///     mesh.Cylinder({0, 0, 0}, {0, 3, 0}, 0.2f, 0.12f);
///     mesh.color = leaves;
///     mesh.Sphere({0, 4, 0}, {1.6f, 1.3f, 1.6f});
///     AddMesh(object, mesh.Build(), Material::Lit());
class MeshBuilder {
public:
    using Ring = std::vector<Vec3>;
    using Outline = std::vector<Vec2>;

    struct LoftOptions {
        bool closed = true;  ///< Each ring joins its last point to its first, and the skin is turned outwards.
        bool caps = true;    ///< Closed rings only: fill the first and the last ring.
        bool smooth = true;
    };

    /// Undoes its transform when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Mat4& local);
        Scope(const Scope&) = delete;
        ~Scope() { builder.transform = previous; }

    private:
        MeshBuilder& builder;
        Mat4 previous;
    };

    Color color{1, 1, 1, 1};
    float glow = 0;  ///< See Vertex::glow.
    int slot = 0;    ///< The material slot that new triangles go to.
    /// The part of the texture that each face shows. Equal corners pick one texel of an atlas.
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    /// When above 0, flat faces tile the texture once per this many metres instead; level faces by their X and Z.
    float tileSize = 0;
    Mat4 transform{1};  ///< A mirroring transform keeps faces outwards.

    /// `auto at = mesh.Push(position, {0, yaw, 0});` places the shapes of a block. Angles are degrees.
    Scope Push(Vec3 position, Vec3 eulerAngles = Vec3(0), Vec3 scale = Vec3(1));
    Scope Push(const Mat4& local) { return Scope(*this, local); }
    /// Runs `shapes` twice: as written, and mirrored in X.
    void Mirrored(const std::function<void()>& shapes);

    // Faces. Corners go clockwise as seen from the front.

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0));
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    void Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// A level rectangle that faces up; `size` is along X and Z.
    void Ground(Vec3 center, Vec2 size);
    /// A flat polygon, convex or not, in either order; it faces the side of `facing`.
    void Polygon(const Ring& points, Vec3 facing);
    void Disc(Vec3 center, Vec3 normal, float radius, int segments = 16);
    /// A strip that faces up along a path, with U across and V along.
    void Ribbon(const Ring& path, float width);

    // Solids.

    void Box(Vec3 center, Vec3 size);
    /// 108 triangles with one step; each further step makes the edges rounder.
    void RoundedBox(Vec3 center, Vec3 size, float radius, int steps = 1);
    /// Unequal radii make a cone.
    void Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments = 12, bool caps = true);
    void Capsule(Vec3 from, Vec3 to, float radius, int segments = 10);
    void Sphere(Vec3 center, Vec3 radii, int segments = 12, int rings = 8);
    /// A ring lying level around the Y axis; `thickness` is the radius of its tube.
    void Torus(Vec3 center, float radius, float thickness, int segments = 20, int sides = 8);
    /// Turns (radius, height) points around the Y axis. Listed from the bottom up they face outwards; a point given
    /// twice makes a crease.
    void Lathe(const Outline& profile, int segments = 16);
    /// Raises an (x, z) outline, in either order, from `bottom` to `top`.
    void Prism(const Outline& outline, float bottom, float top);
    /// Pushes an (x, y) outline, in either order, from z = `back` to z = `front`.
    void Extrude(const Outline& outline, float back, float front);
    /// A pipe along a path.
    void Tube(const Ring& path, float radius, int sides = 8);
    /// A skin over rings of equally many points. An open skin faces cross(towards the next ring, along the ring).
    void Loft(const std::vector<Ring>& rings, LoftOptions options);
    void Loft(const std::vector<Ring>& rings) { Loft(rings, LoftOptions{}); }

    /// Adds other geometry under the current transform, tinted by the brush, with its slots counted from `slot`.
    void Append(const MeshData& other);

    // Touching up. `first` is a VertexCount() taken earlier: only what was added since is changed.

    std::size_t VertexCount() const { return data.vertices.size(); }
    void Modify(std::size_t first, const std::function<void(Vertex&)>& change);
    /// Recomputes normals, blending faces that meet at less than `creaseAngle` degrees.
    void SmoothNormals(float creaseAngle = 50, std::size_t first = 0);
    /// Darkens vertices by `strength` at y = `ground`, fading out `height` metres above it.
    void ShadeBase(float ground, float height, float strength = 0.35f, std::size_t first = 0);

    /// Notes a box, in the place the transform puts it, whose four upright sides the mesh has as opaque walls facing
    /// out (`Mesh::walledBoxes`). `foot` is the middle of its underside.
    void NoteWalledBox(Vec3 foot, Vec3 size);

    const MeshData& Data() const { return data; }
    /// Hands the geometry over and leaves the builder empty.
    MeshPtr Build();

private:
    Vec2 UvAt(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
    std::vector<std::uint32_t>& SlotIndices(int index);
    std::uint32_t AddFaceVertex(Vec3 position, Vec3 normal, Vec2 fraction);
    /// Joins a grid of vertices, added row by row, into triangles.
    void Stitch(std::size_t first, std::size_t rows, std::size_t columns);
    void SmoothSkin(const std::vector<Ring>& grid);
    void FlatSkin(const std::vector<Ring>& grid);
    std::vector<Vec3> FaceNormalSums(std::size_t first) const;

    /// What follows from `transform`, worked out again only when its bits change: shapes add corners by the
    /// thousand under one transform.
    struct Derived {
        Mat4 transform{0};
        glm::mat3 normalMatrix{0};
        bool mirrors = false;
    };
    const Derived& DerivedFromTransform();

    MeshData data;
    std::vector<Mat4> walledBoxes;
    Derived derived;
    bool derivedValid = false;
};
