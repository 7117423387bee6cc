/*
 * Runs the fixed physics step over all registered motions and, between steps, shows interpolated
 * poses. A step moves bodies, refreshes shapes, assembles and drives the dynamic bodies, solves,
 * takes the results back and finally announces who met whom. Static and kinematic shapes enter
 * Bullet's world as obstacles only near a dynamic body. The step number stamped on each obstacle
 * decides when it leaves again.
 */
#include "engine/physics/simulation/simulation.h"

#include "engine/physics/simulation/motion.h"
#include "engine/physics/simulation/space.h"
#include "engine/physics/simulation/wheel_solver.h"
#include "engine/scene/frame.h"

namespace physics {
namespace {

using clocks::kPhysicsStep;

constexpr float kObstacleReach = 0.3f;     ///< Metres around a dynamic body, on top of its travel in a step.
constexpr uint64_t kSleeperInterval = 10;  ///< Steps between two looks around by a sleeping body.

const frame::System kStep{frame::Phase::Simulate, [] { Simulation::Get().Step(); }};
const frame::System kShow{frame::Phase::Simulated, [] { Simulation::Get().ShowBetweenSteps(); }};

const Object& ObjectOf(const btBroadphaseProxy& proxy) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    // The shape tells what the user pointer is: a compound belongs to a Motion, anything else to a
    // Shape's obstacle. A body of several colliders is judged by the layer of its first part
    // alone.
    if (!object.getCollisionShape()->isCompound()) return static_cast<Shape*>(object.getUserPointer())->collider.Self();
    const Motion& motion = *static_cast<Motion*>(object.getUserPointer());
    return motion.parts.empty() ? motion.body.Self() : motion.parts.front()->collider.Self();
}

void CollideIfLayersMeet(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // The shift binds tighter than `&`, so this reads one bit of the first object's mask: with
    // binary 101, layer 2 meets it and layer 1 does not.
    if (LayersMeeting(ObjectOf(*pair.m_pProxy0).Layer()) >> ObjectOf(*pair.m_pProxy1).Layer() & 1) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
}

}  // namespace

Simulation& Simulation::Get() {
    // Never destroyed, because bodies may outlive any static.
    static Simulation* const simulation = new Simulation;
    return *simulation;
}

btDefaultCollisionConstructionInfo Simulation::Pools() {
    // Only a few pairs touch at once, since the world holds only the dynamic bodies and what is near them: a lesson
    // sees about a dozen. Bullet's default pools of 4096 would keep 4 MB for that; beyond these it takes from the heap.
    constexpr int kPooled = 256;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return pools;
}

Simulation::Simulation() {
    // Each body adds gravity itself, before its wheels are solved.
    solver.setGravity(btVector3(0, 0, 0));
    dispatcher.setNearCallback(CollideIfLayersMeet);
}

void Simulation::Step() {
    ++stepNumber;
    Space& space = Space::Get();
    for (Motion* motion : motions) motion->Move();
    space.Sync();
    // Assemble reads the shapes' transforms, so it must follow the Sync that takes in what Move
    // changed.
    for (Motion* motion : motions) motion->Assemble();
    for (Motion* motion : motions) Drive(*motion);
    PlaceObstacles();
    // With 0 substeps Bullet advances once by exactly this time, instead of saving up time for its
    // own fixed steps.
    solver.stepSimulation(kPhysicsStep, 0);
    meetings.FindContactPairs(dispatcher);
    for (Motion* motion : motions) {
        if (motion->IsAwake()) motion->TakeSolvedPose();
    }
    // Trigger pairs are found from the solved places, not those from before the solve.
    space.Sync();
    meetings.FindTriggerPairs();
    // Hooks come last, when no loop over `motions` is running that a hook could upset by adding or
    // removing a body.
    meetings.Announce();
}

