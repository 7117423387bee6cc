/*
 * Turns a finger's movement around the wheel into a steering angle. A press measures the hub and
 * the starting angle, drags add up the changes, and after release Update brings the wheel back to
 * the middle.
 */
#include "game/vehicle/controls/steering.h"

#include "engine/ui/controls.h"
#include "game/vehicle/hud_link.h"

namespace {
constexpr float kDeadRadius = 20;  ///< Pixels around the hub, where a finger's angle means nothing.
}

void Steering::OnStart() {
    rectT = Self().Require<ui::Frame>();
    // Done here and not in OnEnable, so that enabling the wheel again does not add the handlers
    // twice.
    InitEventsSystem();
    UpdateRect();
}

void Steering::OnEnable() {
    rectT = Self().Require<ui::Frame>();
    UpdateRect();
}

void Steering::InitEventsSystem() {
    auto& control = Self().GetOrAdd<ui::Control>();
    control.pressed.Add(*this, [this](const ui::Touch& touch) { PressEvent(touch.position); });
    control.dragged.Add(*this, [this](const ui::Touch& touch) { DragEvent(touch.position); });
    control.released.Add(*this, [this](const ui::Touch& touch) { ReleaseEvent(touch.position); });
}

void Steering::UpdateRect() {
    if (!rectT) rectT = Self().Require<ui::Frame>();
    centerPoint = rectT->ScreenRect().Centre();
}

float Steering::AngleFromUp(Vec2 position) const {
    const Vec2 arm = position - centerPoint;
    // Unsigned: 0 is straight up, 90 is level on either side and 180 is straight down.
    return Degrees(std::atan2(std::abs(arm.x), arm.y));
}

void Steering::PressEvent(Vec2 position) {
    if (CarHud::Hud* hud = CarHud::current()) hud->ShowTutorial(false);
    // The wheel may have moved since it was enabled, when the controls change sides or the screen its shape; a stale
    // centre would turn the wheel the wrong way.
    UpdateRect();
    wheelBeingHeld = true;
    wheelPrevAngle = AngleFromUp(position);
}

void Steering::DragEvent(Vec2 position) {
    const float angle = AngleFromUp(position);
    // The previous angle is updated even near the hub, so the wheel does not jump when the finger
    // leaves that area.
    const float turned = angle - std::exchange(wheelPrevAngle, angle);
    if (glm::distance(position, centerPoint) <= kDeadRadius) return;
    // Moving from 80 to 90 degrees is clockwise on the right and adds 10; on the left it is
    // anticlockwise and takes 10 away.
    wheelAngle += position.x > centerPoint.x ? turned : -turned;
    wheelAngle = Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
}

void Steering::ReleaseEvent(Vec2 position) {
    DragEvent(position);
    wheelBeingHeld = false;
}

void Steering::Update() {
    // MoveTowards stops at zero, so the wheel does not swing past the middle.
    if (!wheelBeingHeld) wheelAngle = MoveTowards(wheelAngle, 0, wheelReleasedSpeed * clocks::DeltaTime());
    (UI_Element ? *UI_Element : Self()).SetLocalEuler({0, 0, -wheelAngle});
    rotateBy = wheelAngle / 100;
}

float Steering::GetAngle() {
    rotateBy = wheelAngle;
    return GetClampedValue();
}

void Steering::ResetSteeringWheel() {
    // Set at once; the next Update draws the wheel straight, without easing back.
    wheelAngle = 0;
    wheelBeingHeld = false;
}
