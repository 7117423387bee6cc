#include "game/cars/garage/showroom/garage_turntable.h"

#include "engine/render/renderer.h"
#include "engine/ui/controls.h"

namespace {

constexpr float kMostSpin = 30;
constexpr float kDegreesPerSpin = 6;
constexpr float kFriction = 0.1f;  ///< Share of the spin lost in a second.

}  // namespace

void GarageTurntable::OnStart() {
    x = Self().EulerAngles().y;
    original = {Self().LocalPosition(), Self().LocalRotation()};
}

void GarageTurntable::ResetPos() {
    Self().SetLocalPosition(original.position).SetLocalRotation(original.rotation);
    OnStart();
}

void GarageTurntable::Grab() {
    held = true;
}

void GarageTurntable::Drag(const ui::Touch& touch) {
    if (touch.position.y > render::ScreenSize().y / 5) dragged += touch.delta.x;
}

void GarageTurntable::Update() {
    const float pixels = std::exchange(dragged, 0);
    if (!canRotate) return;
    const float seconds = clocks::DeltaTime();
    spin = held || pixels != 0 ? Clamp(pixels * 2, -kMostSpin, kMostSpin) : Lerp(spin, 0, seconds * kFriction);
    x += spin * seconds * kDegreesPerSpin;
    garageBaseObject->SetLocalEuler({0, -x, 0});
}
