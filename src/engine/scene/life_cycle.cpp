/*
 * Decides which hook a component gets and when, and when dead objects are freed. `Adopt`,
 * `Refresh` and `RefreshActive` lead to `Sync`, which compares what a component should be with
 * what it is and calls the hooks that are due. Newly running components pass through `RunStarts`
 * into sorted lists that `Run` walks once per pass. Destruction has three stages: `Doom` queues,
 * `Kill` or `DestroyDoomed` runs the last hooks and ends the life, `FreeDead` releases the memory.
 * `FreeDead` erases from the lists, so it must not be called from inside a hook.
 */
#include "engine/scene/life_cycle.h"

#include <typeindex>
#include <unordered_map>

namespace {

/// The components that want one per-frame hook, in the order they get it.
struct HookList {
    // `members` stays sorted by `RunsBefore`. Newcomers wait in `joining`, and leavers are only
    // flagged, so the list does not change while `Run` walks it.
    std::vector<Component*> members;
    std::vector<Component*> joining;
    bool hasLeavers = false;
};

/// All components of one exact class, oldest first.
struct Family {
    std::vector<Component*> members;
    bool hasDead = false;
};

enum class Match : char { Unknown, Yes, No };

struct State {
    int buildDepth = 0;
    uint64_t nextSerial = 0;
    int objectCount = 0;
    std::vector<Component*> heldBack;
    std::vector<Component*> starting;
    std::array<HookList, 3> lists;

    std::vector<Family> families;
    std::unordered_map<std::type_index, size_t> familyIndex;
    std::unordered_map<Object::Cast, std::vector<Match>> matches;  // Which families answer which look-up.

    // Held as `Ref`, so an entry whose target has died in the meantime tests false and is skipped.
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Object*> deadObjects;
    std::vector<Component*> deadComponents;
};

// Never destroyed: static references in the game may be let go after this file's statics.
State& TheState() {
    static State& state = *new State;
    return state;
}

constexpr void (Component::*kPassHooks[])() = {&Component::PhysicsUpdate, &Component::Update, &Component::LateUpdate};

Family& FamilyOf(const Component& component) {
    State& state = TheState();
    // A new class gets the next free index. Indices stay right when `families` grows and moves its
    // elements.
    const auto [entry, isNew] = state.familyIndex.try_emplace(typeid(component), state.families.size());
    if (isNew) state.families.emplace_back();
    return state.families[entry->second];
}

/// Like `Guarded`, but the fault names the component.
void Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        ReportFault(Format("{0} on \"{1}\": {2}", typeid(component).name(), component.Self().name, error.what()));
    }
}

void CollectComponents(const Object& object, std::vector<Component*>& into) {
    for (const auto& component : object.Components()) into.push_back(component.get());
    for (const Object* child : object.Children()) CollectComponents(*child, into);
}

bool IsDead(const Component* component) {
    return !component->IsAlive();
}

}  // namespace

Object& LifeCycle::NewObject(std::string_view name, Object* parent) {
    // The constructor does not count but the destructor does, so objects must be made here for the
    // count to balance.
    ++TheState().objectCount;
    return *new Object(name, parent);
}

Object::~Object() {
    --TheState().objectCount;
    // Deletes the whole subtree. `Kill` takes an object out of its parent's list first, so it is
    // not deleted a second time from there.
    for (Object* child : children) delete child;
}

int LifeCycle::ObjectCount() {
    return TheState().objectCount;
}

bool LifeCycle::RunsBefore(const Component* a, const Component* b) {
    // Order 0 with serial 7 runs after order 0 with serial 2, and both run after order -5 with
    // serial 9.
    return std::tie(a->order, a->serial) < std::tie(b->order, b->serial);
}

void LifeCycle::Adopt(Component& component) {
    component.serial = TheState().nextSerial++;
    FamilyOf(component).members.push_back(&component);
    Refresh(component);
}

void LifeCycle::Refresh(Component& component) {
    // Only components that are not running wait for the builder to finish; a running one is
    // switched off at once.
    if (TheState().buildDepth > 0 && !component.running) {
        TheState().heldBack.push_back(&component);
    } else {
        Sync(component);
    }
}

