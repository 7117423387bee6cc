#include "game/vehicle/damage/vehicle_damage.h"

#include "engine/physics/collider.h"

void VehicleDamage::OnCollisionEnter(const Collision& collision) {
    colPointToMe = Self().Position() - collision.point;
    const float impact = glm::length(collision.relativeVelocity * Vec3(1, YforceDamp, 1));
    colStrength = impact * glm::dot(collision.normal, Normalized(colPointToMe));
}
