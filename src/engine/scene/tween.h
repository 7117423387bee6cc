#pragma once

#include "engine/scene/object.h"

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};
/// The eased value of `t`, 0..1.
float Eased(Ease ease, float t);

struct TweenState;

/// A value that moves over time. A tween takes its first step on the next frame and ends with its owner. This is a
/// handle: it may be copied, dropped or awaited, and does nothing once the tween is over.
class Tween {
public:
    enum class Loop { Restart, PingPong, Incremental };
    static constexpr int kEndless = -1;

    Tween() = default;
    /// Calls `apply` every frame with the eased progress.
    Tween(float seconds, Callback<float> apply);

    /// The default is `Ease::OutQuad`.
    Tween Easing(Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// Runs on real time, so also at time scale 0.
    Tween Unscaled(bool on = true) const;
    /// Stays alive at its ends, so that it can be played backward and forward again.
    Tween Reusable() const;
    Tween Tag(std::string_view tag) const;
    Tween OnComplete(Action done) const;
    /// Runs when the tween is killed, after its completion when it is killed completing.
    Tween OnKill(Action gone) const;

    bool IsPlaying() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackward() const;
    void Restart() const;
    /// With `complete`, jumps to the end and reports completion first.
    void Kill(bool complete = false) const;
    Until operator co_await() const;

    static void KillAll(const Owner& owner, bool complete = false);
    /// An empty tag matches nothing.
    static void KillTagged(std::string_view tag, bool complete = false);
    static void StepAll();

private:
    std::weak_ptr<TweenState> state;
};

/// Moves a float, vector or colour from one value to another, handing each step to `set`.
template <class T, class Setter>
Tween TweenValue(const Owner& owner, T from, T to, float seconds, Setter set) {
    return Tween(seconds, {owner, [=](float t) mutable {
                               if constexpr (requires { from + (to - from) * t; }) {
                                   set(from + (to - from) * t);
                               } else {
                                   set(Lerp(from, to, t));
                               }
                           }});
}

// These belong to the object, and start from where it is at their first step.
Tween TweenPosition(Object& object, Vec3 to, float seconds);
Tween TweenLocalPosition(Object& object, Vec3 to, float seconds);
Tween TweenScale(Object& object, Vec3 to, float seconds);
Tween TweenLocalRotation(Object& object, Quat to, float seconds);
