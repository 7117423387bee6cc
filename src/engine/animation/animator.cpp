/*
 * Runs state machines of clips, one step per animator each frame. Enabled animators sit in a
 * shared list that `StepAll` walks in the Animate phase. A step enters a requested or default
 * state, takes at most one way out, then advances the clip, which moves the object, poses it,
 * fires events and calls update callbacks in that order. Callbacks may call `Play` or `Rebind`, so
 * the code checks afterwards whether the state still holds.
 */
#include "engine/animation/animator.h"

#include "engine/scene/frame.h"

namespace {

std::vector<Ref<Animator>> runningAnimators;
const frame::System kStepAnimators{frame::Phase::Animate, Animator::StepAll};

}  // namespace

AnimatorState& Animator::AddState(std::string name, float length) {
    // A deque does not move its elements when it grows at the end, so `playing`, `requested` and
    // references held by callers stay valid.
    return states.emplace_back(std::move(name), length);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorState* found = Find(state);
    if (!found) return;
    // The state is entered at the next step, yet `Current` reports it at once. With a length of 2,
    // a share of 0.25 starts at 0.5 seconds.
    requested = found;
    time = std::max(0.0f, normalizedTime) * found->length;
}

void Animator::Rebind() {
    playing = requested = nullptr;
    time = 0;
    parameters.clear();
    triggers.clear();
    ApplyPose();
}

void Animator::SetTrigger(std::string name) {
    triggers.insert(std::move(name));
}

void Animator::ResetTrigger(std::string_view name) {
    triggers.erase(std::string(name));
}

void Animator::SetFloat(std::string name, float value) {
    parameters[std::move(name)] = value;
}

float Animator::GetFloat(std::string_view name, float fallback) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? fallback : found->second;
}

bool Animator::HasState(std::string_view name) const {
    return Find(name) != nullptr;
}

std::string_view Animator::StateName() const {
    return Current() ? std::string_view(Current()->name) : std::string_view();
}

float Animator::NormalizedTime() const {
    // A state without length counts as finished, so `Then` can leave it straight away.
    return Current() && Current()->length > 0 ? time / Current()->length : 1;
}

void Animator::OnEnable() {
    runningAnimators.emplace_back(this);
    ApplyPose();
}

void Animator::OnDisable() {
    std::erase(runningAnimators, this);
    if (!Self().IsActive()) Rebind();
}

void Animator::StepAll() {
    // Events switch animators on and off, so walk a copy.
    for (const Ref<Animator>& animator : std::vector(runningAnimators)) {
        // An animator stepped earlier in this walk may have destroyed or disabled this one.
        if (animator && animator->IsRunning()) Guarded([&] { animator->Step(); });
    }
}

const AnimatorState* Animator::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

const AnimatorState* Animator::Current() const {
    if (requested) return requested;
    if (playing) return playing;
    return states.empty() ? nullptr : &states.front();
}

void Animator::Step() {
    if (states.empty()) return;
    if (requested || !playing) Enter(*Current());
    // A callback may have rebound the animator or asked for another state, which is left to the
    // next step.
    if (!playing || requested) return;

    if (const AnimatorState* next = NextState(*playing)) {
        time = 0;
        Enter(*next);
        if (!playing || requested) return;
    }
    Advance((useUnscaledTime ? clocks::UnscaledDeltaTime() : clocks::DeltaTime()) * speed);
}

const AnimatorState* Animator::NextState(const AnimatorState& from) {
    for (const AnimatorState* state : {&std::as_const(anyState), &from}) {
        for (const AnimatorState::Transition& transition : state->transitions) {
            // A condition can stay true for many steps, so under `anyState` it may not lead to the
            // state already playing, which it would restart each time. A trigger is used up when
            // taken and needs no such bar.
            const bool taken = transition.condition ? (state == &from || transition.nextState != from.name) &&
                                                          transition.condition(*this)
                                                    : triggers.erase(transition.trigger) > 0;
            if (taken) return Find(transition.nextState);
        }
    }
    return nullptr;
}

void Animator::Enter(const AnimatorState& state) {
    const AnimatorState* previous = std::exchange(playing, &state);
    // Cleared before the callbacks run, so that a `Play` made by one of them is not lost.
    requested = nullptr;
    justEntered = true;
    if (previous) Notify(previous->exitCallbacks);
    // A `Rebind` in an exit callback clears `playing`, and the enter callbacks are then skipped.
    if (playing == &state) Notify(state.enterCallbacks);
}

void Animator::Advance(float seconds) {
    const AnimatorState& state = *playing;
    if (!state.speedParameter.empty()) seconds *= GetFloat(state.speedParameter, 1);
    const float before = time;
    time = std::max(0.0f, time + seconds);

    if (applyRootMotion && state.rootVelocity != Vec3(0)) {
        // A clip played once stops moving at its end: with a length of 2, a step from 1.9 to 2.1
        // moves for 0.1 seconds, and later steps for none.
        const float moving = state.loops ? seconds : std::min(time, state.length) - std::min(before, state.length);
        Self().SetPosition(Self().Position() + Self().DirectionToWorld(state.rootVelocity) * moving);
    }
    // A finished clip stops posing, which leaves its objects to whoever else moves them.
    if (justEntered || state.loops || std::min(before, time) <= state.length) ApplyPose();

    // The first step also takes in events at the very start.
    FireEvents(state, std::exchange(justEntered, false) ? before - 1e-4f : before, time);
    if (playing == &state) Notify(state.updateCallbacks);
}

void Animator::ApplyPose() {
    const AnimatorState* state = Current();
    if (!state) return;
    const float clipTime =
        state->loops && state->length > 0 ? Repeat(time, state->length) : std::min(time, state->length);
    for (const auto& track : state->tracks) track(clipTime);
}

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
    const bool repeats = state.loops && state.length > 0;
    const int lastLap = repeats ? static_cast<int>(to / state.length) : 0;
    // Time counts on through loops, so events are tested in each lap the step touches. With a
    // length of 2 and a step from 1.9 to 2.3, an event at 0.1 is past in lap 0 but fires in lap 1,
    // at 2.1.
    for (int lap = repeats ? static_cast<int>(from / state.length) : 0; lap <= lastLap; ++lap) {
        for (const AnimatorState::ClipEvent& event : state.events) {
            const float moment = static_cast<float>(lap) * state.length + event.time;
            // The start is excluded and the end included, so that a moment on the border of two
            // steps fires once.
            if (moment <= from || moment > to) continue;
            Guarded(event.action);
            if (playing != &state || requested) return;
        }
    }
}

void Animator::Notify(const std::vector<AnimatorState::Callback>& callbacks) {
    for (const AnimatorState::Callback& callback : callbacks) Guarded([&] { callback(*this); });
}
