/*
 * Carries a body's pose between its object's transform, which others may set, and a Bullet rigid
 * body. `previous` and `current` are the two ends of the last step, while `shown`, `shownLocal`
 * and `shownVersion` remember the transform as last read or written, which tells outside changes
 * from its own. Within a step the order is Move, Assemble, ApplyForces, the solver, then
 * TakeSolvedPose. Assemble does not enter kinematic bodies into the solver; it gives them only a
 * place, and Move their velocities.
 */
#include "engine/physics/simulation/motion.h"

#include "engine/physics/hinge.h"
#include "engine/physics/simulation/simulation.h"

namespace physics {
namespace {

using clocks::kPhysicsStep;

constexpr float kFastestGlide = 70;    ///< m/s; a kinematic body that seems faster was teleported.
constexpr float kLongestPause = 0.1f;  ///< Seconds between the transform changes of one continuous move.
constexpr float kFastestSpin = 12;     ///< Radians per second.

bool operator==(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

Pose LocalPoseOf(const Object& object) {
    return {object.LocalPosition(), object.LocalRotation()};
}

/// `pose` after the rigid move that takes `from` to `to`.
Pose Carried(const Pose& pose, const Pose& from, const Pose& to) {
    const Quat turn = to.rotation * glm::conjugate(from.rotation);
    return {to.position + turn * (pose.position - from.position), glm::normalize(turn * pose.rotation)};
}

// The vector part of a turn is its axis times the sine of half the angle, so twice that is nearly
// the angle for small turns: 0.1 rad yields 0.09996. The sign of w picks the shorter way round.
Vec3 SpinBetween(Quat from, Quat to) {
    const Quat turn = to * glm::conjugate(from);
    return Vec3(turn.x, turn.y, turn.z) * (Sign(turn.w) * 2 / kPhysicsStep);
}

}  // namespace

Motion::Motion(Body& body) : body(body), rigid(1, nullptr, &compound, btVector3(1, 1, 1)) {
    rigid.setFriction(0.5f);
    rigid.setSleepingThresholds(0.1f, 0.15f);
}

void Motion::AddPart(Shape& shape) {
    DropParts();
    parts.push_back(&shape);
}

void Motion::RemovePart(Shape& shape) {
    DropParts();
    std::erase(parts, &shape);
}

void Motion::DropParts() {
    // Cached contacts refer to the compound's children, so they go first. This needs the body's
    // broadphase handle, which is why Leave calls DropParts before removing the body.
    if (inSolver) Simulation::Get().ForgetContacts(rigid);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    assembled = false;
}

void Motion::Leave() {
    for (const Ref<Hinge>& hinge : std::exchange(hinges, {})) {
        if (hinge) hinge->Release();
    }
    DropParts();
    if (inSolver) Simulation::Get().Solver().removeRigidBody(&rigid);
    inSolver = false;
}

Vec3 Motion::PlaceOf(const Shape& shape) const {
    const Object& object = body.Self();
    return object.DirectionToLocal(FromBullet(shape.transform.getOrigin()) - object.Position());
}

// If the local pose is unchanged, a parent has moved, and both step poses ride along: 4 and 5 on x
// become 14 and 15 when the parent shifts by 10. If the object itself was set to 20, both become
// 20, so no blend sweeps across the gap.
void Motion::AdoptTransform() {
    const Object& object = body.Self();
    if (object.TransformVersion() == shownVersion) return;
    const Pose now = object.WorldPose();
    const Pose local = LocalPoseOf(object);
    const Vec3 before = current.position;
    if (local == shownLocal) {
        previous = Carried(previous, shown, now);
        current = Carried(current, shown, now);
    } else if (!(now == shown)) {
        // Compared with `shown`, not `current`, because the object may be showing a blend. Turning
        // it must not pull its position back to that blend.
        if (now.position != shown.position) previous.position = current.position = now.position;
        if (now.rotation != shown.rotation) previous.rotation = current.rotation = now.rotation;
    }
    shown = now;
    shownLocal = local;
    shownVersion = object.TransformVersion();
    if (body.IsKinematic()) NoteDisplacement(current.position - before);
    PlaceRigid();
}

// Animated bodies are moved by frame, not by step, so their velocity must span the steps between two frames.
void Motion::NoteDisplacement(Vec3 displacement) {
    const auto pause = static_cast<float>(clocks::Time() - std::exchange(displacedAt, clocks::Time()));
    // The lower bound avoids a division by zero when the transform changes twice in one frame.
    // With steps no longer than 0.08 s, a jump of 8 m in that time is 100 m/s and counts as a
    // teleport, with no velocity.
    const Vec3 velocity = displacement / std::max(pause, kPhysicsStep);
    const bool glides = pause <= kLongestPause && glm::length(velocity) <= kFastestGlide;
    rigid.setLinearVelocity(ToBullet(glides ? velocity : Vec3(0)));
}

void Motion::Show(const Pose& pose) {
    if (pose == shown) return;
    Object& object = body.Self();
    object.SetPose(pose);
    shown = object.WorldPose();
    shownLocal = LocalPoseOf(object);
    shownVersion = object.TransformVersion();
}

void Motion::Teleport(const Pose& pose) {
    previous = current = shown = pose;
    shownLocal = LocalPoseOf(body.Self());
    shownVersion = body.Self().TransformVersion();
    PlaceRigid();
}

void Motion::PlaceRigid() {
    rigid.setCenterOfMassTransform(ToBullet(Pose{WorldCentreOfMass(), current.rotation}));
    rigid.activate();
}

void Motion::Move() {
    AdoptTransform();
    previous = current;
    const bool moves = nextPosition || nextRotation;
    if (moves) {
        current.position = std::exchange(nextPosition, {}).value_or(current.position);
        current.rotation = std::exchange(nextRotation, {}).value_or(current.rotation);
        Show(current);
        if (inSolver || !hinges.empty()) PlaceRigid();
    }
    // Without a requested move, the speed from NoteDisplacement stands for 0.1 s, so steps between
    // two animated frames do not zero it. Later the two poses are equal and both velocities become
    // zero.
    if (!body.IsKinematic() || (!moves && clocks::Time() - displacedAt <= kLongestPause)) return;
    rigid.setLinearVelocity(ToBullet((current.position - previous.position) / kPhysicsStep));
    rigid.setAngularVelocity(ToBullet(SpinBetween(previous.rotation, current.rotation)));
}

void Motion::Assemble() {
    if (assembled) return;
    assembled = true;
    if (body.IsKinematic()) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        PlaceRigid();
        return;
    }
    Bounds middles;
    for (Shape* part : parts) middles.Include(part->placeOnBody = PlaceOf(*part));
    // The middle of the box around the parts' centres, whatever their sizes: 0, 1 and 4 on x give
    // 2. The children below are placed relative to it.
    if (!hasOwnCentre && !parts.empty()) centreOfMass = middles.Centre();
    const Quat toBody = glm::conjugate(body.Self().Rotation());
    for (Shape* part : parts) {
        const Pose place{part->placeOnBody - centreOfMass, toBody * part->collider.Self().Rotation()};
        compound.addChildShape(ToBullet(place), part->geometry.get());
    }
    compound.recalculateLocalAabb();

