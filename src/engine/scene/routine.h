#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/base/callback.h"

class Object;
struct RoutineState;

/// What a routine can `co_await`. Make one with the functions below.
struct Wait {
    enum class Kind { Frame, Scaled, Real, PhysicsStep, EndOfFrame, Condition };
    Kind kind = Kind::Frame;
    float seconds = 0;
    const std::function<bool()>* condition = nullptr;

    bool await_ready() const { return condition && (*condition)(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

/// A wait of 0 resumes next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::Real, seconds};
}
inline Wait NextFrame() {
    return {};
}
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
/// Resumes after this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Waits for a condition, tested at once and then every frame: `co_await Until([this] { return ready; });`
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> waiting) const {
        Wait{Wait::Kind::Condition, 0, &condition}.await_suspend(waiting);
    }
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

/// The return type of a coroutine that runs across frames. It does nothing until it is started or awaited by another
/// routine. A coroutine takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const;
    /// Passes on an exception that ended the routine.
    void await_resume() const;

private:
    friend struct RoutineState;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// A started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;
    Until operator co_await() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// Runs a routine up to its first wait. It ends with its owner; components use `Component::Start`, and a routine that
/// belongs to no scene is owned by `Forever()`.
RoutineHandle StartRoutine(const Owner& owner, Routine routine);

/// The scheduler's face towards components and the frame loop.
namespace routines {
RoutineHandle Start(const Owner& owner, const Object* object, MethodId method, Routine routine);
void Stop(const Owner& owner, const MethodId* method);
void StopUnder(const Object& deactivated);
void ResumeDue(Wait::Kind moment);
}  // namespace routines
