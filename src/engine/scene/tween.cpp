/*
 * Moves values over time and hands each eased progress to a callback. The list owns the states; a
 * Tween handle points weakly to one, and its setters change it in place. StepAll advances the
 * position of each playing state, and Apply turns that position into a lap and an eased value.
 * Ended tweens are only marked as killed while callbacks run and are erased after the walk, so
 * callbacks may start or kill other tweens.
 */
#include "engine/scene/tween.h"

// The Tween constructor fills this aggregate by position, so `apply` and `seconds` must stay the
// first two members.
struct TweenState {
    Callback<float> apply;
    float seconds;
    int64_t bornFrame = clocks::FrameCount();
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    bool unscaled = false;
    bool reusable = false;
    std::string tag;
    Action done;
    Action gone;  ///< Once killed, completed or not.

    double position = 0;  ///< In loops: 1.5 is halfway through the second.
    int direction = 1;    ///< 0 while paused.
    bool killed = false;

    bool IsAlive() const { return !killed && apply; }
    void Step();
    void Apply() const;
    void Complete();
};

namespace {

std::vector<std::shared_ptr<TweenState>>& Tweens() {
    static auto& tweens = *new std::vector<std::shared_ptr<TweenState>>;
    return tweens;
}

// Four parabolas, each with its end and centre given in units of 1/2.75. At t = 0.5, t * 2.75 is
// 1.375, which picks the second arc: 7.5625 * 0.04545² + 0.75, about 0.766.
float Bounce(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr struct {
        float end, centre, floor;
    } kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
    for (const auto& arc : kArcs) {
        const float offset = t - arc.centre / 2.75f;
        if (t * 2.75f < arc.end) return kSteepness * offset * offset + arc.floor;
    }
    return 1;
}

void KillState(TweenState& tween, bool complete) {
    if (!tween.IsAlive()) return;
    // Marked before the callbacks run, so that one which kills this tween again returns at once.
    // An endless tween has no end to jump to, so completing it is skipped.
    tween.killed = true;
    if (complete && tween.loops != Tween::kEndless) tween.Complete();
    tween.gone();
}

void KillWhere(const auto& matches, bool complete) {
    // The count is taken first, so tweens made by the callbacks are not matched. Indexing stays
    // valid if the list reallocates.
    for (size_t i = 0, count = Tweens().size(); i < count; ++i) {
        if (matches(*Tweens()[i])) KillState(*Tweens()[i], complete);
    }
}

/// Tweens a property of an object, reading its start at the first step.
template <class T, class Mix>
Tween TweenProperty(Object& object, T (Object::*get)() const, Object& (Object::*set)(T), T to, float seconds, Mix mix) {
    // Held by pointer, so that copies of the callback share one starting value. As nothing is
    // applied during a delay, a delayed tween starts from where the object is by then.
    const auto from = std::make_shared<std::optional<T>>();
    return Tween(seconds, {object, [=, &object](float t) {
                               if (!*from) *from = (object.*get)();
                               (object.*set)(mix(**from, to, t));
                           }});
}

Vec3 Extrapolate(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    // Out curves are the In curve turned around: OutQuad at 0.25 is 1 - 0.75² = 0.4375. In-out
    // curves play both at half size, so InOutQuad at 0.75 is 1 - 0.5² / 2 = 0.875.
    const auto out = [&](Ease in) { return 1 - Eased(in, 1 - t); };
    const auto inOut = [&](Ease in) { return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2; };
    // Makes both ends exact; by its formula alone OutElastic would finish at about 1.0005.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return out(Ease::InSine);
        case Ease::InOutSine: return inOut(Ease::InSine);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return out(Ease::InQuad);
        case Ease::InOutQuad: return inOut(Ease::InQuad);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return out(Ease::InCubic);
        case Ease::InOutCubic: return inOut(Ease::InCubic);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: return out(Ease::InBack);
        case Ease::InOutBack: {
            // Both ends overshoot, each by the usual amount scaled for its half.
            constexpr float kHalfOvershoot = kOvershoot * 1.525f;
            // `u` runs from 0 to 2 and `v` from -1 to 0 over the second half; the two halves meet
            // at 0.5.
            const float u = 2 * t;
            if (u < 1) return u * u * ((kHalfOvershoot + 1) * u - kHalfOvershoot) / 2;
            const float v = u - 2;
            return (v * v * ((kHalfOvershoot + 1) * v + kHalfOvershoot) + 2) / 2;
        }
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3);
    }
    return t;
}

