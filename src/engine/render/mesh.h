#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/gpu_slot.h"

/// One corner of a mesh.
struct Vertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};            ///< (0, 0) is the picture's bottom left.
    Color color{1, 1, 1, 1};  ///< Multiplies the material's colour.
    float glow = 0;           ///< 0..1: how brightly the surface shines by itself at night.
};

/// Triangles on the CPU. A triangle a, b, c faces the side that cross(b - a, c - a) points to, which is the side from
/// which it looks clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> slots;  ///< One index list per material slot.

    int TriangleCount() const;
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;
class PackedMesh;

/// Geometry shared between renderers. It reaches the GPU when it is first drawn, so making one needs no GL context.
class Mesh {
public:
    static MeshPtr Create(MeshData data = {});
    ~Mesh();

    /// Shared unit shapes around the origin. The quad lies in the XY plane and faces -Z, towards an unturned camera.
    static MeshPtr Quad();
    static MeshPtr Cube();
    static MeshPtr Sphere();

    const MeshData& Data() const {
        if (packed) Unpack();
        return data;
    }
    const Bounds& LocalBounds() const { return bounds; }

    /// Replaces the geometry; cheap enough to do every frame for a small mesh. The walled boxes stay.
    void SetData(MeshData newData);

    /// Boxes whose four upright sides the mesh draws as opaque walls, single-sided and facing out, each the unit box
    /// (-0.5 to 0.5 across and deep, 0 to 1 up) placed in the mesh's space: a camera that draws the mesh leaves out
    /// what lies wholly behind them.
    std::vector<Mat4> walledBoxes;

    /// For a large mesh that never changes and is only drawn: once the GPU holds it, its CPU copy is given up, so that
    /// `Data()` is empty from then on (its bounds stay). The GPU copy lasts as long as the GL context, which the game
    /// keeps for its whole run. Until the upload the copy waits packed, in about a third of the room, and is unpacked
    /// when first read.
    void DropCpuCopyOnUpload();
    /// Told by the renderer once the GPU holds the geometry. A mesh that keeps its CPU copy and has not changed
    /// since it was made keeps it packed from then on (few read it again, and those unpack it).
    void Uploaded() const;
    /// Called by the renderer once a frame. A mesh made on the main thread that has not changed since and that no
    /// camera has drawn for a couple of seconds (a car's parts kept for later copies, a level of detail that this
    /// quality never shows) packs its CPU copy too, a few at a time.
    static void PackIdleCopies();

    mutable GpuSlot gpu;

private:
    void Unpack() const;
    /// Stands a packed copy for `data`, unless it is too small or too large to pack.
    void Pack() const;

    mutable MeshData data;  ///< Given up on upload if asked, which leaves what the mesh draws as it was.
    mutable std::unique_ptr<PackedMesh> packed;  ///< Stands for `data` until that is first read.
    bool dropsCpuCopy = false;
    int changes = 0;  ///< Calls of SetData: a mesh set again is redrawn often, and is not worth packing.
    Bounds bounds;
};
