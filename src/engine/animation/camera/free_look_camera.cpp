/*
 * Places a camera on an orbit that the player's input turns, and centres a group of targets by
 * weight.
 */
#include "engine/animation/camera/free_look_camera.h"

namespace {

constexpr float kGlideRate = 12;  ///< Per second.

float ReadAxis(std::string_view name) {
    float value = 0;
    FreeLookCamera::axisInput(name, value);
    return value;
}

}  // namespace

void FreeLookCamera::Place(float seconds) {
    if (!follow) return;
    drift += Vec2(ReadAxis("Mouse X"), -ReadAxis("Mouse Y")) * degreesPerUnit;
    // At 60 frames a second this takes a fifth of the drift: of 10 degrees, 2 now and 1.6 in the
    // next frame. The clamp keeps a long frame from overshooting.
    const Vec2 turn = drift * Clamp01(kGlideRate * seconds);
    drift -= turn;
    heading = Repeat(heading + turn.x, 360);
    elevation = Clamp(elevation + turn.y, elevationRange.x, elevationRange.y);
    const Vec3 pivot = follow->PointToWorld(aim ? aim->targetOffset : Vec3(0));
    const Quat orbit = Euler(elevation, YawOf(follow->Forward()) + heading, 0);
    Self().SetPose({pivot - orbit * kForward * distance * follow->WorldScale().x, orbit});
}

void TargetGroup::LateUpdate() {
    Vec3 sum{0};
    float weights = 0;
    for (const Member& member : members) {
        if (!member.target) continue;
        sum += member.target->Position() * member.weight;
        weights += member.weight;
    }
    // With no target or no weight the object stays where it is, and nothing is divided by zero.
    if (weights > 0) Self().SetPosition(sum / weights);
}
