/*
 * Builds Bullet geometry from a collider and its object's scale, and answers ray and overlap
 * queries against it. Refresh notes the scale and place, MakeGeometry builds from that scale, and
 * Cast needs both the geometry and the transform. Boxes get exact tests of their own; other convex
 * shapes go through Bullet's distance solver and ray test. Triangle meshes serve only colliders
 * that have no body and are not triggers, and may share one search tree per mesh.
 */
#include "engine/physics/simulation/shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace physics {
namespace {

// Keeps flat or empty boxes from having no thickness: a size of (2, 0, 1) gives half sizes (1,
// 0.002, 0.5). It is also the radius of the probe in Contains.
constexpr float kLeastHalfSize = 0.002f;
constexpr float kScaleTolerance = 1e-3f;

Vec3 HalfSizeOf(const btCollisionShape& box) {
    return FromBullet(static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin());
}

std::unique_ptr<btCollisionShape> MakeBox(Vec3 size) {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(size * 0.5f, Vec3(kLeastHalfSize))));
}

/// The slab test. Wheels stand on boxes, so this must be exact where Bullet's iterative cast is not.
std::optional<RayHit> CastAtBox(Vec3 half, Vec3 origin, Vec3 direction, float maxDistance) {
    // The ray is inside the box from the last slab entered to the first one left. From x = -5
    // towards a box of half size 1, it enters at 4 and leaves at 6, so the hit is at 4, or none if
    // `maxDistance` is 3. An origin inside the box leaves this negative, which means no hit.
    RayHit hit{.distance = -1};
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a slab stays inside or outside it for its whole length, and dividing
        // by its direction would give no usable distance.
        if (std::abs(direction[axis]) < 1e-8f) {
            if (std::abs(origin[axis]) > half[axis]) return {};
            continue;
        }
        const float side = Sign(direction[axis]);
        const float enter = (-side * half[axis] - origin[axis]) / direction[axis];
        leave = std::min(leave, (side * half[axis] - origin[axis]) / direction[axis]);
        if (enter <= hit.distance) continue;
        hit.distance = enter;
        hit.normal = Vec3(0);
        hit.normal[axis] = -side;
    }
    if (hit.distance < 0 || hit.distance > leave) return {};
    return hit;
}

/// The separating-axis test, in the frame of the first box.
bool BoxesOverlap(Vec3 halfA, Vec3 halfB, const btTransform& b) {
    // Transposed so that each row is an axis of the second box, which lets `axesB * axis` project
    // onto all three at once.
    const btMatrix3x3 axesB = b.getBasis().transpose();
    const btMatrix3x3& axesA = btMatrix3x3::getIdentity();
    const auto separates = [&](const btVector3& axis) {
        const float reach = axis.absolute().dot(ToBullet(halfA)) + (axesB * axis).absolute().dot(ToBullet(halfB));
        // Touching boxes overlap: with half sizes of 1 along an axis, centres 2 apart do not
        // separate but 2.5 do. The small surplus also makes the zero axis from two parallel edges
        // separate nothing.
        return std::abs(axis.dot(b.getOrigin())) > reach + 1e-6f;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
    }
    for (int i = 0; i < 9; ++i) {
        if (separates(axesA[i / 3].cross(axesB[i % 3]))) return false;
    }
    return true;
}

bool Contains(const btCollisionShape& shape, const btTransform& pose, Vec3 point) {
    return Overlap(shape, pose, btSphereShape(kLeastHalfSize), ToBullet(Pose{point}));
}

/// The search tree of a shared mesh, built from the first shape that asks for it. It goes with the mesh: a city's
/// trees, megabytes of them, go with the city.
btOptimizedBvh& SharedTree(const CollisionMesh& mesh, btBvhTriangleMeshShape& shape) {
    if (!mesh.tree) {
        const std::shared_ptr<btOptimizedBvh> tree(new btOptimizedBvh);
        tree->build(shape.getMeshInterface(), true, shape.getLocalAabbMin(), shape.getLocalAabbMax());
        mesh.tree = tree;
    }
    return *static_cast<btOptimizedBvh*>(mesh.tree.get());
}

}  // namespace

bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB) {
    if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return BoxesOverlap(HalfSizeOf(a), HalfSizeOf(b), poseA.inverseTimes(poseB));
    }
    const auto& convexA = static_cast<const btConvexShape&>(a);
    const auto& convexB = static_cast<const btConvexShape&>(b);
    btGjkEpaSolver2::sResults cores;
    // The solver measures between cores, the shapes without their margins, and fails when the
    // cores themselves intersect. A sphere's core is its centre, so two of radius 1 overlap at a
    // distance of 1.9, as that is within 2.
    if (!btGjkEpaSolver2::Distance(&convexA, poseA, &convexB, poseB, btVector3(1, 0, 0), cores)) return true;
    return cores.distance <= a.getMargin() + b.getMargin();
}

