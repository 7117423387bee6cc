/*
 * Gathers what a pass draws, one item for each material slot. CollectItems filters renderers by
 * purpose, layer and bounds, and AddSlots then picks a mesh by distance and tests its slots one by
 * one; StandIns skips bounds and distance. Items point into renderers, materials and meshes and
 * own none of them, so they must not outlive them.
 */
#include "engine/render/gl/draw_item.h"

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"

namespace gl {
namespace {

void AddSlots(std::vector<DrawItem>& items, const MeshRenderer& renderer, const Frustum& volume, Vec3 eye, bool culls,
              Purpose purpose) {
    // The level goes by the distance from the camera to the nearest point of the box, for shadows
    // too. Null leaves the renderer out, and its shadow mesh with it.
    const Mesh* mesh = renderer.MeshAt(DistanceTo(renderer.WorldBounds(), eye), culls);
    if (!mesh) return;
    if (purpose == Purpose::Shadow && renderer.shadowMesh) mesh = renderer.shadowMesh.get();
    const GpuMesh& gpuMesh = Resolve<GpuMesh>(*mesh);
    const Mat4 toWorld = renderer.MeshToWorld();
    // Slots without a material, or materials without a slot, are left out.
    const int slotCount = static_cast<int>(std::min(gpuMesh.slots.size(), renderer.materials.size()));
    for (int slot = 0; slot < slotCount; ++slot) {
        const Material* material = renderer.materials[slot].get();
        if (!material || gpuMesh.slots[slot].indexCount == 0) continue;
        const Bounds bounds = gpuMesh.slots[slot].bounds.Transformed(toWorld);
        if (!volume.Touches(bounds)) continue;
        items.push_back({&renderer, &gpuMesh, slot, material, renderer.FindOverrides(slot), toWorld, bounds,
                         glm::distance(bounds.Centre(), eye)});
    }
}

bool Wanted(const MeshRenderer& renderer, const Camera& camera, Purpose purpose) {
    const bool wanted = purpose == Purpose::Shadow ? renderer.castsShadows : !renderer.shadowsOnly;
    return wanted && camera.ShowsLayer(renderer.Self().Layer());
}

/// A speck at the origin, in one slot.
const GpuMesh& Speck() {
    static const MeshPtr speck = Mesh::Create(
        {.vertices = {{}, {.position = {1e-3f, 0, 0}}, {.position = {0, 1e-3f, 0}}}, .slots = {{0, 1, 2}}});
    return Resolve<GpuMesh>(*speck);
}

bool HoldsTexture(const Properties* properties, int id) {
    // A null texture counts as none, so an override that holds one leaves the material's own to
    // decide.
    const TexturePtr* texture = properties ? std::get_if<TexturePtr>(properties->Find(id)) : nullptr;
    return texture && *texture;
}

}  // namespace

bool DrawItem::HasTexture(int id) const {
    return HoldsTexture(overrides, id) || HoldsTexture(material, id);
}

void DrawItem::SetCulling(bool viewMirrored) const {
    Switch(GL_CULL_FACE, !material->doubleSided);
    // Each mirroring turns the winding round, and two cancel out: with neither or both, front
    // faces are clockwise, with just one counter-clockwise.
    glFrontFace((glm::determinant(glm::mat3(toWorld)) < 0) == viewMirrored ? GL_CW : GL_CCW);
}

std::vector<DrawItem> CollectItems(const Camera& camera, const Frustum& volume, Purpose purpose) {
    const Vec3 eye = camera.Self().Position();
    std::vector<DrawItem> items;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (Wanted(*renderer, camera, purpose) && volume.Touches(renderer->WorldBounds())) {
            AddSlots(items, *renderer, volume, eye, camera.occlusionCulling, purpose);
        }
    }
    return items;
}

std::vector<DrawItem> StandIns(const Camera& camera, std::span<const MeshRenderer* const> renderers, Purpose purpose) {
    std::vector<DrawItem> items;
    for (const MeshRenderer* renderer : renderers) {
        if (!Wanted(*renderer, camera, purpose)) continue;
        for (int slot = 0; slot < std::ssize(renderer->materials); ++slot) {
            const Material* material = renderer->materials[slot].get();
            // Slot 0 is the speck's only one, while the overrides are those of the real slot.
            if (material)
                items.push_back({renderer, &Speck(), 0, material, renderer->FindOverrides(slot), Mat4(1), {}, 0});
        }
    }
    return items;
}

}  // namespace gl
