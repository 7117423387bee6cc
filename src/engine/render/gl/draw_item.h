#pragma once

#include "engine/render/frustum.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/mesh_renderer.h"

class Camera;

namespace gl {

/// One slot of one renderer, ready to be drawn.
struct DrawItem {
    const MeshRenderer* renderer;
    const GpuMesh* mesh;
    int slot;
    const Material* material;
    const Properties* overrides;
    Mat4 toWorld;
    Bounds bounds;   ///< World space.
    float distance;  ///< Metres from the camera.

    bool IsBlended() const { return material->blend == Blend::Alpha || material->blend == Blend::Additive; }
    /// Roads, lawns and markings: they hide nothing and cast no shadow worth drawing.
    bool IsGround() const { return bounds.Size().y < 0.4f && bounds.Size().x + bounds.Size().z > 16; }
    bool HasTexture(int id) const;
    /// Sets which faces are drawn. `viewMirrored` tells of a projection that swaps left and right.
    void SetCulling(bool viewMirrored) const;
};

enum class Purpose { Picture, Shadow };

/// What lies in a volume, at the distance levels that suit the camera.
std::vector<DrawItem> CollectItems(const Camera& camera, const Frustum& volume, Purpose purpose);
/// For each material of those renderers that the camera could show, wherever they lie, an item that draws a speck
/// with it in place of the mesh: as the real slot would, but for its pixels.
std::vector<DrawItem> StandIns(const Camera& camera, std::span<const MeshRenderer* const> renderers, Purpose purpose);

}  // namespace gl
