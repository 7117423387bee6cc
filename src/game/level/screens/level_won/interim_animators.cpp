/*
 * Builds the animators of the level-won screen as small state machines that move when the screen
 * sets a trigger or a bool. Start poses are applied while building: objects are hidden, scaled to
 * zero or shifted, and a state's entry or curve brings them in. Slides end at the position an
 * object has at build time, so layout must be done before these functions are called.
 */
#include "game/level/screens/level_won/interim_animators.h"

#include "engine/animation/animator.h"
#include "game/level/screens/level_won/interim_screen.h"

namespace interim_animators {
namespace {

using Screen = InterimScreen;

constexpr float kSlideSeconds = 0.5f;
constexpr float kOffScreen = 480;

Animator& AddAnimator(Object& object) {
    auto& animator = object.Add<Animator>();
    // Keeps the motions running when game time is slowed or paused.
    animator.useUnscaledTime = true;
    return animator;
}

// The callback holds a reference, so the object must outlive the animator.
AnimatorState::Callback Showing(Object& object, bool isShown = true) {
    return [&object, isShown](Animator&) { object.SetActive(isShown); };
}

// Reads the resting place at the time of the call, so call it before moving the object. From a
// home x of 100 and an offset of 480, it runs from 580 to 100 in half a second.
Curve<Vec3> SlideHome(Object& object, Vec3 offset, Ease ease) {
    const Vec3 home = object.LocalPosition();
    return {{0, home + offset}, {kSlideSeconds, home, ease}};
}

}  // namespace

Animator& Star(ui::Node slot, ui::Node gold, ui::Node flash) {
    Animator& animator = AddAnimator(slot);
    animator.AddState("empty")
        .OnTrigger(Screen::triggerSet1Const, "earned")
        .OnTrigger(Screen::triggerSet2Const, "earned")
        .OnTrigger(Screen::triggerSet3Const, "earned")
        .OnTrigger(Screen::triggerDestroyConst, "missed");
    // The gold star shrinks from 2.6 to 0.85 in 0.2 seconds while it turns upright; the flash
    // starts at that moment, as if struck.
    animator.AddState("earned")
        .OnEnter(Showing(gold.Hidden()))
        .Scale(gold, {{0, Vec3(2.6f)}, {0.2f, Vec3(0.85f), Ease::InQuad}, {0.45f, Vec3(1), Ease::OutBack}})
        .Rotation(gold, {{0, {0, 0, 50}}, {0.2f, Vec3(0), Ease::InQuad}})
        .Scale(flash->SetLocalScale(Vec3(0)), {{0.2f, Vec3(0)}, {0.4f, Vec3(1.4f), Ease::OutQuad}, {1, Vec3(1)}});
    animator.AddState("missed").Scale(slot, {{0, Vec3(1)}, {0.15f, Vec3(1.1f)}, {0.4f, Vec3(0.85f)}});
    return animator;
}

Animator& LeftPanel(ui::Node panel, float offset) {
    Animator& animator = AddAnimator(panel);
    const Curve<Vec3> slide = SlideHome(panel, {offset, 0, 0}, Ease::InOutCubic);
    // Must follow SlideHome, which would otherwise take the shifted place as home.
    panel->SetLocalPosition(slide(0));
    animator.AddState("middle").OnBool(Screen::boolMoveLeftConst, true, "left");
    animator.AddState("left").Position(panel, slide);
    return animator;
}

Animator& RightPanel(ui::Node holder, ui::Node panel) {
    Animator& animator = AddAnimator(holder);
    animator.AddState("away")
        .OnBool(Screen::boolMoveLeftConst, true, "in")
        .OnTrigger(Screen::triggerMoveLeftFreeConst, "in")
        .OnTrigger(Screen::triggerMoveLeftVIPConst, "in");
    animator.AddState("in")
        .OnEnter(Showing(panel.Hidden()))
        .Position(panel, SlideHome(panel, {kOffScreen, 0, 0}, Ease::OutBack))
        .Then("offered");
    // The multiplier's trigger is listened for here, after the slide has ended.
    animator.AddState("offered").OnTrigger(Screen::triggerCoinMultipleConst, "paid");
    animator.AddState("paid").Scale(panel, {{0, Vec3(1)}, {0.15f, Vec3(1.08f)}, {0.5f, Vec3(1), Ease::OutBack}});
    return animator;
}

Animator& Buttons(ui::Node holder, ui::Node row, ui::Node replay) {
    Animator& animator = AddAnimator(holder);
    animator.AddState("away")
        .OnTrigger(Screen::triggerStartConst, "all")
        .OnTrigger(Screen::triggerMissItOnlyConst, "next");
    animator.AddState("all").OnEnter(Showing(row.Hidden())).OnEnter(Showing(replay));
    // Shows the row without replay; the start trigger then adds it.
    animator.AddState("next")
        .OnEnter(Showing(row))
        .OnEnter(Showing(replay, false))
        .OnTrigger(Screen::triggerStartConst, "all");
    animator.AddState("gone").OnEnter(Showing(row, false)).OnTrigger(Screen::triggerStartConst, "all");
    // Turning off works from any state, and from "gone" the start trigger leads back to the full
    // row.
    animator.AnyState().OnTrigger(Screen::triggerTurnOffNextButtonConst, "gone");
    return animator;
}

}  // namespace interim_animators
