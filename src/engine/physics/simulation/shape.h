#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/bullet_math.h"

namespace physics {

/// A collider's scaled geometry and its place in the world.
struct Shape {
    explicit Shape(Collider& collider) : collider(collider) {}

    /// Reads the object's transform; a new scale sets `reshaped`.
    void Refresh();
    void MakeGeometry();
    /// Ignores hits beyond `maxDistance`; `direction` has unit length.
    std::optional<RayHit> Cast(Vec3 origin, Vec3 direction, float maxDistance) const;
    bool IsTriangles() const { return triangles != nullptr; }
    bool IsDynamic() const { return body && !body->IsKinematic(); }

    Collider& collider;
    uint64_t id = 0;  ///< New each time the collider is switched on; 0 while it is off.
    Body* body = nullptr;
    bool trigger = false;
    bool moved = false;     ///< Waiting in the space's list for a refresh.
    bool reshaped = false;  ///< Size, kind or parent has changed.

    std::unique_ptr<btCollisionShape> geometry;
    btTransform transform = btTransform::getIdentity();
    btDbvtVolume volume;
    btDbvtNode* leaf = nullptr;
    Vec3 placeOnBody{0};  ///< Where the collider was when its dynamic body last gathered its parts.

    /// Stands for a static or kinematic collider in the solver, but only while a dynamic body is near.
    std::unique_ptr<btRigidBody> obstacle;
    uint64_t lastNeeded = 0;  ///< Step number.

private:
    void MakeMeshGeometry(const MeshCollider& mesh);

    Vec3 scale{0};
    std::vector<Vec3> scaledPoints;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
};

/// Both must be convex.
bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB);

}  // namespace physics
