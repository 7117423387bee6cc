#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/clocks.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/base/strings.h"
#include "engine/scene/routine.h"
#include "engine/scene/timers.h"

class Collider;
struct Collision;
class Object;

/// Behaviour on an object. Override the hooks you need; the others cost nothing.
///
/// `OnCreate` and `OnEnable` run inside the call that made or first activated the object, `OnStart` before its first
/// update. Hooks of one kind run by `kPriority` (lowest first; redeclare it in your class), then in creation order.
class Component : public Owner, public std::enable_shared_from_this<Component> {
public:
    static constexpr int kPriority = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// The object that carries this component. Not available in a constructor.
    Object& Self() const;

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no updates, but still gets contacts and runs its routines and timers.
    void SetEnabled(bool on);
    /// Enabled, on an object that is active in its hierarchy.
    bool IsRunning() const { return running; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void PhysicsUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// For engine components: the world transform went stale. Comes once until the transform is read again, so only
    /// note it here; do not read or change transforms.
    virtual void OnMoved() {}
    /// For engine components: this object or an ancestor got another parent or place among its siblings.
    virtual void OnParentChanged() {}

    /// Runs a routine up to its first wait. It ends when the object is deactivated; on an inactive object it never
    /// runs.
    RoutineHandle Start(Routine routine);
    /// The same, in a way that `Stop(method)` can find: `Start(&Gate::Close, 2.f)`.
    template <class T, class... Parameters, class... Arguments>
    RoutineHandle Start(Routine (T::*method)(Parameters...), Arguments&&... arguments) {
        return StartNamed(method, (static_cast<T*>(this)->*method)(std::forward<Arguments>(arguments)...));
    }
    void Stop(MethodId method) { routines::Stop(*this, &method); }
    void StopAllRoutines() { routines::Stop(*this, nullptr); }

    /// Calls a method after that much scaled time. Calls stack.
    template <class T, class Result>
    void After(float seconds, Result (T::*method)()) {
        timers::Schedule(seconds, {*static_cast<T*>(this), method});
    }
    void After(float seconds, std::function<void()> call) { timers::Schedule(seconds, {*this, std::move(call)}); }
    template <class T, class Result>
    void Every(float delay, float period, Result (T::*method)()) {
        timers::Schedule(delay, {*static_cast<T*>(this), method}, period);
    }
    void Cancel(MethodId method) { timers::Cancel(*this, &method); }
    void CancelAllTimers() { timers::Cancel(*this); }
    bool IsScheduled(MethodId method) const { return timers::IsScheduled(*this, method); }

private:
    friend class Object;
    friend struct LifeCycle;

    RoutineHandle StartNamed(MethodId method, Routine routine);

    Object* carrier = nullptr;
    uint64_t serial = 0;
    int order = 0;
    uint8_t hooks = 0;
    uint8_t listedIn = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
};

/// Like `Ref`, it tests false once its component is destroyed, but `->` still reads the component's fields.
template <class T>
class Kept {
public:
    Kept() = default;
    Kept(std::nullptr_t) {}
    Kept(T* component) {
        if (component) target = std::shared_ptr<T>(component->shared_from_this(), component);
    }
    Kept(T& component) : Kept(&component) {}

    explicit operator bool() const { return target && target->IsAlive(); }
    /// Whether there are fields to read, dead or alive.
    bool IsReadable() const { return target != nullptr; }
    /// Null when unset or destroyed.
    T* Get() const { return *this ? target.get() : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!target) ThrowMissingReference();
        return target.get();
    }

private:
    std::shared_ptr<T> target;
};

#include "engine/scene/object.h"