void LifeCycle::Sync(Component& component) {
    // Evaluated afresh at each use, because `OnCreate` may doom the component or deactivate its
    // object.
    const auto isLive = [&] { return component.IsAlive() && !component.doomed && component.carrier->active; };
    if (!component.created && isLive()) {
        // Set before the hook, so that a nested `Sync` does not create the component twice.
        component.created = true;
        Call(component, &Component::OnCreate);
    }
    const bool shouldRun = component.enabled && isLive();
    if (shouldRun == component.running) return;
    // Also set before the hook: if `OnEnable` disables its own component, the nested `Sync` sees
    // it running and calls `OnDisable`.
    component.running = shouldRun;
    if (!shouldRun) {
        for (size_t pass = 0; pass < TheState().lists.size(); ++pass) {
            // Bit n of `listedIn` stands for pass n, so 5 means `PhysicsUpdate` and `LateUpdate`.
            // The component stays listed until `FreeDead`, as this may happen in the middle of a
            // pass.
            TheState().lists[pass].hasLeavers |= (component.listedIn >> pass & 1) != 0;
        }
    } else if (component.started) {
        Enlist(component);
    } else if (component.hooks & ~Object::kMoved) {
        TheState().starting.push_back(&component);
    }
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void LifeCycle::Enlist(Component& component) {
    for (size_t pass = 0; pass < TheState().lists.size(); ++pass) {
        // Relies on the three per-frame hook bits being adjacent and in the order of `Pass`. The
        // `listedIn` bit prevents a second entry when a component is disabled and enabled again
        // before `FreeDead` has swept the list.
        if (!(component.hooks & Object::kPhysicsUpdate << pass) || component.listedIn >> pass & 1) continue;
        component.listedIn |= 1 << pass;
        TheState().lists[pass].joining.push_back(&component);
    }
}

void LifeCycle::SyncAncestors(const Object* object, int order) {
    if (!object) return;
    // Recursing first creates components from the top of the hierarchy down.
    SyncAncestors(object->parent, order);
    // By index, because `OnCreate` may attach more components to this object.
    for (size_t i = 0; i < object->components.size(); ++i) {
        Component& component = *object->components[i];
        if (!component.created && component.order <= order) Sync(component);
    }
}

void LifeCycle::Wake(std::vector<Component*> components) {
    // Sorting is stable and by order alone, so components of equal order keep the sequence they
    // were gathered in. A component held back twice does no harm: the second `Sync` finds nothing
    // due.
    std::ranges::stable_sort(components, {}, &Component::order);
    for (Component* component : components) {
        // A builder may have added to a child before adding to its parent.
        if (!component->created) SyncAncestors(component->carrier->parent, component->order);
        Sync(*component);
    }
}

// Sets the flags of the whole subtree and only gathers the components, so that no hook sees a
// half-changed hierarchy. A child switched off by itself is passed over, since everything below it
// is inactive already.
void LifeCycle::Propagate(Object& object, bool active, std::vector<Component*>& changed) {
    object.active = active;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (Object* child : object.children) {
        if (child->activeSelf) Propagate(*child, active, changed);
    }
}

void LifeCycle::RefreshActive(Object& object) {
    const bool active =
        object.activeSelf && object.IsAlive() && !object.doomed && (!object.parent || object.parent->active);
    if (active == object.active) return;
    std::vector<Component*> changed;
    Propagate(object, active, changed);
    State& state = TheState();
    if (!active) {
        // Routines end before any `OnDisable` runs.
        routines::StopUnder(object);
        for (Component* component : changed) {
            if (component->running) Sync(*component);
        }
    } else if (state.buildDepth > 0) {
        state.heldBack.insert(state.heldBack.end(), changed.begin(), changed.end());
    } else {
        Wake(std::move(changed));
    }
}

void LifeCycle::Build(const std::function<void()>& build) {
    State& state = TheState();
    ++state.buildDepth;
    Guarded(build);
    // Only the outermost build wakes anything. The list is emptied first, so builds made by the
    // woken hooks fill a fresh one.
    if (--state.buildDepth == 0) Wake(std::exchange(state.heldBack, {}));
}

void LifeCycle::RunStarts() {
    // Repeats until nothing waits, so components that an `OnStart` brings to life are started in
    // the same frame.
    while (!TheState().starting.empty()) {
        std::vector<Component*> batch = std::exchange(TheState().starting, {});
        std::ranges::sort(batch, RunsBefore);
        for (Component* component : batch) {
            // A component enabled twice before its start is in here twice, and `started` stops the
            // second. One that is no longer running is dropped; `Sync` queues it again when it is
            // enabled.
            if (component->started || !component->running) continue;
            component->started = true;
            Enlist(*component);
            Call(*component, &Component::OnStart);
        }
    }
}

void LifeCycle::Run(Pass pass) {
    HookList& list = TheState().lists[static_cast<size_t>(pass)];
    if (!list.joining.empty()) {
        std::ranges::sort(list.joining, RunsBefore);
        const auto joined = list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
        // Only newcomers are sorted, then merged in. With equal orders, serials 1, 4, 6 joined by
        // 5, 2 become 1, 2, 4, 5, 6.
        std::inplace_merge(list.members.begin(), joined, list.members.end(), RunsBefore);
        list.joining.clear();
    }
    for (Component* component : list.members) {
        // Skips those that an earlier hook in this pass has disabled.
        if (component->running) Call(*component, kPassHooks[static_cast<size_t>(pass)]);
    }
}

void LifeCycle::Doom(Object& object) {
    TheState().doomedObjects.emplace_back(object);
}
void LifeCycle::Doom(Component& component) {
    TheState().doomedComponents.emplace_back(component);
}

void LifeCycle::Finish(const std::vector<Component*>& components) {
    std::vector<Component*> leaving;
    for (Component* component : components) {
        // With `doomed` set, `Sync` can only switch the component off. A component that is doomed
        // already gets no second round of hooks.
        if (std::exchange(component->doomed, true)) continue;
        if (component->running) Sync(*component);
        if (component->created) leaving.push_back(component);
    }
    // Runs after the loop, so every component in the group has had its `OnDisable` before the
    // first `OnDestroy`. Those never created get none.
    for (Component* component : leaving) Call(*component, &Component::OnDestroy);
}

void LifeCycle::Retire(Component& component) {
    // From here on references test false, while the memory stays until `FreeDead`.
    component.EndLife();
    FamilyOf(component).hasDead = true;
}

void LifeCycle::Retire(Object& object) {
    object.EndLife();
    for (const auto& component : object.components) Retire(*component);
    for (Object* child : object.children) Retire(*child);
}

void LifeCycle::Kill(Object& object) {
    // The mark is set before any hook, so a hook that destroys the same object again returns here.
    if (!object.IsAlive() || std::exchange(object.doomed, true)) return;
    // As the object is now doomed, this deactivates its whole subtree.
    RefreshActive(object);
    std::vector<Component*> components;
    CollectComponents(object, components);
    Finish(components);
    Retire(object);
    if (object.parent) std::erase(object.parent->children, &object);
    TheState().deadObjects.push_back(&object);
}

void LifeCycle::DestroyDoomed() {
    State& state = TheState();
    // `OnDestroy` may doom more, so both queues are taken over and over until they stay empty.
    while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(state.doomedComponents, {})) {
            if (!doomed) continue;
            Component& component = *doomed;
            Finish({&component});
            Retire(component);
            state.deadComponents.push_back(&component);
        }
        for (const Ref<Object>& doomed : std::exchange(state.doomedObjects, {})) {
            if (doomed) Kill(*doomed);
        }
    }
}

