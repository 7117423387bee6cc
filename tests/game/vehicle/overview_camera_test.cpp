/*
 * Posts made-up keys, touches, wheel turns and mouse drags to a camera rig, then reads back the
 * followed target's position and the virtual camera's field of view. Panning shows as movement of
 * the target and zooming as a change of the field of view. Posted input takes effect only once
 * frames have run, so each step posts first and runs after.
 */
#include "engine/animation/camera/virtual_camera.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/vehicle/cameras/older/camera_pan_a_zoom.h"
#include "support/engine_test.h"

namespace {

class OverviewCameraTest : public EngineTest {
protected:
    OverviewCameraTest() {
        Object::Create("Main").Add<Camera>();
        target = Object::Create("Target");
        Object& eye = Object::Create("Overview");
        camera = eye.Add<VirtualCamera>();
        camera->follow = target;
        pan = eye.Add<CameraPanAZoom>();
    }

    Ref<Object> target;
    Ref<VirtualCamera> camera;
    Ref<CameraPanAZoom> pan;
};

TEST_F(OverviewCameraTest, TheArrowsPanUpToTheBounds) {
    input::PostKey(Key::Right, true);
    RunFor(0.1f);
    EXPECT_NEAR(target->Position().x, 2, 0.4f);
    RunFor(2);
    EXPECT_EQ(target->Position().x, 5);
    input::PostKey(Key::Right, false);
    input::PostKey(Key::Down, true);
    RunFor(2);
    EXPECT_EQ(target->Position().z, -18);
}

TEST_F(OverviewCameraTest, APinchZoomsFromItsSecondFrameWithinTheBounds) {
    input::PostPointerDown(0, {600, 360});
    input::PostPointerDown(1, {700, 360});
    RunFrames();
    // Two fingers landing 100 apart only set the starting distance. Spreading them to 200 takes 10
    // off the view, and the next 1100 would take off 110, so it stops at 10.
    EXPECT_EQ(camera->fieldOfView, 60);
    input::PostPointerMove(1, {800, 360});
    RunFrames();
    EXPECT_NEAR(camera->fieldOfView, 50, 0.01f);
    input::PostPointerMove(1, {1900, 360});
    RunFrames();
    EXPECT_EQ(camera->fieldOfView, 10);
    input::PostPointerUp(0);
    input::PostPointerUp(1);
    RunFrames();
    input::PostPointerDown(0, {600, 360});
    // The last pinch ended 1300 apart; measuring from that would zoom far out.
    input::PostPointerDown(1, {610, 360});
    RunFrames();
    EXPECT_EQ(camera->fieldOfView, 10) << "a new pinch starts from where its fingers land";
}

TEST_F(OverviewCameraTest, TheWheelZoomsAndAMiddleButtonDragPansWhenTheArrowsDoNot) {
    input::PostWheel(4);
    RunFrames();
    EXPECT_EQ(camera->fieldOfView, 58);
    input::PostWheel(-200);
    RunFrames();
    // Four units took off 2, so -200 would add 100 and give 158 without the bound.
    EXPECT_EQ(camera->fieldOfView, 85);

    // Half the screen's width to the left moves the target half of `PanSpeed` to the right.
    pan->keyboardPan = false;
    // The key stays down to the end, so arrow panning would spoil the positions below.
    input::PostKey(Key::Right, true);
    input::PostPointerMove(0, {640, 360});
    input::PostButton(MouseButton::Middle, true);
    RunFrames();
    input::PostPointerMove(0, {0, 360});
    RunFrames();
    EXPECT_NEAR(target->Position().x, 5, 0.001f) << "up to the bound";
    // Dragging right and up moves the target the other way, against the lower bounds.
    target->SetPosition({-8, 0, -10});
    input::PostPointerMove(0, {320, 540});
    RunFrames();
    EXPECT_NEAR(target->Position().x, -10, 0.001f);
    // This is short of the -18 that the arrows reach, so z checks the drag's length while x checks
    // its bound.
    EXPECT_NEAR(target->Position().z, -15, 0.001f);
    input::PostButton(MouseButton::Middle, false);
    input::PostPointerMove(0, {0, 0});
    RunFrames();
    EXPECT_EQ(target->Position(), Vec3(-10, 0, -15)) << "the arrows and a plain move do nothing";
}

}  // namespace
