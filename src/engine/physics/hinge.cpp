/*
 * Builds a Bullet hinge from the anchor, axis and limits during a physics step, once the bodies it
 * needs are ready, and keeps it until Release. Changed fields therefore take effect when the joint
 * is next made.
 */
#include "engine/physics/hinge.h"

#include "engine/physics/simulation/motion.h"
#include "engine/physics/simulation/simulation.h"

using physics::Simulation;
using physics::ToBullet;

Hinge::Hinge() = default;

Hinge::~Hinge() = default;

void Hinge::Connect(Body* other) {
    Release();
    connected = other;
    // Remembers that null was asked for, so a connected body that later disappears does not turn
    // this into a hinge to the world.
    toWorld = other == nullptr;
}

void Hinge::PhysicsUpdate() {
    Body* own = Self().Get<Body>();
    if (joint || !own || !own->Simulated().inSolver) return;
    if (toWorld || (connected && connected->IsRunning() && connected->Simulated().assembled)) Join(*own);
}

void Hinge::Join(Body& own) {
    btRigidBody& first = own.Simulated().rigid;
    btRigidBody& second = toWorld ? btTypedConstraint::getFixedBody() : connected->Simulated().rigid;
    const Vec3 worldAxis = Self().DirectionToWorld(Normalized(axis));
    // The second direction must not be parallel to the axis: the default axis has y = 1, above
    // 0.9, and so takes kForward.
    const Vec3 across = std::abs(worldAxis.y) > 0.9f ? kForward : kUp;
    const btTransform frame = ToBullet(Pose{Self().PointToWorld(anchor), LookRotation(worldAxis, across)});
    // One world frame is expressed in both bodies' own coordinates, which makes their present
    // poses the joint's rest position.
    auto hinge = std::make_unique<btHingeConstraint>(first, second, first.getWorldTransform().inverseTimes(frame),
                                                     second.getWorldTransform().inverseTimes(frame));
    if (minAngle <= maxAngle) hinge->setLimit(Radians(minAngle), Radians(maxAngle));
    joint = std::move(hinge);
    // The true switches off collisions between the two joined bodies.
    Simulation::Get().Solver().addConstraint(joint.get(), true);
    own.Simulated().hinges.push_back(this);
    if (connected) connected->Simulated().hinges.push_back(this);
    first.activate();
}

void Hinge::Release() {
    if (!joint) return;
    // The solver holds a bare pointer, so the joint leaves it before being destroyed.
    Simulation::Get().Solver().removeConstraint(joint.get());
    joint.reset();
}