void LifeCycle::FreeDead() {
    State& state = TheState();
    for (size_t pass = 0; pass < state.lists.size(); ++pass) {
        HookList& list = state.lists[pass];
        if (!std::exchange(list.hasLeavers, false)) continue;
        const auto leaves = [&](Component* component) {
            // Clearing the bit lets `Enlist` add the component again later. One that was enabled
            // again in the meantime keeps its place.
            if (!component->running) component->listedIn &= ~(1 << pass);
            return !component->running;
        };
        std::erase_if(list.members, leaves);
        std::erase_if(list.joining, leaves);
    }
    if (state.deadObjects.empty() && state.deadComponents.empty()) return;

    // Whatever was added to a dead object since it died goes with it.
    for (Object* object : state.deadObjects) Retire(*object);
    // Raw pointers to the dead must leave these lists before anything is deleted below.
    std::erase_if(state.starting, IsDead);
    for (Family& family : state.families) {
        if (std::exchange(family.hasDead, false)) std::erase_if(family.members, IsDead);
    }

    // Done before objects are deleted, because the carrier may be one of them. Erasing the entry
    // frees the component unless a `Kept` still holds it.
    for (Component* component : std::exchange(state.deadComponents, {})) {
        std::erase_if(std::exchange(component->carrier, nullptr)->components,
                      [&](const auto& held) { return held.get() == component; });
    }
    for (Object* object : std::exchange(state.deadObjects, {})) {
        // A `Kept` component outlives its object.
        std::vector<Component*> components;
        CollectComponents(*object, components);
        for (Component* component : components) component->carrier = nullptr;
        delete object;
    }
}

std::vector<void*> LifeCycle::Find(Object::Cast cast) {
    State& state = TheState();
    std::vector<Match>& matches = state.matches[cast];
    // Classes seen since the last look-up start as `Unknown`.
    matches.resize(state.families.size());
    std::vector<Component*> found;
    for (size_t i = 0; i < matches.size(); ++i) {
        if (matches[i] == Match::No) continue;
        const std::vector<Component*>& members = state.families[i].members;
        // One member answers for its family, as all share one exact class. A family without
        // members stays `Unknown` until it has one.
        if (matches[i] == Match::Unknown && !members.empty())
            matches[i] = cast(members.front()) ? Match::Yes : Match::No;
        if (matches[i] != Match::Yes) continue;
        for (Component* member : members) {
            if (member->IsAlive() && member->carrier->active) found.push_back(member);
        }
    }
    // Families were visited one by one; sorting by serial restores creation order across them.
    std::ranges::sort(found, {}, &Component::serial);
    std::vector<void*> result;
    for (Component* component : found) result.push_back(cast(component));
    return result;
}
