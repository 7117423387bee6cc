#include "game/level/hud/keyboard_steering.h"

#include "engine/platform/input.h"
#include "game/vehicle/controls/steering.h"

namespace {

/// Full locks a second. Turning in is slow enough for a tap to be a small correction; straightening is brisk.
constexpr float kTurnRate = 1.7f, kReturnRate = 4;
/// Gravity along the screen at full lock, in g.
constexpr float kFullTilt = 0.5f;

float WantedLock() {
    const bool left = input::KeyHeld(Key::Left) || input::KeyHeld(Key::A);
    const bool right = input::KeyHeld(Key::Right) || input::KeyHeld(Key::D);
    return static_cast<float>(right - left);
}

}  // namespace

void KeyboardSteering::Update() {
    const float wanted = WantedLock();
    if (wanted == 0 && lock == 0) return;
    const bool turnsIn = wanted != 0 && wanted * lock >= 0;
    lock = MoveTowards(lock, wanted, (turnsIn ? kTurnRate : kReturnRate) * clocks::DeltaTime());
    Apply(lock != 0);
}

void KeyboardSteering::OnDisable() {
    if (std::exchange(lock, 0) != 0) Apply(false);
}

void KeyboardSteering::Apply(bool isSteering) {
    if (wheel && wheel->Self().Parent()->IsActiveSelf()) {
        wheel->wheelBeingHeld = isSteering;
        wheel->wheelAngle = lock * wheel->maximumSteeringAngle;
    } else if (!input::HasAccelerometer()) {
        input::PostKeyboardTilt(lock * kFullTilt);
    }
}
