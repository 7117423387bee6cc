/*
 * Ties objects to weighted sources. While enabled, a constraint is in a shared list that the frame
 * loop walks in the late phase, in the order enabled; Apply blends the sources into one pose and
 * hands it to the subclass's Follow.
 */
#include "engine/animation/constraints.h"

#include "engine/scene/frame.h"

namespace {

std::vector<Constraint*> runningConstraints;

// After the virtual cameras, because things are often tied to a camera.
const frame::System kApplyConstraints{frame::Phase::Late, Constraint::ApplyAll, 100};

}  // namespace

void Constraint::OnEnable() {
    runningConstraints.push_back(this);
}

void Constraint::OnDisable() {
    std::erase(runningConstraints, this);
}

void Constraint::ApplyAll() {
    for (Constraint* constraint : runningConstraints) {
        if (constraint->constraintActive) constraint->Apply();
    }
}

void Constraint::Apply() {
    Pose blended;
    float totalWeight = 0;
    for (const ConstraintSource& source : sources) {
        if (!source.object || source.weight <= 0) continue;
        totalWeight += source.weight;
        // A running mean: weights 1, 1 and 2 get shares of 1, 1/2 and 1/2, which leaves them 1/4,
        // 1/4 and 1/2 of the result. The first share is 1, so the default pose leaves no trace.
        const float share = source.weight / totalWeight;
        const Pose pose = source.object->WorldPose();
        blended.position = Lerp(blended.position, pose.position + pose.rotation * source.translationOffset, share);
        blended.rotation = Slerp(blended.rotation, pose.rotation, share);
    }
    if (totalWeight > 0) Follow(blended);
}

void ParentConstraint::Follow(const Pose& blended) {
    Self().SetPosition(blended.position);
    if (followsRotation) Self().SetRotation(blended.rotation);
}

void AimConstraint::Follow(const Pose& blended) {
    Vec3 direction = blended.position - Self().Position();
    if (yawOnly) direction.y = 0;
    // A source exactly at the object, or straight above it with `yawOnly`, gives no direction, so
    // the rotation stays.
    if (direction != Vec3(0)) Self().SetRotation(LookRotation(direction));
}
