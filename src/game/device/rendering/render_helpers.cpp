/*
 * Rendering helpers: components that set materials, a camera target and shader globals as they are
 * created or start, and a function that cuts one slot out of a mesh.
 */
#include "game/device/rendering/render_helpers.h"

#include "engine/platform/platform.h"

void MaterialHack::OnStart() {
    // This renderer casts no pictures from projectors, so that step finds none.
    LogWarning("No projector found. Error: " + Self().name + " has none");
    MeshRenderer* renderer = Self().Get<MeshRenderer>();
    if (!renderer) return LogWarning("No mesh renderer found. Error: " + Self().name + " has none");
    // Makes sure that slot 0 exists before it is written; further slots keep their materials.
    if (renderer->materials.empty()) renderer->materials.resize(1);
    renderer->materials[0] = m;
}

void RenderTextureCreator::OnCreate() {
    // The size is taken once, on creation, and does not follow a later change of the screen.
    exteriorRT = Texture::Target(platform::ScreenSize().x, platform::ScreenSize().y);
    exteriorCamera->target = exteriorRT;
    windowMat->SetTexture("_GrabTexture", exteriorRT);
}

void LMH_Distributor::OnStart() {
    render::Globals().SetTexture("_LMHmap", LMH_Map);
    render::Globals().SetVector("_LMHmap_ST", LMH_Offsets);
}

std::uint32_t MeshExtension::Vertices::Add(const Vertices& source, std::uint32_t index) {
    verts.push_back(source.verts.at(index));
    return static_cast<std::uint32_t>(verts.size() - 1);
}

MeshPtr MeshExtension::GetSubmesh(const Mesh& mesh, int subMeshIndex) {
    const MeshData& whole = mesh.Data();
    if (subMeshIndex < 0 || subMeshIndex >= std::ssize(whole.slots)) return nullptr;
    const Vertices source(mesh);
    Vertices picked;
    MeshData part;
    std::vector<std::uint32_t>& indices = part.slots.emplace_back();
    // Maps old vertex indices to new ones, so a shared vertex is copied once. Indices 7, 9, 7, 4
    // become 0, 1, 0, 2, and the new mesh holds the old vertices 7, 9 and 4.
    std::map<std::uint32_t, std::uint32_t> renumbered;
    for (std::uint32_t index : whole.slots[subMeshIndex]) {
        auto entry = renumbered.find(index);
        if (entry == renumbered.end()) entry = renumbered.emplace(index, picked.Add(source, index)).first;
        indices.push_back(entry->second);
    }
    picked.AssignTo(part);
    return Mesh::Create(std::move(part));
}
