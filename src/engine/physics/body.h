#pragma once

#include "engine/physics/collider.h"

namespace physics {
struct Motion;
}

/// Makes the colliders on and below its object one rigid thing, moved by forces or, when kinematic, by code.
/// Setting the object's transform teleports the body, and a moving parent carries it along.
class Body : public Component {
public:
    static constexpr int kPriority = -1001;

    float drag = 0;             ///< Per second, unbounded: `v *= max(0, 1 - drag * dt)`.
    float angularDrag = 0.05f;  ///< The same for spin.
    bool useGravity = true;
    bool freezePosition = false;
    bool freezeRotation = false;
    bool interpolate = true;  ///< Outside physics steps the object is shown between the last two steps.

    explicit Body(float kilograms = 1, bool kinematic = false);
    ~Body() override;

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    bool IsKinematic() const { return kinematic; }
    /// Raises no hooks, and stops the body.
    void SetKinematic(bool on);
    /// In metres along the object's axes. Until it is set, it is the middle of the solid colliders.
    Vec3 CentreOfMass() const;
    void SetCentreOfMass(Vec3 local);

    /// In m/s. A kinematic body reports the velocity of its move.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians per second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 VelocityAt(Vec3 worldPoint) const;

    /// Forces (N) and torques (N m) act during the next step; impulses (N s) at once. All are in world space.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);

    /// The pose after the last step, whatever is shown.
    Pose SimulatedPose() const;
    /// Moves the body there during the next step: the smooth way to drive a kinematic body from `PhysicsUpdate`.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void OnEnable() override;
    void OnDisable() override;
    void PhysicsUpdate() override;

    /// The simulation's side of this body.
    physics::Motion& Simulated() const { return *motion; }

private:
    std::unique_ptr<physics::Motion> motion;
    float mass;
    bool kinematic;
};

inline Body& AddKinematicBody(Object& object) {
    return object.Add<Body>(1.f, true);
}