void Simulation::Drive(Motion& motion) {
    if (motion.inSolver && !motion.wheels.empty()) motion.rigid.activate();
    WheelSolver wheels(motion);
    wheels.FindGround();
    if (motion.IsAwake()) {
        motion.ApplyForces();
        wheels.Solve();
    }
    // Taken after forces and wheels but before the solver, which changes the velocity on impact.
    motion.velocityBeforeStep = motion.body.Velocity();
    if (motion.IsAwake() || (motion.inSolver && stepNumber % kSleeperInterval == 0)) GatherObstacles(motion);
}

void Simulation::GatherObstacles(Motion& motion) {
    if (motion.parts.empty()) return;
    btDbvtVolume reach;
    motion.rigid.getAabb(reach.tMins(), reach.tMaxs());
    // Grows the box on both sides by the reach plus the step's travel: at 10 m/s and a step of
    // 0.02 s, by 0.5 m.
    reach.Expand(ToBullet(Vec3(kObstacleReach) + glm::abs(motion.body.Velocity()) * kPhysicsStep));
    Space::Get().Near(reach, false, [&](Shape& shape) {
        if (shape.IsDynamic() || !Intersect(shape.volume, reach)) return;
        if (!shape.obstacle) AddObstacle(shape);
        // A sleeping body would not notice a moving platform that reaches it, so it is woken.
        if (shape.body && shape.body->Velocity() != Vec3(0)) motion.rigid.activate();
        shape.lastNeeded = stepNumber;
    });
}

void Simulation::AddObstacle(Shape& shape) {
    // The obstacle borrows the shape's geometry, so it must be dropped before that geometry is
    // replaced or destroyed.
    shape.obstacle = std::make_unique<btRigidBody>(0, nullptr, shape.geometry.get());
    btRigidBody& obstacle = *shape.obstacle;
    obstacle.setUserPointer(&shape);
    obstacle.setWorldTransform(shape.transform);
    obstacle.forceActivationState(ISLAND_SLEEPING);
    solver.addCollisionObject(&obstacle, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
    obstacles.push_back(&shape);
}

void Simulation::PlaceObstacles() {
    // Runs backwards because DropObstacle erases from this list. An obstacle last needed at step
    // 20 stays through step 30 and goes at 31, which outlasts the interval between a sleeper's
    // looks.
    for (size_t i = obstacles.size(); i-- > 0;) {
        Shape& shape = *obstacles[i];
        if (stepNumber - shape.lastNeeded > kSleeperInterval) {
            DropObstacle(shape);
            continue;
        }
        shape.obstacle->setWorldTransform(shape.transform);
        if (!shape.body) continue;
        // Only a kinematic body lends its velocity to contacts; asleep, Bullet leaves that velocity as we set it.
        shape.obstacle->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        // Taken at the shape's own centre, because parts of a turning body move differently: 3 m
        // from the axis at 2 rad/s, this is 6 m/s.
        shape.obstacle->setLinearVelocity(ToBullet(shape.body->VelocityAt(FromBullet(shape.transform.getOrigin()))));
        shape.obstacle->setAngularVelocity(ToBullet(shape.body->AngularVelocity()));
    }
}

void Simulation::DropObstacle(Shape& shape) {
    if (!shape.obstacle) return;
    solver.removeCollisionObject(shape.obstacle.get());
    shape.obstacle.reset();
    std::erase(obstacles, &shape);
}

// Destroys the cached contacts but keeps the pairs, so the next step finds contacts anew.
void Simulation::ForgetContacts(btCollisionObject& object) {
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

void Simulation::ShowBetweenSteps() {
    const float blend = clocks::PhysicsBlend();
    for (Motion* motion : motions) {
        if (!motion->body.interpolate) continue;
        motion->AdoptTransform();
        const Pose& from = motion->previous;
        const Pose& to = motion->current;
        const bool moves = from.position != to.position || from.rotation != to.rotation;
        // After a body stops, `showsBlend` allows one more pass that shows the exact end pose.
        // Without it the object would stay at the last blend, say 4.25 on the way from 4 to 5.
        if (!moves && !motion->showsBlend) continue;
        motion->showsBlend = moves;
        motion->Show(moves ? Pose{Lerp(from.position, to.position, blend), Slerp(from.rotation, to.rotation, blend)}
                           : to);
    }
}

}  // namespace physics
