#pragma once

#include "engine/physics/physics.h"

/// How much grip a tyre has at a given slip, as a share of its load.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;  ///< Scales the whole curve.

    /// Finite whatever the fields hold; a sliding tyre never grips better than at the extremum.
    float Grip(float slip) const;
};

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float drop = 0;          ///< How far the wheel hangs below its object, in that object's units.
    float load = 0;          ///< N.
    float forwardSlip = 0;   ///< Positive when spinning, negative when locked.
    float sidewaysSlip = 0;  ///< From about 0.5 on the tyre is sliding.
};

/// A sprung, spinning wheel of the `Body` above it. Its object marks the wheel's centre at full compression, and it
/// hangs along that object's down axis. It raises no contact hooks.
class Wheel : public Component {
public:
    float radius = 0.4f;              ///< Metres.
    float mass = 20;                  ///< Kilograms; gives the wheel its inertia only.
    float suspensionDistance = 0.2f;  ///< Metres of travel.
    float spring = 35000;             ///< N/m.
    float damper = 4500;              ///< N s/m.
    float targetPosition = 0.5f;      ///< The share of the travel that is compressed at rest, whatever the load.
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};

    float motorTorque = 0;  ///< N m.
    float brakeTorque = 0;  ///< N m.
    float steerAngle = 0;   ///< Degrees, positive to the right.

    float Rpm() const { return spin * 30 / kPi; }
    /// Null in the air.
    const WheelHit* GroundHit() const { return hit.collider ? &hit : nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WheelSolver;

    Ref<Body> body;
    WheelHit hit;
    float spin = 0;            ///< Radians per second.
    float forwardImpulse = 0;  ///< N s in the last step: the solver's first guess for the next.
    float sideImpulse = 0;
    float forwardSlip = 0;
    float sidewaysSlip = 0;
};
