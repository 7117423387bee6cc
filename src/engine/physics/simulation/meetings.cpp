/*
 * Turns the pairs that touch in a step into enter, stay and exit hooks by comparing them with the
 * pairs of the step before. Trigger pairs come from overlap tests in Space, contact pairs from
 * Bullet's manifolds. Both searches append to `now`, so they must run before Announce, which
 * settles the lists into `before` and leaves `now` empty.
 */
#include "engine/physics/simulation/meetings.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/simulation/motion.h"
#include "engine/physics/simulation/space.h"

namespace physics {
namespace {

constexpr float kTouchingGap = 0.02f;  ///< Metres.

// One family of hooks, so that Settle can serve triggers and contacts alike.
template <class Argument>
struct Hooks {
    void (Component::*enter)(Argument);
    void (Component::*stay)(Argument);
    void (Component::*exit)(Argument);
};

template <class Hook, class Argument>
void Tell(Collider& receiver, Hook hook, Argument&& argument) {
    Object& object = receiver.Self();
    // Read before the first Notify, whose hooks may change the collider. A body on the collider's
    // own object is not told twice.
    const Body* body = receiver.Simulated().body;
    if (object.IsActive()) object.Notify(hook, argument);
    if (body && &body->Self() != &object && body->Self().IsActive()) body->Self().Notify(hook, argument);
}

// Both sides hear of a meeting even if the first to hear switches itself off in answer.
void TellBoth(const Pair& pair, void (Component::*hook)(Collider&)) {
    if (!pair.IsCurrent()) return;
    Collider& first = *pair.first;
    Collider& second = *pair.second;
    Tell(first, hook, second);
    Tell(second, hook, first);
}

// Follows both references, so the pair must have passed IsCurrent first.
bool IsDynamic(const Pair& pair) {
    return pair.first->Simulated().IsDynamic() || pair.second->Simulated().IsDynamic();
}

void TellBoth(const Pair& pair, void (Component::*hook)(const Collision&)) {
    // Also silences stay and exit while neither side is dynamic.
    if (!pair.IsCurrent() || !IsDynamic(pair)) return;
    Collider& first = *pair.first;
    Collider& second = *pair.second;
    Tell(first, hook, Collision{second, first, pair.point, pair.normal, pair.relativeVelocity});
    // The second collider sees the same contact from the other side, so the normal and relative
    // velocity change sign.
    Tell(second, hook, Collision{first, second, pair.point, -pair.normal, -pair.relativeVelocity});
}

// With (1,2) and (3,4) before and (3,4), (5,6), (3,4) now, the repeat is dropped, (1,2) gets an
// exit, (3,4) a stay, and (5,6) an enter and a stay. Exits go out first.
template <class Argument>
void Settle(std::vector<Pair>& before, std::vector<Pair>& now, const Hooks<Argument>& hooks) {
    // Stable, so that of several contact points for one pair the first found survives the removal
    // of repeats. The searches below also need this order.
    std::ranges::stable_sort(now, {}, &Pair::ids);
    now.erase(std::ranges::unique(now, {}, &Pair::ids).begin(), now.end());
    for (const Pair& pair : before) {
        if (!std::ranges::binary_search(now, pair.ids, {}, &Pair::ids)) TellBoth(pair, hooks.exit);
    }
    for (const Pair& pair : now) {
        if (!std::ranges::binary_search(before, pair.ids, {}, &Pair::ids)) TellBoth(pair, hooks.enter);
        // TellBoth checks the pair again, so a collider that its enter hook switched off can miss
        // this stay.
        TellBoth(pair, hooks.stay);
    }
    // The sorted list becomes the next step's `before`, ready for binary search, and both vectors
    // keep their memory.
    before.swap(now);
    now.clear();
}

// The user pointer is a Shape on a simple object but a Motion on a compound one, where the child
// index picks the part. An index of -1 gives the first part, and 5 of three parts gives the last;
// there must be at least one.
Shape& ShapeAt(const btCollisionObject& object, int childIndex) {
    if (!object.getCollisionShape()->isCompound()) return *static_cast<Shape*>(object.getUserPointer());
    const std::vector<Shape*>& parts = static_cast<Motion*>(object.getUserPointer())->parts;
    return *parts[std::clamp(childIndex, 0, static_cast<int>(parts.size()) - 1)];
}

// By the time contacts are read the solver has changed the velocities, so the saved ones are used.
// Static shapes count as still.
Vec3 VelocityBeforeStep(const Shape& shape) {
    return shape.body ? shape.body->Simulated().velocityBeforeStep : Vec3(0);
}

Pair ContactPair(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    Shape& a = ShapeAt(*manifold.getBody0(), point.m_index0);
    Shape& b = ShapeAt(*manifold.getBody1(), point.m_index1);
    // Bullet's normal points from B to A, and a Pair puts the lower id first. With a = 7 and b = 4
    // the first is b, so the normal and velocity are flipped to read from second to first.
    const float order = a.id < b.id ? 1 : -1;
    Pair pair(a, b);
    pair.point = FromBullet(point.getPositionWorldOnB());
    pair.normal = FromBullet(point.m_normalWorldOnB) * order;
    pair.relativeVelocity = (VelocityBeforeStep(b) - VelocityBeforeStep(a)) * order;
    return pair;
}

}  // namespace

Pair::Pair(Shape& one, Shape& other) : ids(std::minmax(one.id, other.id)), first(one.collider), second(other.collider) {
    // Keeps `first` and `second` in the order of `ids`, whichever way round the shapes came.
    if (one.id > other.id) std::swap(first, second);
}

// Fails when a collider is gone or its shape has another id than when the pair was made; such a
// pair gets no hooks, not even an exit.
bool Pair::IsCurrent() const {
    return first && second && first->Simulated().id == ids.first && second->Simulated().id == ids.second;
}

void Meetings::FindTriggerPairs() {
    const Space& space = Space::Get();
    // Starting from carried shapes leaves out pairs of two static ones.
    for (Shape* mover : space.Carried()) {
        const auto consider = [&](Shape& other) {
            // A pair of two carried colliders is found from both sides; one of them is enough.
            if (other.body && (other.body == mover->body || other.id < mover->id)) return;
            // The cheap tests of volume and layer come before the exact overlap.
            if (other.IsTriangles() || !Intersect(other.volume, mover->volume) || !LayersMeet(*mover, other)) return;
            if (!Overlap(*mover->geometry, mover->transform, *other.geometry, other.transform)) return;
            triggers.now.emplace_back(*mover, other);
        };
        space.Near(mover->volume, true, consider);
        // Only a trigger searches the solids, so two solid colliders never make a trigger pair.
        if (mover->trigger) space.Near(mover->volume, false, consider);
    }
}

void Meetings::FindContactPairs(btDispatcher& dispatcher) {
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet keeps points that are still apart: a gap of 0.03 m counts only if the solver
            // pushed there, 0.01 m counts either way.
            const bool touches = point.getDistance() <= kTouchingGap || point.getAppliedImpulse() > 0;
            if (touches) contacts.now.push_back(ContactPair(manifold, point));
        }
    }
    // A contact outlasts a spell of being kinematic, so that switching back does not count as a new hit.
    for (const Pair& pair : contacts.before) {
        // Carried over silently, as TellBoth skips pairs without a dynamic side. Once dynamic
        // again, the pair is still in `before` and continues with stay, or gets its exit if the
        // two have parted.
        if (pair.IsCurrent() && !IsDynamic(pair)) contacts.now.push_back(pair);
    }
}

void Meetings::Announce() {
    using C = Component;
    // Trigger hooks all run before contact hooks, so a contact pair that they make outdated is
    // skipped.
    Settle<Collider&>(triggers.before, triggers.now, {&C::OnTriggerEnter, &C::OnTriggerStay, &C::OnTriggerExit});
    Settle<const Collision&>(contacts.before, contacts.now,
                             {&C::OnCollisionEnter, &C::OnCollisionStay, &C::OnCollisionExit});
}

}  // namespace physics
