#include "engine/render/mesh_renderer.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/quality.h"

namespace {

std::vector<MeshRenderer*> enabledRenderers;
std::vector<MeshRenderer*> newlyEnabled;
/// Every renderer that exists. Never destroyed: renderers held by other static objects go at exit in an order of
/// their own, and each takes itself off this list.
std::vector<MeshRenderer*>& ExistingRenderers() {
    static std::vector<MeshRenderer*>& renderers = *new std::vector<MeshRenderer*>;
    return renderers;
}

}  // namespace

MeshRenderer::MeshRenderer() : existingIndex(ExistingRenderers().size()) {
    ExistingRenderers().push_back(this);
}

MeshRenderer::~MeshRenderer() {
    // The last one takes its place, so that a level's thousands of renderers go without a search each.
    MeshRenderer* last = ExistingRenderers().back();
    ExistingRenderers().at(existingIndex) = last;
    last->existingIndex = existingIndex;
    ExistingRenderers().pop_back();
}

const std::vector<MeshRenderer*>& MeshRenderer::Existing() {
    return ExistingRenderers();
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return enabledRenderers;
}

const std::vector<MeshRenderer*>& MeshRenderer::NewlyEnabled() {
    return newlyEnabled;
}

void MeshRenderer::ForgetNewlyEnabled() {
    newlyEnabled.clear();
}

void MeshRenderer::OnEnable() {
    enabledRenderers.push_back(this);
    newlyEnabled.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(enabledRenderers, this);
    std::erase(newlyEnabled, this);
    if (std::exchange(wasVisible, false)) Self().Notify(&Component::OnBecameInvisible);
}

Properties& MeshRenderer::Overrides(int slot) {
    if (slot >= std::ssize(overrides)) overrides.resize(slot + 1);
    return overrides.at(slot);
}

const Properties* MeshRenderer::FindOverrides(int slot) const {
    return slot < std::ssize(overrides) ? &overrides[slot] : nullptr;
}

const Bounds& MeshRenderer::WorldBounds() const {
    const Bounds shape = mesh ? mesh->LocalBounds() : Bounds();
    const std::uint32_t version = Self().TransformVersion();
    if (version != boundedVersion || shape.min != boundedShape.min || shape.max != boundedShape.max) {
        boundedVersion = version;
        boundedShape = shape;
        worldBounds = shape.IsEmpty() ? shape : shape.Transformed(MeshToWorld());
    }
    return worldBounds;
}

const Mesh* MeshRenderer::MeshAt(float distance, bool culls) const {
    distance /= render::CurrentQuality().distanceScale;
    if (culls && distance > drawDistance) return nullptr;
    const Mesh* chosen = mesh.get();
    for (const DistanceLevel& level : levels) {
        if (distance >= level.from) chosen = level.mesh.get();
    }
    return chosen;
}

bool MeshRenderer::IsVisible() const {
    if (!IsRunning()) return false;
    return std::ranges::any_of(Camera::All(), [this](const Camera* camera) {
        return camera->ShowsLayer(Self().Layer()) &&
               Frustum(camera->ViewProjection(camera->Aspect())).Touches(WorldBounds()) &&
               MeshAt(DistanceTo(WorldBounds(), camera->Self().Position()), camera->occlusionCulling) != nullptr;
    });
}

void MeshRenderer::ReportVisibility() {
    std::vector<MeshRenderer*> changed;
    for (MeshRenderer* renderer : enabledRenderers) {
        if (renderer->reportsVisibility && renderer->IsVisible() != renderer->wasVisible) changed.push_back(renderer);
    }
    for (MeshRenderer* renderer : changed) {
        if (!renderer->IsRunning()) continue;
        renderer->wasVisible = !renderer->wasVisible;
        renderer->Self().Notify(renderer->wasVisible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
    }
}

MeshRenderer& AddMesh(Object& object, MeshPtr mesh, MaterialPtr material) {
    return AddMesh(object, std::move(mesh), std::vector{std::move(material)});
}

MeshRenderer& AddMesh(Object& object, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = std::move(materials);
    return renderer;
}
