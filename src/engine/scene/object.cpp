/*
 * Keeps the tree of objects: parents and siblings, active flags, transforms, look-ups and layer
 * names. Transform setters store local values and mark the subtree stale; world values are worked
 * out again when next read. Changes of parent or active flag end in `LifeCycle::RefreshActive`,
 * which calls the hooks that are due. The look-ups by name and tag walk down from the scene roots
 * and see active objects only, whereas those by class go through a `Cast` that returns null for a
 * component of another class.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/life_cycle.h"

namespace {

Vec3 Divided(Vec3 value, Vec3 scale) {
    // An axis scaled to nothing yields 0 instead of infinity: (6, 4, 2) by (2, 0, 1) gives (3, 0,
    // 2).
    for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : 0;
    return value;
}

/// Visits the active objects below `object`, parents first, until `visit` returns true.
template <class Visit>
Object* Search(const Object& object, const Visit& visit) {
    for (Object* child : object.Children()) {
        // Leaves out everything below an inactive object too.
        if (!child->IsActive()) continue;
        if (visit(*child)) return child;
        if (Object* found = Search(*child, visit)) return found;
    }
    return nullptr;
}

template <class Visit>
Object* SearchScenes(const Visit& visit) {
    for (const Object* root : SceneRoots()) {
        if (Object* found = Search(*root, visit)) return found;
    }
    return nullptr;
}

}  // namespace

Object::Object(std::string_view name, Object* parent) : name(name), parent(parent) {
    if (!parent) return;
    // Copied once; a later change to the parent's layer arrives only through `SetLayer` with
    // descendants.
    layer = parent->layer;
    active = parent->active;
    parent->children.push_back(this);
}

Object& Object::Create(std::string_view name) {
    return ActiveSceneRoot().AddChild(name);
}

Object& Object::AddChild(std::string_view childName, Vec3 position, Vec3 euler) {
    Object& child = LifeCycle::NewObject(childName, this);
    child.localPosition = position;
    if (euler != Vec3(0)) child.localRotation = Euler(euler);
    return child;
}

void Object::SetLayer(int index, bool withDescendants) {
    layer = index;
    if (!withDescendants) return;
    for (Object* child : children) child->SetLayer(index, true);
}

Object& Object::SetActive(bool on) {
    // Under an inactive parent only the object's own flag changes, and `RefreshActive` finds
    // nothing to do.
    if (std::exchange(activeSelf, on) != on) LifeCycle::RefreshActive(*this);
    return *this;
}

Object& Object::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (!parent || !IsAlive() || doomed) return;
    // No parent means the top level of the same scene, which is the invisible root above `Root()`.
    if (!newParent) newParent = Root().parent;
    if (newParent == parent) return;
    // `IsUnder` counts the object itself, so this also catches an object being made its own
    // parent.
    if (newParent->IsUnder(*this)) throw std::logic_error("\"" + name + "\" cannot be put under itself");

    // Read before the move, while the old parent still determines them.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();
    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    // Needed even if the local values stay the same, because the setters mark nothing when a value
    // does not change.
    MarkStale();
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    if (keepWorldPose) SetPose(pose).SetLocalScale(Divided(scale, parent->WorldScale()));
    AnnounceNewParent();
    LifeCycle::RefreshActive(*this);
}

void Object::AnnounceNewParent() {
    Notify(&Component::OnParentChanged);
    // By index, since a hook may change the list of children.
    for (size_t i = 0; i < children.size(); ++i) children[i]->AnnounceNewParent();
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children) {
        // The whole path is tried as a name first, so a name containing a slash can be found.
        // Otherwise "arm/hand" looks for "hand" under each child called "arm" until one has it.
        if (child->name == path) return child;
        if (slash == path.npos || child->name != path.substr(0, slash)) continue;
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Goes depth first: a match deep below the first child wins over the second child itself.
Object* Object::FindDescendant(std::string_view wanted) const {
    for (Object* child : children) {
        if (child->name == wanted) return child;
        if (Object* found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int Object::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent || index == SiblingIndex() || std::erase(parent->children, this) == 0) return;
    // The object is already out of the list, so the clamp uses the remaining count. Of four
    // siblings three remain, and index 9 becomes 3, the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    AnnounceNewParent();
}

const std::string& Object::SceneName() const {
    // The scene's name is that of its topmost root.
    return parent ? parent->SceneName() : name;
}

void Object::KeepAcrossLoads() {
    SetParent(&LastingRoot());
}

Object& Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkStale();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return *this;
    // Unit length is what lets `PointToLocal` and `SetRotation` use the conjugate as the inverse.
    localRotation = glm::normalize(rotation);
    MarkStale();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkStale();
    return *this;
}

Quat Object::Rotation() const {
    // Called for its effect: it brings `worldRotation` up to date along with the matrix.
    WorldMatrix();
    return worldRotation;
}

Vec3 Object::WorldScale() const {
    // Multiplies axis by axis and ignores rotation, so below a turned, unevenly scaled parent it
    // can differ from the scale within the world matrix.
    return parent ? parent->WorldScale() * localScale : localScale;
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    return SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Object::PointToLocal(Vec3 world) const {
    // Starts at the root and undoes position, rotation and scale at each level. With local
    // position (1, 0, 0), scale 2 and no rotation, (5, 0, 0) becomes (2, 0, 0).
    const Vec3 inParent = parent ? parent->PointToLocal(world) : world;
    return Divided(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Object::MarkStale() {
    // Below a stale object everything is stale already.
    if (std::exchange(stale, true)) return;
    for (size_t i = 0; watchesMoves && i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.hooks & kMoved && component.created && component.IsAlive()) component.OnMoved();
    }
    for (Object* child : children) child->MarkStale();
}

void Object::RefreshTransform() const {
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation applies scale first, then rotation; the fourth column
    // adds the position.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    // Asking the parent for its matrix refreshes it first, so its `worldRotation` can be read
    // directly below. It also means that no object is fresh under a stale one, which `MarkStale`
    // relies on to stop early.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    ++transformVersion;
    stale = false;
}

void Object::Attach(Component* component, int order, uint8_t hooks) {
    components.emplace_back(component);
    component->carrier = this;
    component->order = order;
    component->hooks = hooks;
    watchesMoves |= (hooks & kMoved) != 0;
    // Comes last, because `Adopt` may run `OnCreate` at once, and the carrier, order and hooks
    // must be set by then.
    LifeCycle::Adopt(*component);
}

void* Object::FindOwn(Cast cast) const {
    for (const auto& component : components) {
        if (void* found = component->IsAlive() ? cast(component.get()) : nullptr) return found;
    }
    return nullptr;
}

void* Object::FindAbove(Cast cast) const {
    void* found = FindOwn(cast);
    return found || !parent ? found : parent->FindAbove(cast);
}

// Without `all` it stops at the first match. With `all` it gathers every match there and returns
// null, which keeps the recursion going. Only children are tested for `activeSelf`, not the object
// it starts from.
void* Object::FindBelow(Cast cast, bool includeInactive, std::vector<void*>* all) const {
    for (const auto& component : components) {
        void* found = component->IsAlive() ? cast(component.get()) : nullptr;
        if (found && !all) return found;
        if (found) all->push_back(found);
    }
    for (const Object* child : children) {
        if (!includeInactive && !child->activeSelf) continue;
        if (void* found = child->FindBelow(cast, includeInactive, all)) return found;
    }
    return nullptr;
}

void Build(const std::function<void()>& build) {
    LifeCycle::Build(build);
}

void Destroy(Object& object, float delay) {
    if (delay > 0) {
        // Timers fire before `DestroyDoomed` in a frame, so the object goes in the frame in which
        // its delay runs out.
        timers::Schedule(delay, {object, [&object] { Destroy(object); }});
    } else {
        LifeCycle::Doom(object);
    }
}

void Destroy(Component& component) {
    LifeCycle::Doom(component);
}
void DestroyNow(Object& object) {
    // The hooks run inside this call, but the memory stays until `FreeDead`.
    LifeCycle::Kill(object);
}

Object* FindObject(std::string_view name) {
    return SearchScenes([&](const Object& object) { return object.name == name; });
}

Object* FindWithTag(std::string_view tag) {
    return SearchScenes([&](const Object& object) { return object.tag == tag; });
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
    std::vector<Object*> found;
    SearchScenes([&](Object& object) {
        if (object.tag == tag) found.push_back(&object);
        // Never reports a hit, so the search goes through all scenes.
        return false;
    });
    return found;
}

std::vector<void*> FindComponentsBy(Object::Cast cast) {
    return LifeCycle::Find(cast);
}

namespace {

std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

// Returns the index of a known name or gives a new name the lowest free one. After `NameLayer(3,
// "Water")` on a fresh list, 1 and 2 are unnamed, so the next new name gets 1.
int LayerNamed(std::string_view name) {
    std::vector<std::string>& names = LayerNames();
    if (name.empty()) throw std::invalid_argument("a layer needs a name");
    if (const auto found = std::ranges::find(names, name); found != names.end())
        return static_cast<int>(found - names.begin());
    // Indices passed over by NameLayer are taken first.
    if (const auto gap = std::ranges::find(names, std::string()); gap != names.end()) {
        *gap = name;
        return static_cast<int>(gap - names.begin());
    }
    if (names.size() == 32) throw std::length_error("there are no more than 32 layers");
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

void NameLayer(int index, std::string_view name) {
    std::vector<std::string>& names = LayerNames();
    if (index < 0 || index >= 32) throw std::out_of_range("a layer's index is 0..31");
    if (name.empty()) throw std::invalid_argument("a layer needs a name");
    const auto found = std::ranges::find(names, name);
    // A name belongs to one index and an index to one name; repeating the same pair changes
    // nothing.
    if (found != names.end() && found - names.begin() != index)
        throw std::logic_error(fmt::format("the layer \"{}\" has another index", name));
    if (std::ssize(names) <= index) names.resize(static_cast<size_t>(index) + 1);
    if (!names[index].empty() && names[index] != name)
        throw std::logic_error(fmt::format("layer {} is \"{}\" already", index, names[index]));
    names[index] = name;
}

std::string_view LayerName(int index) {
    const std::vector<std::string>& names = LayerNames();
    // The view points into the list and may stop being valid when another layer is named.
    return index >= 0 && index < std::ssize(names) ? std::string_view(names[index]) : std::string_view();
}

int ObjectCount() {
    return LifeCycle::ObjectCount();
}
