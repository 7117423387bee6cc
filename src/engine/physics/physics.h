#pragma once

#include <optional>

#include "engine/physics/body.h"

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Questions to the world of colliders. Layers are those of the colliders' own objects.
namespace physics {

inline constexpr float kGravity = 9.81f;  ///< m/s², downward.

struct Filter {
    uint32_t layers = ~0u;
    bool hitTriggers = false;
    const Body* ignore = nullptr;
};

/// The nearest hit. A ray that starts inside a collider misses it.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = 10000, const Filter& filter = {});
/// One hit per collider, nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = 10000, const Filter& filter = {});

/// Triangle meshes are never reported.
std::vector<Collider*> OverlapBox(const Pose& pose, Vec3 size, const Filter& filter = {});
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, const Filter& filter = {});

/// All layers meet all others until told otherwise. Holds for contacts, triggers and wheels.
void SetLayersMeet(int first, int second, bool meet);
uint32_t LayersMeeting(int layer);

}  // namespace physics