void Shape::Refresh() {
    const Object& object = collider.Self();
    const Vec3 newScale = object.WorldScale();
    // Only sets `reshaped`, and does not clear it. The comparison is with the last scale taken
    // over, so slow drift adds up until it exceeds the tolerance.
    if (reshaped || glm::distance(newScale, scale) > kScaleTolerance) {
        scale = newScale;
        reshaped = true;
    }
    transform = ToBullet(Pose{object.PointToWorld(collider.Centre()), object.Rotation()});
}

void Shape::MakeGeometry() {
    // IsTriangles reads this pointer, so it must be empty for every kind except the triangle mesh
    // built at the end of MakeMeshGeometry.
    triangles.reset();
    const Vec3 size = glm::abs(scale);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        geometry = MakeBox(glm::abs(box->Size()) * size);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        geometry = std::make_unique<btSphereShape>(sphere->radius * std::max({size.x, size.y, size.z}));
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float radius = capsule->radius * std::max(size.x, size.z);
        // Bullet's capsule height leaves out the round ends: height 2 and radius 0.5 give a middle
        // of 1. A capsule shorter than its two ends becomes a sphere.
        geometry = std::make_unique<btCapsuleShape>(radius, std::max(0.f, capsule->height * size.y - 2 * radius));
    } else {
        MakeMeshGeometry(dynamic_cast<const MeshCollider&>(collider));
    }
}

void Shape::MakeMeshGeometry(const MeshCollider& mesh) {
    if (mesh.Indices().size() < 3) {
        geometry = MakeBox(Vec3(0));
        return;
    }
    // At unit scale the collider's own points serve, so that a large shared mesh is not copied for every level.
    std::vector<Vec3>().swap(scaledPoints);
    if (scale != Vec3(1)) {
        scaledPoints = mesh.Points();
        for (Vec3& point : scaledPoints) point *= scale;
    }
    // Bullet's triangle array keeps pointers to the points and indices without copying them, so
    // both must stay in place as long as the geometry does. That is why the scaled points are a
    // member.
    const std::vector<Vec3>& points = scaledPoints.empty() ? mesh.Points() : scaledPoints;
    const int pointCount = static_cast<int>(points.size());
    // A hull is convex, as Overlap requires, and can move, which Bullet's triangle mesh shape is
    // not meant to do.
    if (body || trigger) {
        geometry = std::make_unique<btConvexHullShape>(&points[0].x, pointCount, sizeof(Vec3));
        return;
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.Indices().size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.Indices().data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = pointCount;
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(points.data());
    part.m_vertexStride = sizeof(Vec3);
    triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(part);
    // The tree stores bounds at unit scale, so a scaled shape must build its own. The shape does
    // not own a shared tree, and relies on the mesh to keep it.
    const bool sharesTree = mesh.Source() && scale == Vec3(1);
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true, !sharesTree);
    if (sharesTree) shape->setOptimizedBvh(&SharedTree(*mesh.Geometry(), *shape));
    geometry = std::move(shape);
}

std::optional<RayHit> Shape::Cast(Vec3 origin, Vec3 direction, float maxDistance) const {
    std::optional<RayHit> hit;
    if (geometry->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        hit = CastAtBox(HalfSizeOf(*geometry), FromBullet(transform.invXform(ToBullet(origin))),
                        FromBullet(ToBullet(direction) * transform.getBasis()), maxDistance);
        if (!hit) return {};
        hit->normal = FromBullet(transform.getBasis() * ToBullet(hit->normal));
    } else {
        // An origin inside a convex shape hits nothing, as with boxes. A triangle mesh has no
        // inside to test.
        if (!IsTriangles() && Contains(*geometry, transform, origin)) return {};
        const btTransform from = ToBullet(Pose{origin});
        const btTransform to = ToBullet(Pose{origin + direction * maxDistance});
        btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
        btCollisionObject target;
        target.setWorldTransform(transform);
        btCollisionWorld::rayTestSingle(from, to, &target, geometry.get(), transform, nearest);
        if (!nearest.hasHit()) return {};
        // Bullet reports a fraction of the segment: 0.25 with a `maxDistance` of 20 is 5 m. The
        // end point is computed from that distance too, so it must be finite.
        hit = RayHit{.normal = Normalized(FromBullet(nearest.m_hitNormalWorld)),
                     .distance = nearest.m_closestHitFraction * maxDistance};
    }
    hit->collider = &collider;
    hit->point = origin + direction * hit->distance;
    return hit;
}

}  // namespace physics
