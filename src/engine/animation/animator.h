#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/animator_state.h"
#include "engine/scene/component.h"

/// A state machine of clips, defined in code. The first state added is the default one.
///
///     Animator& animator = gate.Add<Animator>();
///     animator.AddState("shut").OnTrigger("open", "opening");
///     animator.AddState("opening").Rotation(arm, {{0, {0, 0, 0}}, {1.5f, {0, 0, 80}}}).Event(1.5f, ring);
///
/// A disabled animator keeps its place and leaves its last values. Switching its object off and on starts it afresh
/// from the default state. Parameters need no declaring: they read as false or 0 until set.
class Animator : public Component {
public:
    float speed = 1;
    bool useUnscaledTime = false;  ///< For screens that show while the game is paused.
    bool applyRootMotion = true;

    AnimatorState& AddState(std::string name, float length = 0);
    /// Holds the ways out that apply in every state; they never restart the state already playing, except triggers.
    AnimatorState& AnyState() { return anyState; }

    /// Jumps to a state, also the one playing, at a share of its length. An unknown name is ignored.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Back to the default state and its first pose, with all parameters cleared.
    void Rebind();

    void SetTrigger(std::string name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string name, bool value) { SetFloat(std::move(name), value ? 1 : 0); }
    void SetInteger(std::string name, int value) { SetFloat(std::move(name), static_cast<float>(value)); }
    void SetFloat(std::string name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name, float fallback = 0) const;

    bool HasState(std::string_view name) const;
    bool IsInState(std::string_view name) const { return StateName() == name; }
    std::string_view StateName() const;
    float StateTime() const { return time; }  ///< Seconds of clip played, counting on through loops and past the end.
    float NormalizedTime() const;             ///< `StateTime` in lengths of the clip.

    void OnEnable() override;
    void OnDisable() override;

    /// Advances every running animator; the frame loop calls it.
    static void StepAll();

private:
    const AnimatorState* Find(std::string_view name) const;
    const AnimatorState* Current() const;
    const AnimatorState* NextState(const AnimatorState& from);
    void Step();
    void Advance(float seconds);
    void Enter(const AnimatorState& state);
    void ApplyPose();
    void FireEvents(const AnimatorState& state, float from, float to);
    void Notify(const std::vector<AnimatorState::Callback>& callbacks);

    std::deque<AnimatorState> states;
    AnimatorState anyState{"", 0};
    std::map<std::string, float, std::less<>> parameters;
    std::set<std::string, std::less<>> triggers;

    const AnimatorState* playing = nullptr;    ///< Null until the first step.
    const AnimatorState* requested = nullptr;  ///< Asked for by `Play`, entered at the next step.
    float time = 0;
    bool justEntered = false;
};
