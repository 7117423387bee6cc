/*
 * Holds a body up on its wheels and drives, brakes and steers it through impulses at the points
 * where rays meet the ground. FindGround fills one contact per grounded wheel with its load and
 * three push directions. Solve then works on local copies of the body's velocity and spin, which
 * Push changes and SpeedAlong reads, and writes them to the rigid body at the end. Impulses and
 * slips stay on the wheel for the next step, as first guess and as input to the grip curves.
 */
#include "engine/physics/simulation/wheel_solver.h"

#include <ranges>

using clocks::kPhysicsStep;
using physics::FromBullet;
using physics::ToBullet;

namespace {

constexpr int kIterations = 8;
constexpr float kCorneringStiffness = 13;  ///< Share of the load per radian of slip angle.
constexpr float kMostWheelspin = 4;        ///< m/s by which a tyre can outrun the road.
constexpr float kFastestAirSpin = 60;      ///< Radians per second that the motor alone can reach.
constexpr float kBumpStopRecovery = 6;     ///< Per second.
constexpr float kSteepestGround = 0.35f;   ///< Cosine; anything steeper is a wall.
constexpr float kMostLoad = 3;             ///< Times the standing load; more would make landings grab.
constexpr float kMostTorque = 1e9f;

float Sane(float torque) {
    // Clamping cannot be relied on to remove a NaN, so it is caught first; an infinite torque
    // becomes the limit.
    return std::isnan(torque) ? 0 : Clamp(torque, -kMostTorque, kMostTorque);
}

float InertiaOf(const Wheel& wheel) {
    // A solid disc: 20 kg at 0.4 m gives 1.6. The floor keeps the divisions by it finite.
    return std::max(0.5f * wheel.mass * wheel.radius * wheel.radius, 0.01f);
}

float MotorStep(const Wheel& wheel) {
    return Sane(wheel.motorTorque) * kPhysicsStep / InertiaOf(wheel);
}

float BrakeStep(const Wheel& wheel) {
    return std::abs(Sane(wheel.brakeTorque)) * kPhysicsStep / InertiaOf(wheel);
}

auto Present(auto& contacts) {
    return contacts | std::views::filter([](const auto& contact) { return contact.has_value(); });
}

}  // namespace

void WheelSolver::FindGround() {
    const Body& body = motion.body;
    velocity = body.Velocity();
    spin = body.AngularVelocity();
    for (size_t i = 0; i < std::min(motion.wheels.size(), kMostWheels); ++i) {
        Wheel& wheel = *motion.wheels[i];
        const Object& hub = wheel.Self();
        // The ray starts at the top of the tyre, so a hard landing cannot put its start under the road.
        const float scale = hub.WorldScale().y;
        // Reaches the tyre's lowest point at full droop: with radius 0.4 and travel 0.2 the ray
        // runs from 0.4 above the hub to 0.6 below it.
        const float length = (2 * wheel.radius + wheel.suspensionDistance) * scale;
        const auto ground = physics::Raycast(hub.Position() + hub.Up() * wheel.radius * scale, -hub.Up(), length,
                                             {.layers = physics::LayersMeeting(hub.Layer()), .ignore = &body});
        // Cleared before the test, so a wheel that finds no ground, or only a wall, reads as
        // airborne in Solve.
        wheel.hit = {};
        if (!ground || glm::dot(ground->normal, hub.Up()) < kSteepestGround) continue;
        contacts[i] = Contact{};
        Touch(*contacts[i], wheel, *ground);
    }
}

