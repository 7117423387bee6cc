#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

// Small pieces for the scenes' rendering. Two kinds of helper have no place here: a cap on the shaders' level of
// detail, since our shaders have no versions by level of detail to choose among; and a compute-shader dispatch,
// since OpenGL ES 3.0 has no compute stage. The material, render-texture, height-map and texture-animation components
// are ready for scenes that want them; none of ours does yet: no shader of ours samples "_GrabTexture" or "_LMHmap",
// and no material in the towns scrolls or plays a sheet of tiles.

/// A picture and where on it to start, with which a traffic car is dressed.
struct TextureSettings {
    TexturePtr texture;
    Vec2 offset{0};
};

/// Marks where the distant stand-ins of a town are made; it does nothing itself.
class HLOD_Creator : public Component {};

/// Puts a material on the projector and on the renderer of its object.
class MaterialHack : public Component {
public:
    MaterialPtr m;

    void OnStart() override;
};

/// Has a camera draw into the texture "_GrabTexture" of a window's material.
class RenderTextureCreator : public Component {
public:
    Ref<Camera> exteriorCamera;
    MaterialPtr windowMat;
    TexturePtr exteriorRT;

    void OnCreate() override;
};

/// Publishes a height map to all shaders.
class LMH_Distributor : public Component {
public:
    TexturePtr LMH_Map;
    Vec4 LMH_Offsets{0};

    void OnStart() override;
};

namespace MeshExtension {

/// The vertices of a mesh, to pick from one by one.
struct Vertices {
    std::vector<Vertex> verts;

    Vertices() = default;
    explicit Vertices(const Mesh& mesh) : verts(mesh.Data().vertices) {}
    /// Appends the vertex at `index` of `source`; gives its index here.
    std::uint32_t Add(const Vertices& source, std::uint32_t index);
    void AssignTo(MeshData& mesh) const { mesh.vertices = verts; }
};

/// One slot as a mesh of its own, with its vertices in the order of their first use; none for a slot that is not there.
MeshPtr GetSubmesh(const Mesh& mesh, int subMeshIndex);

}  // namespace MeshExtension
