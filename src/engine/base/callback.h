#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/base/ref.h"

/// Identifies a member function or free function, so that what was started with it can be stopped with it.
class MethodId {
public:
    MethodId() = default;
    template <class Method>
    requires(std::is_member_function_pointer_v<Method> || std::is_pointer_v<Method>) MethodId(Method method) {
        std::memcpy(bytes.data(), &method, sizeof method);
    }
    bool operator==(const MethodId&) const = default;

private:
    std::array<unsigned char, 16> bytes{};
};

/// A call that names its owner and is dropped with it: `{*this, &Shop::Buy}` or `{*this, [this] { ... }}`. The target
/// may also take no arguments at all. Calling an empty or dropped callback does nothing; an exception counts as a
/// fault.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Target>
    Callback(T& owner, Target target) : lifeline(owner.Life()) {
        if constexpr (std::is_constructible_v<MethodId, Target>) method = target;
        call = [self = &owner, target = std::move(target)]([[maybe_unused]] Args... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Target>) {
                (void)self;
                if constexpr (std::is_invocable_v<Target&, Args&...>) {
                    target(args...);
                } else {
                    target();
                }
            } else if constexpr (std::is_invocable_v<Target, T*, Args&...>) {
                (self->*target)(args...);
            } else {
                (self->*target)();
            }
        };
    }

    explicit operator bool() const { return lifeline.IsAlive(); }

    void operator()(Args... args) const {
        if (!lifeline.IsAlive()) return;
        // The target may overwrite this very callback, so it runs from a copy.
        Guarded([&, running = call] { running(args...); });
    }

    bool BelongsTo(const Owner& owner) const { return lifeline == owner.Life(); }
    bool Calls(MethodId other) const { return method == other; }

private:
    Lifeline lifeline;
    MethodId method;
    std::function<void(Args...)> call;
};

using Action = Callback<>;