void TweenState::Step() {
    float elapsed = unscaled ? clocks::UnscaledDeltaTime() : clocks::DeltaTime();
    if (delay > 0) {
        delay -= elapsed;
        if (delay > 0) return;
        // Time beyond the delay counts towards the tween: with 0.1 left, a frame of 0.25 moves it
        // by 0.15.
        elapsed = -delay;
    }
    // A tween of no length covers a whole loop in each step, which also avoids dividing by zero.
    position += direction * (seconds > 0 ? elapsed / seconds : 1.0);
    if (direction > 0 && loops != Tween::kEndless && position >= loops - 1e-6) {
        // Set before Complete, so the `done` callback already sees the tween as over unless it is
        // reusable.
        killed = !reusable;
        return Complete();
    }
    // Playing backward ends in a pause at the start, without calling `done`; the tween stays in
    // the list and can be played forward again.
    if (direction < 0 && position <= 0) position = direction = 0;
    Apply();
}

void TweenState::Apply() const {
    // A whole position belongs to the end of its lap, not the start of the next: 2 gives lap 1
    // with t = 1, and 1.25 gives lap 1 with t = 0.25, which PingPong turns into 0.75. The max
    // keeps position 0 in lap 0.
    const double lap = std::max(std::ceil(position) - 1, 0.0);
    const float t = static_cast<float>(position - lap);
    const bool isReturning = loop == Tween::Loop::PingPong && std::fmod(lap, 2) == 1;
    apply(Eased(ease, isReturning ? 1 - t : t) + (loop == Tween::Loop::Incremental ? static_cast<float>(lap) : 0));
}

void TweenState::Complete() {
    // Lands exactly on the end, which PlayForward later compares against. A PingPong of two loops
    // ends here at lap 1, t = 1, and so back at its starting value.
    position = loops;
    // Cleared before `done` runs, so that a reusable tween restarted from that callback keeps
    // playing.
    direction = 0;
    Apply();
    done();
}

Tween::Tween(float seconds, Callback<float> apply)
    : state(Tweens().emplace_back(std::make_shared<TweenState>(std::move(apply), seconds))) {}

Tween Tween::Easing(Ease ease) const {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto tween = state.lock()) tween->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
    if (const auto tween = state.lock()) std::tie(tween->loops, tween->loop) = std::tuple(count, kind);
    return *this;
}

Tween Tween::Unscaled(bool on) const {
    if (const auto tween = state.lock()) tween->unscaled = on;
    return *this;
}

Tween Tween::Reusable() const {
    if (const auto tween = state.lock()) tween->reusable = true;
    return *this;
}

Tween Tween::Tag(std::string_view tag) const {
    if (const auto tween = state.lock()) tween->tag = tag;
    return *this;
}

Tween Tween::OnComplete(Action done) const {
    if (const auto tween = state.lock()) tween->done = std::move(done);
    return *this;
}

Tween Tween::OnKill(Action gone) const {
    if (const auto tween = state.lock()) tween->gone = std::move(gone);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive() && tween->direction != 0;
}

void Tween::Pause() const {
    if (const auto tween = state.lock()) tween->direction = 0;
}

void Tween::PlayForward() const {
    const auto tween = state.lock();
    // A tween resting at its end stays there, so it does not complete twice; Restart gets past
    // this by setting the position to 0 first.
    if (tween && tween->position != tween->loops) tween->direction = 1;
}

void Tween::PlayBackward() const {
    if (const auto tween = state.lock()) tween->direction = -1;
}

void Tween::Restart() const {
    if (const auto tween = state.lock()) tween->position = 0;
    PlayForward();
}

void Tween::Kill(bool complete) const {
    if (const auto tween = state.lock()) KillState(*tween, complete);
}

Until Tween::operator co_await() const {
    // The wait ends whenever the tween stops playing, so a pause or a kill resumes the waiter as
    // well as completion does.
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

void Tween::KillAll(const Owner& owner, bool complete) {
    KillWhere([&](const TweenState& tween) { return tween.apply.BelongsTo(owner); }, complete);
}

void Tween::KillTagged(std::string_view tag, bool complete) {
    KillWhere([&](const TweenState& tween) { return !tag.empty() && tween.tag == tag; }, complete);
}

void Tween::StepAll() {
    // The size is read anew each time because a step may add tweens; their birth frame keeps them
    // from stepping in this walk. The reference survives a reallocation, since the list holds
    // pointers.
    for (size_t i = 0; i < Tweens().size(); ++i) {
        TweenState& tween = *Tweens()[i];
        if (tween.IsAlive() && tween.direction != 0 && tween.bornFrame < clocks::FrameCount()) tween.Step();
    }
    std::erase_if(Tweens(), [](const auto& tween) { return !tween->IsAlive(); });
}

Tween TweenPosition(Object& object, Vec3 to, float seconds) {
    return TweenProperty(object, &Object::Position, &Object::SetPosition, to, seconds, Extrapolate);
}

Tween TweenLocalPosition(Object& object, Vec3 to, float seconds) {
    return TweenProperty(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds, Extrapolate);
}

Tween TweenScale(Object& object, Vec3 to, float seconds) {
    return TweenProperty(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds, Extrapolate);
}

Tween TweenLocalRotation(Object& object, Quat to, float seconds) {
    // Slerp keeps rotations at unit length, which the plain sum in Extrapolate would not.
    return TweenProperty(object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds, Slerp);
}
