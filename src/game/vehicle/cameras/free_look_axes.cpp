#include "game/vehicle/cameras/free_look_axes.h"

#include "engine/animation/camera/free_look_camera.h"
#include "engine/platform/input.h"

namespace {

/// What the engine's mouse axes give for one pixel of movement.
constexpr float kAxisPerPixel = 0.1f;

Vec2 FingerMoved() {
    return input::Pointers().empty() ? Vec2(0) : input::Pointers().front().delta;
}

}  // namespace

void FreeLookTouchAxis::OnEnable() {
    FreeLookCamera::axisInput.Add(*this, &FreeLookTouchAxis::Answer);
}

void FreeLookTouchAxis::OnDisable() {
    FreeLookCamera::axisInput.Remove(*this);
}

void FreeLookTouchAxis::Answer(std::string_view axis, float& value) const {
    value = 0;
    if (!Self().Require<FreeLookCamera>().IsEnabled()) return;
    if (axis != "Mouse X" && axis != "Mouse Y") return LogError(Format("Input <{0}> not recognyzed.", axis));
    // A finger is also the mouse here, so touch and the held button are one case.
    if (input::Pointers().empty()) return;
    const Vec2 moved = FingerMoved();
    value = axis == "Mouse X" ? moved.x / TouchSensitivity_x : moved.y / TouchSensitivity_y;
}

void FreeLookDragAxis::OnStart() {
    FreeLookCamera::axisInput.Clear();
    FreeLookCamera::axisInput.Add(*this, &FreeLookDragAxis::Answer);
}

void FreeLookDragAxis::Update() {
    active = !input::Pointers().empty() && Self().Require<FreeLookCamera>().IsEnabled();
}

void FreeLookDragAxis::Answer(std::string_view axis, float& value) const {
    const Vec2 moved = FingerMoved() * kAxisPerPixel;
    value = !active ? 0 : axis == "Mouse Y" ? moved.y : moved.x;
}
