#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/math.h"

class Animator;
class Object;

/// One state of an animator: a clip (tracks and events over time), callbacks, and the ways out of it.
/// Every setter returns the state, so that a definition reads as one sentence. Callbacks that reach outside the
/// animator's own object tree capture a `Ref`.
class AnimatorState {
public:
    using Callback = std::function<void(Animator&)>;
    using Condition = std::function<bool(const Animator&)>;

    AnimatorState(std::string name, float length) : name(std::move(name)), length(length) {}

    /// Keyed tracks, in the target's local space. The clip grows to hold the last key.
    AnimatorState& Position(Object& target, Curve<Vec3> metres);
    AnimatorState& Rotation(Object& target, Curve<Vec3> eulerDegrees);
    AnimatorState& Scale(Object& target, Curve<Vec3> factors);
    /// A keyed number handed to `apply`: an alpha, a fill, a flag.
    AnimatorState& Track(Curve<float> curve, std::function<void(float)> apply);
    /// A track given as a function of the seconds into the clip.
    AnimatorState& Sample(std::function<void(float)> pose);
    /// Moves the animator's object, in metres a second along its own axes, while the state plays.
    AnimatorState& RootMotion(Vec3 velocity);

    AnimatorState& Loop();
    /// Multiplies the playback rate by a float parameter.
    AnimatorState& SpeedFrom(std::string parameter);

    /// Called each time the clip passes `time`.
    AnimatorState& Event(float time, std::function<void()> action);
    AnimatorState& OnEnter(Callback callback);
    AnimatorState& OnUpdate(Callback callback);
    AnimatorState& OnExit(Callback callback);

    /// Ways out, tried in the order given. A trigger stays set until one of them consumes it.
    AnimatorState& OnTrigger(std::string trigger, std::string nextState);
    AnimatorState& OnBool(std::string parameter, bool value, std::string nextState);
    AnimatorState& OnInteger(std::string parameter, int value, std::string nextState);
    AnimatorState& When(Condition condition, std::string nextState);
    /// Goes on to `nextState` when the clip has played once.
    AnimatorState& Then(std::string nextState);

    const std::string& Name() const { return name; }
    float Length() const { return length; }  ///< Seconds.

private:
    friend class Animator;

    struct ClipEvent {
        float time;
        std::function<void()> action;
    };

    struct Transition {
        std::string nextState;
        std::string trigger;  ///< Empty when `condition` decides.
        Condition condition;
    };

    template <class Apply>
    AnimatorState& ObjectTrack(Object& target, Curve<Vec3> curve, Apply apply);

    std::string name;
    float length;
    bool loops = false;
    std::string speedParameter;
    Vec3 rootVelocity{0};
    std::vector<std::function<void(float)>> tracks;
    std::vector<ClipEvent> events;
    std::vector<Callback> enterCallbacks, updateCallbacks, exitCallbacks;
    std::vector<Transition> transitions;
};
