#pragma once

#include "engine/physics/body.h"

class btTypedConstraint;

/// Lets the `Body` of its object turn only about one axis, relative to another body or to the world. The bodies are
/// joined as they stand at the next step, and do not collide with each other.
class Hinge : public Component {
public:
    Vec3 anchor{0};       ///< Local.
    Vec3 axis = kUp;      ///< Local.
    float minAngle = 1;   ///< Degrees; the hinge turns freely while this is above `maxAngle`.
    float maxAngle = -1;  ///< Degrees.

    Hinge();
    ~Hinge() override;

    /// Null hinges the body to the world.
    void Connect(Body* other);
    Body* ConnectedBody() const { return connected.Get(); }

    void PhysicsUpdate() override;
    void OnDisable() override { Release(); }

    /// Drops the joint; it is made anew at the next step.
    void Release();

private:
    void Join(Body& own);

    Ref<Body> connected;
    bool toWorld = true;
    std::unique_ptr<btTypedConstraint> joint;
};
