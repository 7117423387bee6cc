/*
 * Passes a body's settings and motion on to its Motion, whose Bullet rigid body holds the
 * velocities. Forces and torques add up in Motion until a step, while velocities and impulses
 * change the rigid body directly and wake it. Enabling places the body and enters it in Simulation
 * and Space; disabling undoes both and forgets pending moves.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation/motion.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/physics/simulation/space.h"

using physics::FromBullet;
using physics::Simulation;
using physics::Space;
using physics::ToBullet;

namespace {
// Keeps zero and negative masses away from the division in AddImpulse; Bullet would also take a
// mass of 0 as static.
constexpr float kLeastMass = 1e-3f;
}

// Members are built in declaration order, motion first, so Motion's constructor must not read this
// body's mass or kinematic flag.
Body::Body(float kilograms, bool kinematic)
    : motion(std::make_unique<physics::Motion>(*this)), mass(std::max(kilograms, kLeastMass)), kinematic(kinematic) {}

// Defined here because unique_ptr needs the complete Motion to delete it, and the header only
// declares it.
Body::~Body() = default;

void Body::SetMass(float kilograms) {
    mass = std::max(kilograms, kLeastMass);
    motion->DropParts();
}

void Body::SetKinematic(bool on) {
    // Setting the same mode again must not stop a moving body, as the lines below would.
    if (on == kinematic) return;
    kinematic = on;
    motion->Leave();
    for (physics::Shape* part : motion->parts) Simulation::Get().DropObstacle(*part);
    motion->rigid.setLinearVelocity(btVector3(0, 0, 0));
    motion->rigid.setAngularVelocity(btVector3(0, 0, 0));
    // Force gathered before the switch must not act in the new mode.
    motion->force = motion->torque = Vec3(0);
}

Vec3 Body::CentreOfMass() const {
    return motion->centreOfMass;
}

void Body::SetCentreOfMass(Vec3 local) {
    motion->hasOwnCentre = true;
    // The exchange stores the new centre and compares the old one, so setting the same value again
    // drops no parts.
    if (std::exchange(motion->centreOfMass, local) != local) motion->DropParts();
}

Vec3 Body::Velocity() const {
    return FromBullet(motion->rigid.getLinearVelocity());
}

void Body::SetVelocity(Vec3 velocity) {
    motion->rigid.setLinearVelocity(ToBullet(velocity));
    motion->rigid.activate();
}

Vec3 Body::AngularVelocity() const {
    return FromBullet(motion->rigid.getAngularVelocity());
}

void Body::SetAngularVelocity(Vec3 velocity) {
    motion->rigid.setAngularVelocity(ToBullet(velocity));
    motion->rigid.activate();
}

Vec3 Body::VelocityAt(Vec3 worldPoint) const {
    // Spin adds the cross product of angular velocity and arm: at 2 rad/s about Y, a point 3 m
    // along X from the centre gains 6 m/s towards -Z.
    return Velocity() + glm::cross(AngularVelocity(), worldPoint - motion->WorldCentreOfMass());
}

void Body::AddForce(Vec3 force) {
    if (kinematic) return;
    motion->force += force;
    motion->rigid.activate();
}

void Body::AddTorque(Vec3 torque) {
    if (kinematic) return;
    motion->torque += torque;
    motion->rigid.activate();
}

void Body::AddImpulse(Vec3 impulse) {
    if (!kinematic) SetVelocity(Velocity() + impulse / mass);
}

void Body::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
    AddImpulse(impulse);
    // A torque acts for one step, so dividing by the step's length makes it deliver the whole
    // angular impulse. The linear part has changed the velocity already. On a kinematic body both
    // calls do nothing.
    AddTorque(glm::cross(worldPoint - motion->WorldCentreOfMass(), impulse) / clocks::kPhysicsStep);
}

Pose Body::SimulatedPose() const {
    if (!IsRunning()) return Self().WorldPose();
    motion->AdoptTransform();
    return motion->current;
}

void Body::MovePosition(Vec3 position) {
    motion->nextPosition = position;
}

void Body::MoveRotation(Quat rotation) {
    motion->nextRotation = glm::normalize(rotation);
}

void Body::OnEnable() {
    motion->Teleport(Self().WorldPose());
    Simulation::Get().Add(*motion);
    Space::Get().NoteBodyChanged(Self());
}

void Body::OnDisable() {
    motion->Leave();
    // An old target would otherwise pull the body away after it is enabled again.
    motion->nextPosition.reset();
    motion->nextRotation.reset();
    Simulation::Get().Remove(*motion);
    Space::Get().Release(*this);
}

// Runs before every other component's step, so that they all see the simulated pose and not the one shown.
void Body::PhysicsUpdate() {
    if (!std::exchange(motion->showsBlend, false)) return;
    motion->AdoptTransform();
    motion->Show(motion->current);
}
