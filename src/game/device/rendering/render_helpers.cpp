#include "game/device/rendering/render_helpers.h"

#include "engine/platform/platform.h"

void MaterialHack::OnStart() {
    MeshRenderer* renderer = Self().Get<MeshRenderer>();
    if (!renderer) return LogWarning("No mesh renderer found. Error: " + Self().name + " has none");
    if (renderer->materials.empty()) renderer->materials.resize(1);
    renderer->materials[0] = m;
}

void RenderTextureCreator::OnCreate() {
    exteriorRT = Texture::Target(platform::ScreenSize().x, platform::ScreenSize().y);
    exteriorCamera->target = exteriorRT;
    windowMat->SetTexture("_GrabTexture", exteriorRT);
}

void LMH_Distributor::OnStart() {
    render::Globals().SetTexture("_LMHmap", LMH_Map);
    render::Globals().SetVector("_LMHmap_ST", LMH_Offsets);
}

MeshPtr MeshExtension::GetSubmesh(const Mesh& mesh, int subMeshIndex) {
    const MeshData& whole = mesh.Data();
    if (subMeshIndex < 0 || subMeshIndex >= std::ssize(whole.slots)) return nullptr;
    MeshData part;
    std::vector<std::uint32_t>& indices = part.slots.emplace_back();
    std::map<std::uint32_t, std::uint32_t> renumbered;
    for (std::uint32_t index : whole.slots[subMeshIndex]) {
        const auto [entry, isNew] = renumbered.try_emplace(index, part.vertices.size());
        if (isNew) part.vertices.push_back(whole.vertices[index]);
        indices.push_back(entry->second);
    }
    return Mesh::Create(std::move(part));
}
