#include "game/vehicle/cameras/older/camera_pan_a_zoom.h"

#include "engine/animation/camera/virtual_camera.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace {

float KeyAxis(Key less, Key more) {
    return static_cast<float>(input::KeyHeld(more) - input::KeyHeld(less));
}

}  // namespace

void CameraPanAZoom::OnCreate() {
    cam = Self().Get<VirtualCamera>();
}

void CameraPanAZoom::Update() {
    if (!cam || !cam->IsEnabled()) return;
    renderCam = Camera::Main();
    target = cam->follow;
    if (!target || !renderCam) return;
    // Both ways of handling run, each reading only its own input. The game answers as a touch device everywhere,
    // its mouse being a finger, so choosing the fingers where there is touch would leave a desktop's wheel and arrow
    // keys dead, and a single mouse can never pinch: there would be no zoom at all.
    HandleTouch();
    HandleMouse();
}

void CameraPanAZoom::HandleTouch() {
    const std::vector<Pointer>& fingers = input::Pointers();
    if (fingers.size() == 2) {
        const std::array positions{fingers[0].position, fingers[1].position};
        // A finger that has just landed starts a new pinch, even when two others were lifted a frame before.
        const bool landed = fingers[0].phase == Pointer::Phase::Began || fingers[1].phase == Pointer::Phase::Began;
        if (wasZoomingLastFrame && !landed) {
            const float now = glm::distance(positions[0], positions[1]);
            const float before = glm::distance(lastZoomPositions[0], lastZoomPositions[1]);
            ZoomCamera(now - before, ZoomSpeedTouch);
        }
        lastZoomPositions = positions;
        wasZoomingLastFrame = true;
        panFingerId = -1;
        return;
    }
    wasZoomingLastFrame = false;
    if (fingers.size() != 1) return;
    const Pointer& finger = fingers.front();
    if (finger.phase == Pointer::Phase::Began || finger.id != panFingerId) {
        lastPanPosition = finger.position;
        panFingerId = finger.id;
    } else if (finger.phase == Pointer::Phase::Moved) {
        PanScreen(finger.position);
    }
}

void CameraPanAZoom::HandleMouse() {
    if (keyboardPan) {
        const Vec3 keys(KeyAxis(Key::Left, Key::Right), 0, KeyAxis(Key::Down, Key::Up));
        if (keys != Vec3(0)) PanWorld(target->DirectionToWorld(keys) * clocks::DeltaTime());
    } else if (input::ButtonDown(MouseButton::Middle)) {
        lastPanPosition = input::CursorPosition();
    } else if (input::ButtonHeld(MouseButton::Middle)) {
        PanScreen(input::CursorPosition());
    }
    ZoomCamera(input::WheelDelta(), ZoomSpeedMouse);
}

void CameraPanAZoom::PanScreen(Vec2 newPanPosition) {
    const Vec2 delta = (lastPanPosition - newPanPosition) / renderCam->PixelSize();
    PanWorld({delta.x, 0, delta.y});
    lastPanPosition = newPanPosition;
}

void CameraPanAZoom::PanWorld(Vec3 move) const {
    const Vec3 place = target->Position() + move * PanSpeed;
    target->SetPosition({Clamp(place.x, BoundsX.x, BoundsX.y), place.y, Clamp(place.z, BoundsZ.x, BoundsZ.y)});
}

void CameraPanAZoom::ZoomCamera(float amount, float speed) const {
    if (amount == 0) return;
    cam->fieldOfView = Clamp(cam->fieldOfView - amount * speed, ZoomBounds.x, ZoomBounds.y);
}
