/*
 * Answers ray and overlap questions in two stages: Space offers candidates near the probe, then
 * the filter and an exact test decide. Solids and triggers are searched separately, triggers only
 * on request. Space is synced before each search, and ties or lists are ordered by shape id so
 * that results repeat. The table of ignored layers is kept here too.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/simulation/space.h"

namespace physics {
namespace {

// Bit b of entry a means that layer a ignores layer b. All zero at the start, so all layers meet.
std::array<uint32_t, 32> ignoredLayers{};

bool Passes(const Shape& shape, const Filter& filter) {
    // Without the null test, an unset `ignore` would equal the null body of every static shape and
    // hide them all. The shift binds before the `&`: with layers 0b100, a collider on layer 2
    // passes.
    return (!filter.ignore || shape.body != filter.ignore) && (filter.layers >> shape.collider.Self().Layer() & 1);
}

template <class Visitor>
void VisitHits(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter, Visitor&& visit) {
    constexpr float kLongestRay = 1e5f;
    const Vec3 unit = Normalized(direction);
    // An infinite distance is cut to 1e5 here, which keeps the ray's end finite.
    const float length = std::min(maxDistance, kLongestRay);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (unit == Vec3(0) || !(length > 0)) return;
    const auto cast = [&](const Shape& shape) {
        if (!Passes(shape, filter)) return;
        if (const auto hit = shape.Cast(origin, unit, length)) visit(*hit);
    };
    Space& space = Space::Get();
    space.Sync();
    space.Along(origin, unit, length, false, cast);
    if (filter.hitTriggers) space.Along(origin, unit, length, true, cast);
}

std::vector<Collider*> Overlapping(const btCollisionShape& probe, const Pose& pose, const Filter& filter) {
    const btTransform transform = ToBullet(pose);
    btDbvtVolume volume;
    // The probe's world box picks the candidates; Overlap then tests the real geometry.
    probe.getAabb(transform, volume.tMins(), volume.tMaxs());
    std::vector<Collider*> found;
    const auto test = [&](const Shape& shape) {
        if (shape.IsTriangles() || !Passes(shape, filter)) return;
        if (Overlap(probe, transform, *shape.geometry, shape.transform)) found.push_back(&shape.collider);
    };
    Space& space = Space::Get();
    space.Sync();
    space.Near(volume, false, test);
    if (filter.hitTriggers) space.Near(volume, true, test);
    // The order in the tree depends on memory addresses; a run must not.
    std::ranges::sort(found, {}, [](const Collider* collider) { return collider->Simulated().id; });
    return found;
}

bool IsNearer(const RayHit& a, const RayHit& b) {
    // At equal distances the lower id wins: of two hits at 5 m, id 3 comes before id 7.
    return std::pair(a.distance, a.collider->Simulated().id) < std::pair(b.distance, b.collider->Simulated().id);
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter) {
    std::optional<RayHit> nearest;
    VisitHits(origin, direction, maxDistance, filter, [&](const RayHit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
    });
    return nearest;
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter) {
    std::vector<RayHit> hits;
    VisitHits(origin, direction, maxDistance, filter, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::vector<Collider*> OverlapBox(const Pose& pose, Vec3 size, const Filter& filter) {
    // Bullet's box takes half extents: a size of 2 x 4 x 6 becomes 1 x 2 x 3.
    return Overlapping(btBoxShape(ToBullet(size * 0.5f)), pose, filter);
}

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, const Filter& filter) {
    return Overlapping(btSphereShape(radius), {centre}, filter);
}

void SetLayersMeet(int first, int second, bool meet) {
    // Both directions are written so that the table stays symmetric. Layers must be 0 to 31.
    // Parting 2 and 5 sets bit 5 in entry 2 and bit 2 in entry 5.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        uint32_t& ignored = ignoredLayers.at(layer);
        ignored = meet ? ignored & ~(1u << other) : ignored | 1u << other;
    }
}

uint32_t LayersMeeting(int layer) {
    // The table stores refusals, so its complement is the mask of layers that do meet.
    return ~ignoredLayers.at(layer);
}

}  // namespace physics
