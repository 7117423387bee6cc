#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/meetings.h"

namespace physics {

struct Motion;

/// Steps all bodies. Bullet's world holds only the dynamic bodies and the few obstacles around them, so the cost of a
/// step does not grow with the size of the town.
class Simulation {
public:
    static Simulation& Get();

    void Add(Motion& motion) { motions.push_back(&motion); }
    void Remove(Motion& motion) { std::erase(motions, &motion); }
    void DropObstacle(Shape& shape);
    void ForgetContacts(btCollisionObject& object);
    btDiscreteDynamicsWorld& Solver() { return solver; }

    void Step();
    void ShowBetweenSteps();

private:
    Simulation();
    void Drive(Motion& motion);
    void GatherObstacles(Motion& motion);
    void AddObstacle(Shape& shape);
    void PlaceObstacles();

    static btDefaultCollisionConstructionInfo Pools();

    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    btDiscreteDynamicsWorld solver{&dispatcher, &broadphase, &impulses, &configuration};

    std::vector<Motion*> motions;
    std::vector<Shape*> obstacles;
    Meetings meetings;
    uint64_t stepNumber = 0;
};

}  // namespace physics