void WheelSolver::Touch(Contact& contact, Wheel& wheel, const RayHit& ground) {
    WheelHit& hit = wheel.hit;
    hit = {.collider = ground.collider, .point = ground.point, .normal = ground.normal};
    const Vec3 axle = wheel.Self().Rotation() * AngleAxis(wheel.steerAngle, kUp) * kRight;
    // Crossing with the normal lays the rolling direction in the ground's plane, whatever the tilt
    // of the axle.
    const Vec3 forward = Normalized(glm::cross(axle, hit.normal));
    contact.wheel = &wheel;
    contact.normal = MakeRow(hit, hit.normal);
    contact.forward = MakeRow(hit, forward);
    contact.side = MakeRow(hit, glm::cross(hit.normal, forward));
    // With radius 0.4, ground at 0.9 along the ray leaves 0.1 m of travel; at 0.75 it is 0.05 m
    // past the stop.
    contact.travelLeft = ground.distance / wheel.Self().WorldScale().y - 2 * wheel.radius;
    hit.drop = std::max(contact.travelLeft, 0.f);

    // Beyond these limits a spring or damper would overshoot within one step.
    const float share = motion.body.Mass() / static_cast<float>(motion.wheels.size());
    const float spring = std::min(wheel.spring, 0.25f * share / (kPhysicsStep * kPhysicsStep));
    const float damper = std::min(wheel.damper, 0.4f * share / kPhysicsStep);
    const float standing = share * physics::kGravity;
    // Zero at the target position, where the standing weight alone is carried. With travel 0.2 and
    // target 0.5, a drop of 0.1 gives 0 and a drop of 0 gives 0.1 m of squeeze.
    const float squeeze = wheel.suspensionDistance * (1 - wheel.targetPosition) - hit.drop;
    // Speed along the normal is positive when the body rises, so the damper then lowers the load.
    // The floor of 0 keeps the spring from pulling the body down.
    hit.load = Clamp(standing + spring * squeeze - damper * SpeedAlong(contact.normal), 0, 2 * kMostLoad * standing);
}

WheelSolver::Row WheelSolver::MakeRow(const WheelHit& hit, Vec3 direction) const {
    // The spin's part of the point's speed, (spin x r) . direction, equals spin . (r x direction),
    // so this product serves both for reading speed and for applying impulse.
    const Vec3 arm = glm::cross(hit.point - motion.WorldCentreOfMass(), direction);
    const Vec3 turn = FromBullet(motion.rigid.getInvInertiaTensorWorld() * ToBullet(arm));
    const Body* ground = hit.collider->Simulated().body;
    return {direction, arm, turn, 1 / motion.body.Mass() + glm::dot(arm, turn),
            ground ? glm::dot(ground->VelocityAt(hit.point), direction) : 0};
}

float WheelSolver::SpeedAlong(const Row& row) const {
    return glm::dot(velocity, row.direction) + glm::dot(spin, row.arm) - row.surface;
}

void WheelSolver::Push(const Row& row, float impulse) {
    velocity += row.direction * (impulse / motion.body.Mass());
    spin += row.turn * impulse;
}

void WheelSolver::Solve() {
    if (motion.wheels.empty()) return;
    // Read again because gravity is applied after FindGround took its copy.
    velocity = motion.body.Velocity();
    spin = motion.body.AngularVelocity();
    for (Wheel* wheel : motion.wheels) {
        if (!wheel->GroundHit()) SpinInAir(*wheel);
    }
    for (auto& contact : Present(contacts)) Begin(*contact);
    // Each push disturbs the speeds the other rows have just settled, so the rounds repeat to
    // bring them into agreement.
    for (int i = 0; i < kIterations; ++i) {
        for (auto& contact : Present(contacts)) {
            SolveBumpStop(*contact);
            SolveRolling(*contact);
            SolveCornering(*contact);
        }
    }
    for (auto& contact : Present(contacts)) Finish(*contact);
    motion.rigid.setLinearVelocity(ToBullet(motion.body.freezePosition ? Vec3(0) : velocity));
    motion.rigid.setAngularVelocity(ToBullet(motion.body.freezeRotation ? Vec3(0) : spin));
}

void WheelSolver::SpinInAir(Wheel& wheel) {
    // The motor cannot drive the wheel past 60, but a wheel that left the ground at 80 keeps its
    // 80 until the brake slows it.
    const float limit = std::max(kFastestAirSpin, std::abs(wheel.spin));
    wheel.spin = MoveTowards(Clamp(wheel.spin + MotorStep(wheel), -limit, limit), 0, BrakeStep(wheel));
    // Without this, the next landing would start from the impulses of the last contact.
    wheel.forwardImpulse = wheel.sideImpulse = 0;
}

void WheelSolver::Begin(Contact& contact) {
    Wheel& wheel = *contact.wheel;
    const float standing = motion.body.Mass() * physics::kGravity / static_cast<float>(motion.wheels.size());
    contact.freeSpin = wheel.spin + MotorStep(wheel);
    // Grip counts at most three times the standing load, while the body is pushed by the full
    // load: at five times standing it is lifted by five but grips as if by three.
    contact.pressure = std::min(wheel.hit.load, kMostLoad * standing) * kPhysicsStep;
    contact.forwardLimit = contact.pressure * wheel.forwardFriction.Grip(wheel.forwardSlip);
    contact.sideLimit = contact.pressure * wheel.sidewaysFriction.Grip(wheel.sidewaysSlip);
    Push(contact.normal, wheel.hit.load * kPhysicsStep);
    Push(contact.forward, wheel.forwardImpulse);
    Push(contact.side, wheel.sideImpulse);
}

