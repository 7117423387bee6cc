#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

class Owner;

/// Tells whether an `Owner` still lives, and may outlive it. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state) Release();
    }

    bool IsAlive() const { return state && state->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Owner;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    void Release();

    State* state = nullptr;
};

/// Something that listeners, timers, tweens, routines and transfers can belong to: they are dropped with it.
/// Objects and components are owners; any other class may derive from this or hold one.
class Owner {
public:
    Owner();
    /// A copy has a life of its own.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { EndLife(); }

    bool IsAlive() const { return lifeline.IsAlive(); }
    const Lifeline& Life() const { return lifeline; }

protected:
    void EndLife() { lifeline.state->alive = false; }

private:
    Lifeline lifeline;
};

/// The owner of whatever must outlive its starter.
Owner& Forever();

[[noreturn]] void ThrowMissingReference();

/// A reference that may be kept across frames. It does not own, tests false once its target is destroyed, and throws
/// if used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifeline(target ? target->Life() : Lifeline()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when unset or destroyed.
    T* Get() const { return lifeline.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifeline.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifeline.IsAlive()) ThrowMissingReference();
        return target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifeline lifeline;
};
