#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

/// Puts a material on the renderer of its object.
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

/// One slot as a mesh of its own, with its vertices in the order of their first use; none for a slot that is not there.
MeshPtr GetSubmesh(const Mesh& mesh, int subMeshIndex);

}  // namespace MeshExtension
