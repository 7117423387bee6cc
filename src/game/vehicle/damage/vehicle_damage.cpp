/*
 * Gathers the car's meshes at the start, from the given list or else from its children, and
 * records the offset and strength of its latest collision.
 */
#include "game/vehicle/damage/vehicle_damage.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

float VehicleDamage::OnMeshForce(Vec3 /*origin*/, float force) {
    return Clamp01(force);
}

void VehicleDamage::OnStart() {
    meshfilters = optionalMeshList;
    if (meshfilters.empty()) {
        for (MeshRenderer* mesh : Self().GetAllInChildren<MeshRenderer>()) meshfilters.emplace_back(*mesh);
    }
    sqrDemRange = demolutionRange * demolutionRange;
}

void VehicleDamage::OnCollisionEnter(const Collision& collision) {
    colPointToMe = Self().Position() - collision.point;
    const float impact = glm::length(collision.relativeVelocity * Vec3(1, YforceDamp, 1));
    // The dot product weakens a glancing hit, and its sign depends on which way the normal points.
    colStrength = impact * glm::dot(collision.normal, Normalized(colPointToMe));
}
