/*
 * Turns the ground an object covers between frames into a walk. LateUpdate first lets FollowGround
 * settle `stride` and `phase`, then poses hips, head and both sides from them, with sitting,
 * reaching and waving blended over the walk. OnEnable resets the reference position, so moves made
 * while disabled don't count as steps.
 */
#include "world/figures/figure.h"

namespace {

constexpr float kWalkingSpeed = 1.3f;  ///< Metres a second.
constexpr float kJumpSpeed = 12;       ///< Anything faster was a change of place, not a step.
constexpr float kCycleLength = 1.35f;  ///< Metres covered by two steps.

}  // namespace

void Figure::OnEnable() {
    lastPosition = Self().Position();
}

void Figure::FollowGround(float seconds) {
    const Vec3 position = Self().Position();
    const float moved = glm::length((position - lastPosition) * Vec3(1, 0, 1)) / seconds;
    lastPosition = position;
    const float speed = forcedSpeed > 0 ? forcedSpeed : walks && moved < kJumpSpeed ? moved : 0;
    // The root keeps fast movers from overstretching: four times walking speed would give 2, which
    // is capped at 1.5. Sitting fully brings it to 0.
    const float wanted = std::min(std::sqrt(speed / kWalkingSpeed), 1.5f) * (1 - sitting);
    stride = MoveTowards(stride, wanted, seconds * 5);
    // Longer strides turn the cycle more slowly for the same ground. The floor of 0.6 prevents a
    // division by zero from standing.
    phase += 2 * kPi * speed * seconds / (kCycleLength * std::max(stride, 0.6f));
}

void Figure::PoseLimbs(int side) {
    const float outwards = side == 0 ? -1.f : 1.f;
    // Opposite signs keep the two legs half a cycle apart.
    const float swing = std::sin(phase) * outwards * stride;
    const float lift = std::max(0.f, std::cos(phase) * outwards) * stride;
    legs[side].upper->SetLocalEuler({Lerp(-26 * swing - 8 * lift, -84, sitting), 0, 0});
    legs[side].lower->SetLocalEuler({Lerp(48 * lift, 42, sitting), 0, 0});

    const float sway = 2 * std::sin(age * 1.4f + side);
    Vec3 shoulder(Lerp(24 * swing + sway - 18 * sitting, -52, reaching), 0, 7 * outwards);
    Vec3 elbow(Lerp(-10 - 16 * stride - 35 * sitting, -38, reaching), 0, 0);
    if (side == 1) {
        shoulder = Lerp(shoulder, Vec3(0, 0, 115), wave);
        elbow = Lerp(elbow, Vec3(0, 0, 45 + 25 * std::sin(age * 9)), wave);
    }
    arms[side].upper->SetLocalEuler(shoulder);
    arms[side].lower->SetLocalEuler(elbow);
}

void Figure::LateUpdate() {
    const float seconds = clocks::DeltaTime();
    if (seconds > 0) FollowGround(seconds);
    age += seconds;
    wave = MoveTowards(wave, waving ? 1 : 0, seconds * 4);

    const float bounce = -0.03f * stride * std::abs(std::sin(phase));
    hips->SetLocalPosition({0, Lerp(kHipHeight + bounce, 0.06f, sitting), 0});
    hips->SetLocalEuler({3 * stride - 8 * sitting, 4 * stride * std::sin(phase), 0});
    head->SetLocalEuler({0, 14 * std::sin(age * 0.5f) * (1 - Clamp01(stride)), 0});
    PoseLimbs(0);
    PoseLimbs(1);
}
