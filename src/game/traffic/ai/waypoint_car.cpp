/*
 * Steers a kinematic body toward one waypoint at a time, at a speed from which it can still brake
 * for the last one.
 */
#include "game/traffic/ai/waypoint_car.h"

#include "engine/physics/body.h"
#include "game/traffic/walkers/walkers.h"

namespace {

constexpr float kAcceleration = 3;      // Metres a second squared.
constexpr float kTurningRadius = 7;     // Metres.
constexpr float kWaypointReach = 1.5f;  // Metres.

}  // namespace

bool WaypointCar::HasArrived() const {
    return waypointsContainer && waypointsPassed >= waypointsContainer->Count();
}

void WaypointCar::SetDriving(bool driving) {
    SetEnabled(driving);
    Self().Require<Body>().freezePosition = !driving;
    if (!driving) speed = 0;
}

void WaypointCar::PhysicsUpdate() {
    if (!waypointsContainer || HasArrived()) return;
    Body& body = Self().Require<Body>();
    const Pose pose = body.SimulatedPose();
    const Vec3 forward = pose.rotation * kForward;
    const Vec3 toWaypoint = waypointsContainer->At(waypointsPassed) - pose.position;
    // A waypoint beside or behind the car counts as passed too, so the car does not circle back
    // for one it missed.
    if (glm::dot(toWaypoint, forward) < kWaypointReach) ++waypointsPassed;

    const float toEnd = glm::distance(pose.position, waypointsContainer->At(waypointsContainer->Count() - 1));
    // The speed from which the car can brake in the room left: at 8 m/s it starts to slow about
    // 12.2 m from the end. The floor of 0.1 m leaves a creep of 0.77 m/s, so it still reaches the
    // last waypoint.
    const float wanted = std::min(topSpeed, std::sqrt(2 * kAcceleration * std::max(toEnd - kWaypointReach, 0.1f)));
    speed = std::min(wanted, speed + kAcceleration * clocks::DeltaTime());

    const float metres = speed * clocks::DeltaTime();
    // The turn is limited by the distance driven, so a standing car cannot swing round: 0.16 m
    // allows about 0.023 radians.
    const Vec3 heading = Normalized(MoveTowards(forward, Normalized(toWaypoint), metres / kTurningRadius));
    body.MoveRotation(LookRotation(heading));
    body.MovePosition(pose.position + heading * metres);
}
