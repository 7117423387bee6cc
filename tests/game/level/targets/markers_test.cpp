/*
 * Checks two markers in small scenes of their own: a tick mark that switches its object off after
 * about two seconds, and a label that turns to the main camera and hides its board while the car
 * is in its trigger.
 */
#include "game/level/session/targets/markers.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace {

class MarkersTest : public EngineTest {
protected:
    MarkersTest() { clocks::SetTargetFrameRate(50); }
};

TEST_F(MarkersTest, ATickMarkShowsForTwoSecondsFromTheFirstCall) {
    Ref<TickmarkScript> tick;
    LoadScene([&](Object& root) { tick = root.AddChild("tick").SetActive(false).Add<TickmarkScript>(); });
    tick->Self().SetActive(true);
    tick->showTickMark();
    RunFor(1);
    // The second call must not restart the wait. The mark is still up at 1.9 seconds and gone at
    // 2.1; a restart would keep it until 3.
    tick->showTickMark();
    RunFor(0.9f);
    EXPECT_TRUE(tick->Self().IsActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(tick->Self().IsActiveSelf());
}

TEST_F(MarkersTest, AParkingLabelStandsUprightFacingTheCameraAndHidesWhileTheCarIsUnderIt) {
    Ref<TowardsCam> label;
    Ref<Object> car;
    LoadScene([&](Object& root) {
        Object& view = root.AddChild("camera", {6, 8, -10});
        view.tag = "MainCamera";
        view.Add<Camera>();
        Object& holder = root.AddChild("label", {0, 1, 0});
        AddTriggerBox(holder, {4, 3, 4});
        holder.AddChild("board");
        label = holder.Add<TowardsCam>();
        car = root.AddChild("car", {0, 0, -30});
        car->tag = "Car";
        AddKinematicBody(*car);
        car->Add<BoxCollider>(Vec3(2, 1.5f, 4));
    });
    RunFrames(3);
    const Object& shown = label->Self();
    EXPECT_NEAR(shown.LocalEuler().x, 0, 0.01f);
    // The camera's height is left out of the expected direction: the label turns about the
    // vertical only and does not tilt up to a camera 8 high.
    EXPECT_NEAR(DeltaAngle(YawOf(shown.Forward()), YawOf(Vec3(6, 0, -10))), 0, 0.5f);
    EXPECT_EQ(label->Self().Get<BoxCollider>()->Centre(), Vec3(0, 0.6f, 0.4f));

    // Under the label first, then away again, so the board is seen to come back as well as to
    // hide.
    for (const auto& [position, boardShown] : {std::pair{Vec3(0, 0.5f, 0), false}, {Vec3(0, 0, -30), true}}) {
        car->SetPosition(position);
        RunFrames(2);
        EXPECT_EQ(shown.Child(0).IsActiveSelf(), boardShown);
    }
}

}  // namespace
