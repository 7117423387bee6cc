#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/simulation/shape.h"

class Hinge;
class Wheel;

namespace physics {

/// A body's state in the simulation, and the traffic between that state and its object's transform.
struct Motion {
    explicit Motion(Body& body);

    void AddPart(Shape& shape);
    void RemovePart(Shape& shape);
    /// Empties the compound; the next step fills it again.
    void DropParts();
    /// Takes the body out of the solver.
    void Leave();
    Vec3 PlaceOf(const Shape& shape) const;
    Vec3 WorldCentreOfMass() const { return current.position + current.rotation * centreOfMass; }
    bool IsAwake() const { return inSolver && rigid.isActive(); }

    /// Takes over what others did to the object's transform.
    void AdoptTransform();
    void Show(const Pose& pose);
    void Teleport(const Pose& pose);
    /// Carries out the moves asked for since the last step.
    void Move();
    /// Enters a dynamic body into the solver with its present colliders and mass.
    void Assemble();
    void ApplyForces();
    void TakeSolvedPose();

    Body& body;
    btCompoundShape compound{false};
    btRigidBody rigid;
    std::vector<Shape*> parts;  ///< Solid colliders, in the order of the compound's children.
    std::vector<Wheel*> wheels;
    std::vector<Ref<Hinge>> hinges;
    bool inSolver = false;
    bool assembled = false;

    Vec3 centreOfMass{0};
    bool hasOwnCentre = false;
    Vec3 force{0};
    Vec3 torque{0};
    Vec3 velocityBeforeStep{0};

    Pose previous;
    Pose current;
    std::optional<Vec3> nextPosition;
    std::optional<Quat> nextRotation;
    bool showsBlend = false;

private:
    void NoteDisplacement(Vec3 displacement);
    void PlaceRigid();

    Pose shown;
    Pose shownLocal;
    uint32_t shownVersion = 0;
    double displacedAt = -1;  ///< When a kinematic body's transform was last set, in scaled seconds.
};

}  // namespace physics
