#include "game/vehicle/cameras/free_look_axes.h"

#include "engine/animation/camera/free_look_camera.h"
#include "engine/platform/input.h"

void FreeLookTouchAxis::OnEnable() {
    FreeLookCamera::axisInput.Add(*this, &FreeLookTouchAxis::Answer);
}

void FreeLookTouchAxis::OnDisable() {
    FreeLookCamera::axisInput.Remove(*this);
}

void FreeLookTouchAxis::Answer(std::string_view axis, float& value) const {
    if (!Self().Require<FreeLookCamera>().IsEnabled() || input::Pointers().empty()) return;
    const Vec2 moved = input::Pointers().front().delta;
    if (axis == "Mouse X") {
        value = moved.x / TouchSensitivity_x;
    } else if (axis == "Mouse Y") {
        value = moved.y / TouchSensitivity_y;
    } else {
        LogError(Format("Input <{0}> not recognyzed.", axis));
    }
}

void FreeLookDragAxis::OnStart() {
    FreeLookCamera::axisInput.Clear();
    OnEnable();
}
