#include "game/vehicle/cameras/older/camera_pan_a_zoom.h"

#include "engine/animation/camera/virtual_camera.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace {

float KeyAxis(Key less, Key more) {
    return static_cast<float>(input::KeyHeld(more) - input::KeyHeld(less));
}

}  // namespace

void CameraPanAZoom::Update() {
    VirtualCamera& camera = Self().Require<VirtualCamera>();
    if (!camera.IsEnabled() || !camera.follow) return;
    const std::vector<Pointer>& fingers = input::Pointers();

    float zoom = input::WheelDelta() * ZoomSpeedMouse;
    if (fingers.size() == 2) {
        // A finger that has just landed starts a new pinch, even when two others were lifted a frame before.
        const bool landed = fingers[0].phase == Pointer::Phase::Began || fingers[1].phase == Pointer::Phase::Began;
        const float pinch = glm::distance(fingers[0].position, fingers[1].position);
        zoom = landed || !lastPinch ? 0 : (pinch - *lastPinch) * ZoomSpeedTouch;
        lastPinch = pinch;
    } else {
        lastPinch.reset();
    }
    if (zoom != 0) camera.fieldOfView = Clamp(camera.fieldOfView - zoom, ZoomBounds.x, ZoomBounds.y);

    if (fingers.size() == 1 && Camera::Main()) {
        const Vec2 drag = -fingers[0].delta / Camera::Main()->PixelSize();
        Pan(*camera.follow, {drag.x, 0, drag.y});
    } else if (keyboardPan) {
        const Vec3 keys(KeyAxis(Key::Left, Key::Right), 0, KeyAxis(Key::Down, Key::Up));
        Pan(*camera.follow, camera.follow->DirectionToWorld(keys) * clocks::DeltaTime());
    }
}

void CameraPanAZoom::Pan(Object& target, Vec3 move) const {
    if (move == Vec3(0)) return;
    const Vec3 place = target.Position() + move * PanSpeed;
    target.SetPosition({Clamp(place.x, BoundsX.x, BoundsX.y), place.y, Clamp(place.z, BoundsZ.x, BoundsZ.y)});
}
