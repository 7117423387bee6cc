#include "engine/render/mesh_renderer.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/quality.h"

namespace {

/// In the order they were enabled. One disabled leaves a gap, closed the next time the list is asked for, so that a
/// level's thousands of renderers go without a search each.
std::vector<MeshRenderer*> enabledRenderers;
size_t enabledGaps = 0;
size_t firstGap = 0;  ///< None is before it.
std::vector<MeshRenderer*> newlyEnabled;
/// Those that send visibility notices, enabled or not, in no order. Never destroyed, as `ExistingRenderers`.
std::vector<MeshRenderer*>& Reporters() {
    static std::vector<MeshRenderer*>& renderers = *new std::vector<MeshRenderer*>;
    return renderers;
}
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
    SetReportsVisibility(false);
    // The last one takes its place, so that a level's thousands of renderers go without a search each.
    MeshRenderer* last = ExistingRenderers().back();
    ExistingRenderers().at(existingIndex) = last;
    last->existingIndex = existingIndex;
    ExistingRenderers().pop_back();
}

const std::vector<MeshRenderer*>& MeshRenderer::Existing() {
    return ExistingRenderers();
}

void MeshRenderer::CloseGaps() {
    if (std::exchange(enabledGaps, 0) == 0) return;
    const auto from = enabledRenderers.begin() + static_cast<std::ptrdiff_t>(firstGap);
    enabledRenderers.erase(std::remove(from, enabledRenderers.end(), nullptr), enabledRenderers.end());
    for (size_t i = firstGap; i < enabledRenderers.size(); ++i) enabledRenderers[i]->enabledIndex = i;
    firstGap = enabledRenderers.size();
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    CloseGaps();
    return enabledRenderers;
}

bool MeshRenderer::IsListed() const {
    return enabledIndex < enabledRenderers.size() && enabledRenderers[enabledIndex] == this;
}

void MeshRenderer::SetReportsVisibility(bool reports) {
    if (reports == ReportsVisibility()) return;
    if (reports) {
        reporterIndex = Reporters().size();
        Reporters().push_back(this);
        return;
    }
    MeshRenderer* last = Reporters().back();
    Reporters()[reporterIndex] = last;
    last->reporterIndex = reporterIndex;
    Reporters().pop_back();
    reporterIndex = kUnlisted;
}

const std::vector<MeshRenderer*>& MeshRenderer::NewlyEnabled() {
    return newlyEnabled;
}

void MeshRenderer::ForgetNewlyEnabled() {
    for (MeshRenderer* renderer : newlyEnabled) renderer->newlyListed = false;
    newlyEnabled.clear();
}

void MeshRenderer::OnEnable() {
    // Gaps are closed here too, so that a list that nobody asks for does not grow with them.
    if (enabledGaps * 2 > enabledRenderers.size()) CloseGaps();
    enabledIndex = enabledRenderers.size();
    enabledRenderers.push_back(this);
    newlyEnabled.push_back(this);
    newlyListed = true;
}

void MeshRenderer::OnDisable() {
    if (IsListed()) {
        enabledRenderers[enabledIndex] = nullptr;
        firstGap = enabledGaps++ == 0 ? enabledIndex : std::min(firstGap, enabledIndex);
    }
    if (std::exchange(newlyListed, false)) std::erase(newlyEnabled, this);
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
    return IsRunning() && InViewOfSome(Views());
}

std::vector<MeshRenderer::View> MeshRenderer::Views() {
    std::vector<View> views;
    for (const Camera* camera : Camera::All()) {
        views.push_back({camera, Frustum(camera->ViewProjection(camera->Aspect())), camera->Self().Position()});
    }
    return views;
}

bool MeshRenderer::InViewOfSome(const std::vector<View>& views) const {
    return std::ranges::any_of(views, [this](const View& view) {
        return view.camera->ShowsLayer(Self().Layer()) && view.volume.Touches(WorldBounds()) &&
               MeshAt(DistanceTo(WorldBounds(), view.eye), view.camera->occlusionCulling) != nullptr;
    });
}

void MeshRenderer::ReportVisibility() {
    // The cameras stay where they are while the renderers are looked at, so each camera's view is worked out once.
    const std::vector<View> views = Views();
    std::vector<MeshRenderer*> changed;
    for (MeshRenderer* renderer : Reporters()) {
        if (renderer->IsListed() && (renderer->IsRunning() && renderer->InViewOfSome(views)) != renderer->wasVisible)
            changed.push_back(renderer);
    }
    // Notices go out in the order the renderers were enabled in.
    std::ranges::sort(changed, {}, [](const MeshRenderer* renderer) { return renderer->enabledIndex; });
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
