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

void AxialOscillation::Update() {
    const float rate = isForced && direction < 0 ? reactionSpeed : speed;
    const float next = MoveTowards(travel, direction * offset, rate * clocks::DeltaTime());
    const Vec3 step = UnitVector(axis) * (next - travel);
    travel = next;
    if (travel == direction * offset) direction = -direction;

    if (isConnectedBody) {
        Self().Rotate(step * static_cast<float>(angle));
    } else {
        Self().SetPosition(Self().Position() + Self().DirectionToWorld(step));
    }
}

void AxialRotation::Update() {
    Self().Rotate(UnitVector(axis) * (static_cast<float>(angle) * speed * clocks::DeltaTime()));
}

void WaypointMotion::OnStart() {
    if (!waypoints.empty() && speed > 0) Start(Trace());
}

Routine WaypointMotion::Trace() {
    if (startDelay > 0) co_await Seconds(startDelay);
    for (int currentLoop = 0;; ++currentLoop) {
        co_await Pass(currentLoop == 0);
        if (!shouldLoop || (loopType == LoopType::Finite && currentLoop >= loopCount)) co_return;
        if (loopDelay != 0) co_await Seconds(loopDelay);
    }
}

Routine WaypointMotion::Pass(bool isFirst) {
    const int count = static_cast<int>(waypoints.size());
    if (motionType == MotionType::Linear && !isFirst) Self().SetPosition(waypoints.front()->Position());
    for (int index = 0; index < count; ++index) co_await MoveTo(index);
    if (motionType != MotionType::PingPong) co_return;
    for (int index = count - 2; index >= 0; --index) co_await MoveTo(index);
}

Routine WaypointMotion::MoveTo(int waypoint) {
    const Tween move = TweenPosition(Self(), waypoints.at(waypoint)->Position(), 1 / speed).Easing(Ease::InOutSine);
    co_await move;
}

void MovingPlatform::OnTriggerEnter(Collider& other) {
    Object& root = other.Self().Root();
    if (restingObjects.contains(&other) || root.GetInChildren<MovingPlatform>(true)) return;
    root.SetParent(&Self());
    restingObjects[&other] = root;
}

void MovingPlatform::OnTriggerExit(Collider& other) {
    const auto resting = restingObjects.extract(&other);
    if (resting && resting.mapped()) resting.mapped()->SetParent(nullptr);
}