void WheelSolver::SolveBumpStop(Contact& contact) {
    // Above the stop the body may close just the remaining gap within this step. Below it, it must
    // rise: 0.05 m too deep asks for 0.3 m/s.
    const float slowest = -contact.travelLeft * (contact.travelLeft > 0 ? 1 / kPhysicsStep : kBumpStopRecovery);
    const float impulse =
        std::max(0.f, contact.stopImpulse + (slowest - SpeedAlong(contact.normal)) / contact.normal.give);
    // The total is what stays at or above zero, so a single correction may be negative: from 10, a
    // change of -4 stores 6 and pushes -4.
    Push(contact.normal, impulse - std::exchange(contact.stopImpulse, impulse));
}

// Road and brake are solved together: first as if the brake held the wheel, then, if it cannot, with the brake
// slipping.
void WheelSolver::SolveRolling(Contact& contact) {
    Wheel& wheel = *contact.wheel;
    const Row& row = contact.forward;
    const float spinPerImpulse = wheel.radius / InertiaOf(wheel);
    // The speed the road would see without this tyre's current impulse, so the total can be solved
    // afresh each round.
    const float unpushed = SpeedAlong(row) - wheel.forwardImpulse * row.give;
    const float brake = BrakeStep(wheel);

    float impulse = -unpushed / row.give;
    const float spinToHold = contact.freeSpin - impulse * spinPerImpulse;
    if (std::abs(spinToHold) > brake) {
        const float rim = (contact.freeSpin - Sign(spinToHold) * brake) * wheel.radius;
        // Makes road and rim speed equal after the impulse. With no brake, free spin 20, radius
        // 0.4, inertia 1.6, give 0.001 and the body at rest: 8 / 0.101 = 79.2, leaving both at
        // about 0.079 m/s, if the grip limit allows it.
        impulse = (rim - unpushed) / (row.give + spinPerImpulse * wheel.radius);
    }
    impulse = Clamp(impulse, -contact.forwardLimit, contact.forwardLimit);
    wheel.spin = MoveTowards(contact.freeSpin - impulse * spinPerImpulse, 0, brake);
    Push(row, impulse - std::exchange(wheel.forwardImpulse, impulse));
}

// A rolling tyre yields sideways in proportion to its load and its speed; a standing one does not yield at all.
void WheelSolver::SolveCornering(Contact& contact) {
    Wheel& wheel = *contact.wheel;
    const float stiffness = kCorneringStiffness * wheel.sidewaysFriction.extremumValue * contact.pressure;
    const float softness = std::abs(SpeedAlong(contact.forward)) / std::max(stiffness, 1e-3f);
    // Settles where impulse = -stiffness * side speed / forward speed. With stiffness 650, 20 m/s
    // forward and 0.5 m/s sideways, that is 16.25 against the slide.
    const float change = -(SpeedAlong(contact.side) + softness * wheel.sideImpulse) / (contact.side.give + softness);
    const float impulse = Clamp(wheel.sideImpulse + change, -contact.sideLimit, contact.sideLimit);
    Push(contact.side, impulse - std::exchange(wheel.sideImpulse, impulse));
}

void WheelSolver::Finish(Contact& contact) {
    Wheel& wheel = *contact.wheel;
    const float road = SpeedAlong(contact.forward);
    // At 10 m/s with radius 0.4 the spin is held between -10 and 35 radians per second.
    wheel.spin = Clamp(wheel.spin, (std::min(road, 0.f) - kMostWheelspin) / wheel.radius,
                       (std::max(road, 0.f) + kMostWheelspin) / wheel.radius);
    // The floor of 3 m/s keeps slip from blowing up near standstill. Begin looks up the next
    // step's grip with both slips.
    wheel.hit.forwardSlip = wheel.forwardSlip = (wheel.spin * wheel.radius - road) / std::max(std::abs(road), 3.f);
    wheel.hit.sidewaysSlip = wheel.sidewaysSlip = SpeedAlong(contact.side) / std::max(0.3f * std::abs(road), 3.f);
}
