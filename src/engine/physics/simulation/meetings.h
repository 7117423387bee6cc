#pragma once

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include "engine/physics/simulation/shape.h"

namespace physics {

/// Two colliders that overlap or touch. A collider that is switched off and on again is a stranger to its old pairs.
struct Pair {
    Pair(Shape& one, Shape& other);
    bool IsCurrent() const;

    std::pair<uint64_t, uint64_t> ids;
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 point{0};             ///< Contacts only, like the two below.
    Vec3 normal{0};            ///< Towards the first.
    Vec3 relativeVelocity{0};  ///< Of the second.
};

/// Compares each step's pairs with the last step's, and raises the enter, stay and exit hooks.
class Meetings {
public:
    void FindTriggerPairs();
    void FindContactPairs(btDispatcher& dispatcher);
    void Announce();

private:
    struct Ledger {
        std::vector<Pair> before;
        std::vector<Pair> now;
    };

    Ledger triggers;
    Ledger contacts;
};

}  // namespace physics
