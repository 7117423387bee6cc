/*
 * Drives objects along simple paths. The oscillation and the waypoint motion run as routines begun
 * in OnStart, while the rotation turns a little in each Update; their axis vectors and leg times
 * are worked out once at the start, so later changes to those settings have no effect on them. The
 * platform works by parenting: whatever rests on it becomes its child and so follows its motion.
 */
#include "game/traffic/scenery/movers.h"

#include "engine/physics/collider.h"
#include "engine/scene/tween.h"

namespace {

Vec3 UnitVector(Axis axis) {
    Vec3 unit(0);
    unit[static_cast<int>(axis)] = 1;
    return unit;
}

}  // namespace

void AxialOscillation::OnStart() {
    axialDirection = UnitVector(axis);
    Start(Oscillate());
}

Routine AxialOscillation::Oscillate() {
    float elapsed = 0, direction = 1, currentSpeed = speed;
    int steps = 2;  // The first leg is a single step, from the start to one side.
    // With an offset of 1 and a speed of 0.5 a step lasts 2 seconds: out for 2, then back through
    // the start for 4, then 4 the other way.
    float switchTime = offset / currentSpeed;
    for (;;) {
        const float dt = clocks::DeltaTime();
        elapsed += dt;
        if (isConnectedBody) {
            Self().Rotate(axialDirection * (dt * currentSpeed * direction * static_cast<float>(angle)));
        } else {
            // The axis is turned into world space, so a rotated object slides along its own axis.
            Self().SetPosition(Self().Position() +
                               Self().DirectionToWorld(axialDirection * (direction * currentSpeed * dt)));
        }
        co_await Seconds(0);
        if (elapsed < switchTime) continue;
        ++steps;
        elapsed = 0;
        if (steps <= 2) continue;
        direction = -direction;
        steps = 1;
        if (!isForced) continue;
        currentSpeed = direction > 0 ? speed : reactionSpeed;
        // The step time follows the speed, so a slower return still covers the same distance.
        switchTime = offset / currentSpeed;
    }
}

void AxialRotation::OnStart() {
    eulerRotation = UnitVector(axis) * (static_cast<float>(angle) * speed);
}

void AxialRotation::Update() {
    Self().Rotate(eulerRotation * clocks::DeltaTime());
}

void WaypointMotion::OnStart() {
    // Leaves the object still and keeps the division below from meeting zero.
    if (speed <= 0) return;
    duration = 1 / speed;
    if (!waypoints.empty()) Start(Trace());
}

Routine WaypointMotion::Trace() {
    if (startDelay > 0) co_await Seconds(startDelay);
    for (;;) {
        co_await Pass(currentLoop == 0);
        // With a loop count of 1, the passes numbered 0 and 1 run, two in all.
        if (!shouldLoop || (loopType == LoopType::Finite && currentLoop >= loopCount)) co_return;
        ++currentLoop;
        if (loopDelay != 0) co_await Seconds(loopDelay);
    }
}

Routine WaypointMotion::Pass(bool isFirst) {
    const int count = static_cast<int>(waypoints.size());
    // A linear path jumps back to its first waypoint for each later pass; a cyclic one travels
    // there from the last.
    if (motionType == MotionType::Linear && !isFirst) Self().SetPosition(waypoints.front()->Position());
    for (int index = 0; index < count; ++index) co_await MoveTo(index);
    if (motionType != MotionType::PingPong) co_return;
    // Starts one short of the end, so three waypoints are visited as 0, 1, 2, 1, 0.
    for (int index = count - 2; index >= 0; --index) co_await MoveTo(index);
}

Routine WaypointMotion::MoveTo(int waypoint) {
    const Tween move = TweenPosition(Self(), waypoints.at(waypoint)->Position(), duration).Easing(Ease::InOutSine);
    co_await move;
}

void MovingPlatform::OnTriggerEnter(Collider& other) {
    Object& root = other.Self().Root();
    // Once a body is carried, its root is the platform's own root. The second test then turns away
    // its other colliders, and the platform's own, which would otherwise parent that root beneath
    // itself.
    if (restingObjects.contains(&other) || root.GetInChildren<MovingPlatform>(true)) return;
    root.SetParent(&Self());
    restingObjects[&other] = root;
}

void MovingPlatform::OnTriggerExit(Collider& other) {
    const auto resting = restingObjects.extract(&other);
    // The entry is missing for a collider that was turned away, and its reference is null if the
    // passenger was destroyed meanwhile.
    if (resting && resting.mapped()) resting.mapped()->SetParent(nullptr);
}
