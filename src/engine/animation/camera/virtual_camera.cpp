/*
 * Moves virtual cameras and reports what they see as shots. Advance works in a fixed order: place
 * the object by what it follows, pull it clear of obstacles, turn it to the subject from where it
 * then stands, and read the pose. The damped state lives in the trail, which enabling drops so
 * that a camera starts in place instead of gliding in from an old position.
 */
#include "engine/animation/camera/virtual_camera.h"

#include "engine/physics/physics.h"

namespace {

constexpr float kTeleportDistance = 25;  ///< Metres; the camera does not trail after a longer jump.
constexpr float kObstacleClearance = 0.3f;

std::vector<VirtualCamera*> enabledCameras;

/// The share of a gap that closes in `seconds`, when 99 % of it closes in `damping`.
float Closing(float damping, float seconds) {
    // The result does not depend on the frame rate: with a damping of 1, a step of 0.5 s leaves
    // 0.1 of the gap and two leave 0.01, as one step of 1 s does.
    return damping <= 0 ? 1 : 1 - std::pow(0.01f, seconds / damping);
}

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::All() {
    return enabledCameras;
}

void VirtualCamera::OnEnable() {
    trail.reset();
    enabledCameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(enabledCameras, this);
}

Shot VirtualCamera::Advance(float seconds, float aspect) {
    Place(seconds);
    Shot shot{.fieldOfView = fieldOfView, .nearPlane = nearPlane, .farPlane = farPlane};
    if (lookAt && aim) {
        shot.subject = lookAt->PointToWorld(aim->targetOffset);
        if (avoidsObstacles) AvoidObstacles(*shot.subject);
        Aim(*shot.subject, aspect);
    }
    shot.pose = Self().WorldPose();
    // The shift goes into the shot alone; written to the object, it would add up frame after frame
    // wherever nothing places the camera anew.
    if (shifted) shot.pose.position += shot.pose.rotation * shift;
    return shot;
}

void VirtualCamera::Place(float seconds) {
    if (!follow || !body) return;
    const Vec3 target = follow->Position();
    if (body->binding == FollowBody::Binding::Locked) {
        Self().SetPose({target + follow->DirectionToWorld(body->offset), follow->Rotation()});
        return;
    }
    const Vec3 forward = follow->Forward();
    const float yaw = YawOf(forward);
    const float pitch = -Degrees(std::asin(Clamp(forward.y, -1, 1))) * body->slopeShare;
    if (!trail || glm::distance(trail->position, target) > kTeleportDistance) trail = Trail{target, yaw, pitch};

    trail->yaw = LerpAngle(trail->yaw, yaw, Closing(body->yawDamping, seconds));
    trail->pitch = Lerp(trail->pitch, pitch, Closing(body->pitchDamping, seconds));
    const Quat heading = Euler(trail->pitch, trail->yaw, 0);
    Vec3 gap = glm::conjugate(heading) * (target - trail->position);
    for (int axis = 0; axis < 3; ++axis) gap[axis] *= Closing(body->damping[axis], seconds);
    trail->position += heading * gap;
    Self().SetPose({trail->position + heading * Euler(0, body->headingBias, 0) * body->offset, heading});
}

void VirtualCamera::Aim(Vec3 subject, float aspect) {
    const float halfHeight = std::tan(Radians(fieldOfView / 2));
    // Tangents of the angles from the picture's centre to the wanted place. With 90 degrees, an
    // aspect of 2 and screen.x at 0.75, this is 0.25 * 2 * 2 = 1, so the yaw is turned 45 degrees
    // off the subject.
    const Vec2 offCentre = (aim->screen - 0.5f) * 2.f * Vec2(halfHeight * aspect, halfHeight);
    const Vec3 angles = EulerOf(LookRotation(subject - Self().Position()));
    Self().SetEulerAngles({angles.x - Degrees(std::atan(offCentre.y)), angles.y - Degrees(std::atan(offCentre.x)), 0});
}

void VirtualCamera::AvoidObstacles(Vec3 subject) {
    const Vec3 sight = Self().Position() - subject;
    // The ray starts at the subject, so the hit is the obstacle nearest to it; the subject's own
    // body is ignored, or it could block the view of itself.
    const auto hit = physics::Raycast(subject, sight, glm::length(sight), {.ignore = lookAt->GetInParents<Body>()});
    if (hit) Self().SetPosition(hit->point + hit->normal * kObstacleClearance);
}
