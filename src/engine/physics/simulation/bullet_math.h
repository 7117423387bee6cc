/*
 * Converts vectors and poses between the engine's types and Bullet's, keeping axes and units.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

namespace physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    // Bullet takes w last, while Quat takes it first.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Normalised because a rotation read back from a matrix can carry rounding error.
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

}  // namespace physics
