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
        eye.Add<CameraPanAZoom>();
    }

    Ref<Object> target;
    Ref<VirtualCamera> camera;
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
    input::PostPointerDown(1, {610, 360});
    RunFrames();
    EXPECT_EQ(camera->fieldOfView, 10) << "a new pinch starts from where its fingers land";
}

}  // namespace