    btVector3 inertia(body.Mass(), body.Mass(), body.Mass());
    if (!parts.empty()) compound.calculateLocalInertia(body.Mass(), inertia);
    rigid.setMassProps(body.Mass(), inertia);
    rigid.setCollisionFlags(0);
    rigid.setUserPointer(this);
    PlaceRigid();
    if (!std::exchange(inSolver, true)) Simulation::Get().Solver().addRigidBody(&rigid);
}

void Motion::ApplyForces() {
    const Vec3 gravity = body.useGravity ? -kUp * kGravity : Vec3(0);
    Vec3 velocity = body.Velocity() + (gravity + std::exchange(force, {}) / body.Mass()) * kPhysicsStep;
    Vec3 spin = body.AngularVelocity() +
                FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(torque, {}))) * kPhysicsStep;
    velocity *= body.freezePosition ? 0 : std::max(0.f, 1 - body.drag * kPhysicsStep);
    spin *= body.freezeRotation ? 0 : std::max(0.f, 1 - body.angularDrag * kPhysicsStep);
    // Zero velocity alone would not hold a frozen body, as contacts push it during the solve. A
    // zero factor cancels those impulses.
    rigid.setLinearFactor(ToBullet(Vec3(body.freezePosition ? 0 : 1)));
    rigid.setAngularFactor(body.freezeRotation ? 0 : 1);
    rigid.setLinearVelocity(ToBullet(velocity));
    rigid.setAngularVelocity(ToBullet(MoveTowards(Vec3(0), spin, kFastestSpin)));
}

// Undoes the offset of PlaceRigid, since Bullet's origin is the centre of mass: with that centre 1
// m above the object's origin and solved at height 3, an upright object stands at 2.
void Motion::TakeSolvedPose() {
    const Pose centre = FromBullet(rigid.getWorldTransform());
    current = {centre.position - centre.rotation * centreOfMass, centre.rotation};
    Show(current);
}

}  // namespace physics
