#pragma once

#include "engine/physics/simulation/motion.h"
#include "engine/physics/wheel.h"

/// Carries one body on its wheels for one step. Grip is solved as impulses clamped by each tyre's load, so no setting,
/// however large, can make the body shake.
class WheelSolver {
public:
    explicit WheelSolver(physics::Motion& motion) : motion(motion) {}

    /// Casts the rays and works out each spring's load. Comes before gravity, which would bias the dampers.
    void FindGround();
    void Solve();

private:
    /// A direction in which the ground can push the body at one point.
    struct Row {
        Vec3 direction;
        Vec3 arm;       ///< Angular velocity's share in the speed along the direction.
        Vec3 turn;      ///< Angular velocity gained per unit of impulse.
        float give;     ///< Speed gained per unit of impulse.
        float surface;  ///< The ground's own speed.
    };
    struct Contact {
        Wheel* wheel;
        Row normal;
        Row forward;
        Row side;
        float travelLeft;  ///< Metres until the bump stop; negative beyond it.
        float freeSpin;    ///< After the motor, before road and brake.
        float pressure;    ///< The load as an impulse, like the three below.
        float forwardLimit;
        float sideLimit;
        float stopImpulse;
    };
    static constexpr size_t kMostWheels = 12;

    Row MakeRow(const WheelHit& hit, Vec3 direction) const;
    float SpeedAlong(const Row& row) const;
    void Push(const Row& row, float impulse);
    void Touch(Contact& contact, Wheel& wheel, const RayHit& ground);
    static void SpinInAir(Wheel& wheel);
    void Begin(Contact& contact);
    void SolveBumpStop(Contact& contact);
    void SolveRolling(Contact& contact);
    void SolveCornering(Contact& contact);
    void Finish(Contact& contact);

    physics::Motion& motion;
    std::array<std::optional<Contact>, kMostWheels> contacts;
    Vec3 velocity{0};
    Vec3 spin{0};
};
