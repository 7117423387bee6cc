#include "game/cars/garage/showroom/garage_turntable.h"

#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"

namespace {

constexpr float kMostSpin = 30;
constexpr float kDegreesPerSpin = 6;
constexpr float kFriction = 0.1f;  ///< Share of the spin lost in a second.

}  // namespace

void GarageTurntable::OnStart() {
    // A body on the turntable is turned by the finger alone, never by the physics.
    if (Body* body = Self().Get<Body>()) body->freezeRotation = true;
    x = Self().EulerAngles().y;
    originalPos = Self().LocalPosition();
    originalRot = Self().LocalEuler();
}

void GarageTurntable::ResetPos() {
    Self().SetLocalPosition(originalPos).SetLocalEuler(originalRot);
    OnStart();
}

bool GarageTurntable::Turns(const ui::Touch& touch) {
    return touch.position.y > static_cast<int>(render::ScreenSize().y) / 5;
}

void GarageTurntable::Grab(const ui::Touch& touch) {
    held = pressed = true;
    turning = Turns(touch);
}

void GarageTurntable::Drag(const ui::Touch& touch) {
    turning = Turns(touch);
    if (turning) dragged += touch.delta.x;
}

void GarageTurntable::Update() {
    const float pixels = std::exchange(dragged, 0);
    const bool justPressed = std::exchange(pressed, false);
    if (!canRotate) return;
    const float seconds = clocks::DeltaTime();
    // The frame a finger comes down only marks where it is; the spin is measured from the next.
    if (!justPressed && ((held && turning) || pixels != 0))
        spin = Clamp(pixels * 2, -kMostSpin, kMostSpin);
    else if (!held)
        spin = Lerp(spin, 0, seconds * kFriction);
    x += spin * seconds * kDegreesPerSpin;
    garageBaseObject->SetLocalEuler({0, -x, 0});
}
