#include "engine/scene/component.h"

#ifndef PARDOVIX_ENGINE_SCENE_OBJECT_H  // Objects and components need each other, whichever is included first.
#define PARDOVIX_ENGINE_SCENE_OBJECT_H

#include <concepts>
#include <string_view>

/// A node of a scene: a name, a transform, children and components. A pointer or reference to one is good for the
/// current frame; keep a `Ref` for longer.
class Object : public Owner {
public:
    std::string name;
    std::string tag;

    Object(const Object&) = delete;
    ~Object();

    /// A new parentless object in the active scene.
    static Object& Create(std::string_view name);
    Object& AddChild(std::string_view name, Vec3 localPosition = {}, Vec3 localEuler = {});

    bool HasTag(std::string_view other) const { return tag == other; }
    /// 0..31, see `LayerNamed`. A new child starts on its parent's layer.
    int Layer() const { return layer; }
    void SetLayer(int index, bool withDescendants = false);

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Its own flag and those of all its ancestors.
    bool IsActive() const { return active; }
    Object& SetActive(bool on);

    // Hierarchy.

    /// Null at the top of a scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    Object& Root();
    /// Null moves it to the top of its scene.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    /// Copy the list before a loop whose body adds or moves children.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// By name or by a path such as "Wheels/Front"; inactive ones too.
    Object* FindChild(std::string_view path) const;
    /// By name at any depth; inactive ones too.
    Object* FindDescendant(std::string_view wanted) const;
    /// True for the object itself as well.
    bool IsUnder(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    const std::string& SceneName() const;
    /// Detaches the object from its parent and lets it survive single scene loads.
    void KeepAcrossLoads();

    // Transform.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return EulerOf(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Object& SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return EulerOf(Rotation()); }
    Vec3 WorldScale() const;
    Pose WorldPose() const { return {Position(), Rotation()}; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    Object& SetPose(const Pose& pose) { return SetPosition(pose.position).SetRotation(pose.rotation); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 PointToWorld(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// An axis that is scaled to 0 reads as 0.
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    const Mat4& WorldMatrix() const {
        if (stale) RefreshTransform();
        return worldMatrix;
    }
    /// Changes whenever the world transform may have changed.
    uint32_t TransformVersion() const {
        WorldMatrix();
        return transformVersion;
    }

    // Components. `T` may be a base class or an interface.

    /// Outside a scene builder, template or `Build`, the new component's `OnCreate` and `OnEnable` run at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments);
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindOwn(&CastTo<T>));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Throws when the object has none.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(FindAbove(&CastTo<T>));
    }
    /// On this object or below it, parents first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindBelow(&CastTo<T>, includeInactive, nullptr));
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<void*> found;
        FindBelow(&CastTo<T>, includeInactive, &found);
        return Typed<T>(found);
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    /// Calls a hook on every created component here, enabled or not: `Notify(&Component::OnTriggerEnter, other)`.
    /// A component that deactivates the object does not keep the hook from those after it.
    template <class... Parameters, class... Arguments>
    void Notify(void (Component::*hook)(Parameters...), Arguments&&... arguments) {
        for (size_t i = 0, count = components.size(); i < count && i < components.size(); ++i) {
            Component& component = *components[i];
            if (component.created && component.IsAlive()) Guarded([&] { (component.*hook)(arguments...); });
        }
    }

    using Cast = void* (*)(Component*);
    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed;
        for (void* one : found) typed.push_back(static_cast<T*>(one));
        return typed;
    }

private:
    friend struct LifeCycle;
    enum Hook : uint8_t { kStart = 1, kPhysicsUpdate = 2, kUpdate = 4, kLateUpdate = 8, kMoved = 16 };

    Object(std::string_view name, Object* parent);
    void Attach(Component* component, int order, uint8_t hooks);
    void* FindOwn(Cast cast) const;
    void* FindAbove(Cast cast) const;
    void* FindBelow(Cast cast, bool includeInactive, std::vector<void*>* all) const;
    void MarkStale();
    void RefreshTransform() const;
    void AnnounceNewParent();

    Object* parent;
    std::vector<Object*> children;
    std::vector<std::shared_ptr<Component>> components;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable uint32_t transformVersion = 0;
    mutable bool stale = true;
    int layer = 0;
    bool activeSelf = true;
    bool active = true;
    bool watchesMoves = false;
    bool doomed = false;
};

template <class T, class... Arguments>
T& Object::Add(Arguments&&... arguments) {
    // A hook that still has the base class's type has not been overridden.
    using Inherited = void (Component::*)();
    // clang-format off
    constexpr uint8_t hooks = (requires { { &T::OnStart } -> std::same_as<Inherited>; } ? 0 : kStart) |
                              (requires { { &T::PhysicsUpdate } -> std::same_as<Inherited>; } ? 0 : kPhysicsUpdate) |
                              (requires { { &T::Update } -> std::same_as<Inherited>; } ? 0 : kUpdate) |
                              (requires { { &T::LateUpdate } -> std::same_as<Inherited>; } ? 0 : kLateUpdate) |
                              (requires { { &T::OnMoved } -> std::same_as<Inherited>; } ? 0 : kMoved);
    // clang-format on
    T* component = new T(std::forward<Arguments>(arguments)...);
    Attach(component, T::kPriority, hooks);
    return *component;
}

/// Runs `build` with all hooks held back, then runs them: the way to set fields before `OnCreate` at run time.
void Build(const std::function<void()>& build);

/// Destruction happens late in the frame, or after `delay` scaled seconds. Asking twice is harmless.
void Destroy(Object& object, float delay = 0);
void Destroy(Component& component);
/// Runs `OnDisable` and `OnDestroy` inside this call; the memory still lasts until the frame ends.
void DestroyNow(Object& object);

// Look-ups span all loaded scenes and skip inactive objects.
Object* FindObject(std::string_view name);
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);
std::vector<void*> FindComponentsBy(Object::Cast cast);

/// Oldest first.
template <class T>
std::vector<T*> FindComponents() {
    return Object::Typed<T>(FindComponentsBy(&Object::CastTo<T>));
}
template <class T>
T* FindComponent() {
    const std::vector<void*> found = FindComponentsBy(&Object::CastTo<T>);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

/// Shows or hides an object that may be missing, as a part that a screen's layout left out or that is gone: then it
/// does nothing.
inline void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
/// The same for the object that carries a component.
template <class T>
requires std::derived_from<T, Component>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->Self().SetActive(shown);
}

/// The index of a layer; a new name takes the lowest free one. "Default" is 0.
int LayerNamed(std::string_view name);
/// Gives a layer a fixed index, for a layer that data refers to by number. Throws `std::logic_error` when the index
/// has another name already.
void NameLayer(int index, std::string_view name);
/// The name of a layer; empty when it has none.
std::string_view LayerName(int index);
inline uint32_t LayerMask(std::string_view name) {
    return 1u << LayerNamed(name);
}
int ObjectCount();

#endif
