/*
 * Runs coroutines across frames. Starting one moves it into a shared state, lists that state and
 * runs it at once up to its first wait. A wait stores its kind and due time in the state that
 * `current` points at, and a later `ResumeDue` pass picks the states whose wait is over. Stopping
 * only sets a flag; the coroutine frames live until `DropFinishedRoutines` takes the state off the
 * list.
 */
#include "engine/scene/routine.h"

#include "engine/scene/life_cycle.h"

/// A started routine: whom it belongs to and what it waits for.
struct RoutineState {
    Routine outermost;
    Lifeline owner;
    const Object* object;
    MethodId method;
    // The coroutine to resume next: the deepest one in a chain of awaited routines. Must stay
    // declared after `outermost`, whose frame it starts from.
    std::coroutine_handle<> innermost = outermost.frame;
    Wait wait;
    double dueTime = 0;
    int64_t waitFrame = 0;
    bool stopped = false;

    bool IsRunning() const { return !stopped && owner.IsAlive(); }
    bool IsDue(Wait::Kind moment) const;
    void Resume();
};

namespace {

// Lets a clock that falls short by rounding still count: 1.9999995 reaches a due time of 2.
constexpr double kRoundingSlack = 1e-6;

// Set only while a routine executes, because `Wait::await_suspend` gets a bare handle and has no
// other way to its state.
RoutineState* current = nullptr;

std::vector<std::shared_ptr<RoutineState>>& Started() {
    static auto& started = *new std::vector<std::shared_ptr<RoutineState>>;
    return started;
}

}  // namespace

bool RoutineState::IsDue(Wait::Kind moment) const {
    using enum Wait::Kind;
    if (moment != Frame) return wait.kind == moment;
    // A wait begun in this frame never ends in it, so even `Seconds(0)` takes until the next one.
    if (clocks::FrameCount() == waitFrame) return false;
    switch (wait.kind) {
        case Frame: return true;
        case Scaled: return clocks::Time() + kRoundingSlack >= dueTime;
        case Real: return clocks::UnscaledTime() + kRoundingSlack >= dueTime;
        case Condition: return (*wait.condition)();
        default: return false;
    }
}

void RoutineState::Resume() {
    // A routine may start another while it runs; restoring the outer one afterwards sends its next
    // wait to its own state.
    RoutineState* const outer = std::exchange(current, this);
    innermost.resume();
    current = outer;
    if (!outermost.frame.done()) return;
    stopped = true;
    // Rethrows the error that ended the routine, if there was one.
    Guarded([&] { outermost.await_resume(); });
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    current->innermost = waiting;
    current->wait = *this;
    current->dueTime = (kind == Kind::Real ? clocks::UnscaledTime() : clocks::Time()) + seconds;
    current->waitFrame = clocks::FrameCount();
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    std::coroutine_handle<promise_type> finished) const noexcept {
    // Only an awaited routine has a caller. For the outermost one the no-op handle returns control
    // to `Resume`.
    const std::coroutine_handle<> caller = finished.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) const {
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->stopped = true;
}

Until RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(const Owner& owner, Routine routine) {
    return routines::Start(owner, nullptr, {}, std::move(routine));
}

// A stopped routine may be the one that is executing, so its frames go only between frames of the game.
void DropFinishedRoutines() {
    // Holds the states until the erasing is over, so that destructors in their coroutine frames
    // don't run while the list is being changed.
    std::vector<std::shared_ptr<RoutineState>> finished;
    std::erase_if(Started(), [&](const auto& routine) {
        if (!routine->IsRunning()) finished.push_back(routine);
        return !routine->IsRunning();
    });
}

namespace routines {

RoutineHandle Start(const Owner& owner, const Object* object, MethodId method, Routine routine) {
    const auto state = std::make_shared<RoutineState>(std::move(routine), owner.Life(), object, method);
    // Listed before its first step, so that a `Stop` called from within that step finds it.
    Started().push_back(state);
    if (state->IsRunning()) state->Resume();
    return RoutineHandle(state);
}

void Stop(const Owner& owner, const MethodId* method) {
    for (const auto& routine : Started()) {
        if (routine->owner == owner.Life() && (!method || routine->method == *method)) routine->stopped = true;
    }
}

void StopUnder(const Object& deactivated) {
    for (const auto& routine : Started()) {
        const Object* object = routine->IsRunning() ? routine->object : nullptr;
        if (object && !object->IsActive() && object->IsUnder(deactivated)) routine->stopped = true;
    }
}

void ResumeDue(Wait::Kind moment) {
    // Routines started during the pass are appended beyond `count` and left for a later one. The
    // index stays valid when the list reallocates.
    for (size_t i = 0, count = Started().size(); i < count; ++i) {
        RoutineState& routine = *Started()[i];
        // A condition polled by `IsDue` may throw; that ends this routine alone and the pass goes
        // on.
        try {
            if (routine.IsRunning() && routine.IsDue(moment)) routine.Resume();
        } catch (const std::exception& error) {
            routine.stopped = true;
            ReportFault(error.what());
        }
    }
}

}  // namespace routines
