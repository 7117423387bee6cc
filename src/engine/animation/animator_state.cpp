/*
 * Builds up one state by filling its lists; nothing is played here. `Animator` reads them later:
 * tracks for the pose, events in time order, ways out in the order added. Keyed tracks and events
 * stretch the clip to fit, and every way out but `OnTrigger` comes down to `When` with a
 * condition.
 */
#include "engine/animation/animator_state.h"

#include "engine/animation/animator.h"

template <class Apply>
AnimatorState& AnimatorState::ObjectTrack(Object& target, Curve<Vec3> curve, Apply apply) {
    // Must read the curve before the capture below moves it away. A last key at 1.5 raises a
    // length of 0 to 1.5; a longer clip keeps its length.
    length = std::max(length, curve.EndTime());
    return Sample([target = Ref(target), curve = std::move(curve), apply](float time) {
        if (target) ((*target).*apply)(curve(time));
    });
}

AnimatorState& AnimatorState::Position(Object& target, Curve<Vec3> metres) {
    return ObjectTrack(target, std::move(metres), &Object::SetLocalPosition);
}

AnimatorState& AnimatorState::Rotation(Object& target, Curve<Vec3> eulerDegrees) {
    return ObjectTrack(target, std::move(eulerDegrees), &Object::SetLocalEuler);
}

AnimatorState& AnimatorState::Scale(Object& target, Curve<Vec3> factors) {
    return ObjectTrack(target, std::move(factors), &Object::SetLocalScale);
}

AnimatorState& AnimatorState::Track(Curve<float> curve, std::function<void(float)> apply) {
    length = std::max(length, curve.EndTime());
    return Sample([curve = std::move(curve), apply = std::move(apply)](float time) { apply(curve(time)); });
}

AnimatorState& AnimatorState::Sample(std::function<void(float)> pose) {
    tracks.push_back(std::move(pose));
    return *this;
}

AnimatorState& AnimatorState::RootMotion(Vec3 velocity) {
    rootVelocity = velocity;
    return *this;
}

AnimatorState& AnimatorState::Loop() {
    loops = true;
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(std::string parameter) {
    // Until the parameter is set, the rate is multiplied by 1.
    speedParameter = std::move(parameter);
    return *this;
}

AnimatorState& AnimatorState::Event(float time, std::function<void()> action) {
    length = std::max(length, time);
    // Goes behind events of the same time, so that those run in the order added: a new 0.5 lands
    // between an older 0.5 and 1.0.
    events.insert(std::ranges::upper_bound(events, time, {}, &ClipEvent::time), {time, std::move(action)});
    return *this;
}

AnimatorState& AnimatorState::OnEnter(Callback callback) {
    enterCallbacks.push_back(std::move(callback));
    return *this;
}

AnimatorState& AnimatorState::OnUpdate(Callback callback) {
    updateCallbacks.push_back(std::move(callback));
    return *this;
}

AnimatorState& AnimatorState::OnExit(Callback callback) {
    exitCallbacks.push_back(std::move(callback));
    return *this;
}

AnimatorState& AnimatorState::OnTrigger(std::string trigger, std::string nextState) {
    // The empty condition is what makes `NextState` look at the trigger.
    transitions.push_back({std::move(nextState), std::move(trigger), {}});
    return *this;
}

AnimatorState& AnimatorState::OnBool(std::string parameter, bool value, std::string nextState) {
    return When([=](const Animator& animator) { return animator.GetBool(parameter) == value; }, std::move(nextState));
}

AnimatorState& AnimatorState::OnInteger(std::string parameter, int value, std::string nextState) {
    // `GetInteger` drops the fraction, so a parameter set to 2.9 matches 2.
    return When([=](const Animator& animator) { return animator.GetInteger(parameter) == value; },
                std::move(nextState));
}

AnimatorState& AnimatorState::When(Condition condition, std::string nextState) {
    transitions.push_back({std::move(nextState), {}, std::move(condition)});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string nextState) {
    // The time is not wrapped, so a looping state also leaves, after its first lap.
    return When([](const Animator& animator) { return animator.NormalizedTime() >= 1; }, std::move(nextState));
}
