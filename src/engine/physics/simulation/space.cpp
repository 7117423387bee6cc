/*
 * Keeps two bounding-volume trees, one of solids and one of triggers, in step with the colliders.
 * Adding, moving or reshaping a shape only queues it; Sync drains the queue, refitting shapes that
 * moved and unlinking then relinking those marked reshaped. Linking finds the shape's body and,
 * for a solid, adds it to that body's motion, which unlinking undoes. Queries see queued changes
 * only after Sync.
 */
#include "engine/physics/simulation/space.h"

#include "engine/physics/simulation/motion.h"
#include "engine/physics/simulation/simulation.h"

namespace physics {
namespace {

constexpr float kMoverSlack = 1.5f;  ///< Metres a carried collider may move before its place in the tree changes.
constexpr float kPartTolerance = 0.01f;
constexpr int kLinksPerBalancing = 300;

Body* RunningBodyAbove(const Object& start) {
    for (const Object* object = &start; object; object = object->Parent()) {
        Body* body = object->Get<Body>();
        if (body && body->IsRunning()) return body;
    }
    return nullptr;
}

}  // namespace

Space& Space::Get() {
    // Never destroyed, because colliders may outlive any static.
    static Space* const space = new Space;
    return *space;
}

void Space::Add(Shape& shape) {
    shape.id = ++lastId;
    shape.reshaped = true;
    NoteMoved(shape);
}

void Space::Remove(Shape& shape) {
    if (shape.moved) std::erase(moved, &shape);
    Unlink(shape);
    shape.moved = false;
    shape.id = 0;
}

void Space::NoteMoved(Shape& shape) {
    // Id 0 means not in the space; the flag keeps a shape from being queued twice.
    if (shape.id == 0 || shape.moved) return;
    shape.moved = true;
    moved.push_back(&shape);
}

void Space::NoteBodyChanged(const Object& top) {
    for (Collider* collider : top.GetAllInChildren<Collider>(true)) Relink(collider->Simulated());
}

void Space::Release(const Body& body) {
    // Runs backwards because Relink erases the shape from this list; only entries already visited
    // shift.
    for (size_t i = carried.size(); i-- > 0;) {
        if (carried[i]->body == &body) Relink(*carried[i]);
    }
}

void Space::Relink(Shape& shape) {
    Unlink(shape);
    shape.reshaped = true;
    NoteMoved(shape);
}

void Space::Sync() {
    for (Shape* shape : moved) Update(*shape);
    moved.clear();
    if (linkedSinceBalancing >= kLinksPerBalancing) Balance();
}

void Space::Update(Shape& shape) {
    shape.Refresh();
    if (shape.reshaped) {
        Unlink(shape);
        Link(shape);
    } else {
        shape.geometry->getAabb(shape.transform, shape.volume.tMins(), shape.volume.tMaxs());
        // Bullet widens the volume it is given when the leaf has to change, so a copy goes in and
        // shape.volume stays tight.
        btDbvtVolume loose = shape.volume;
        trees[shape.trigger].update(shape.leaf, loose, kMoverSlack);
        if (shape.IsDynamic() && !shape.trigger) {
            Motion& motion = shape.body->Simulated();
            if (glm::distance(motion.PlaceOf(shape), shape.placeOnBody) > kPartTolerance) motion.DropParts();
        }
    }
    shape.moved = false;
}

void Space::Link(Shape& shape) {
    shape.body = RunningBodyAbove(shape.collider.Self());
    shape.trigger = shape.collider.IsTrigger();
    shape.MakeGeometry();
    shape.reshaped = false;
    shape.geometry->getAabb(shape.transform, shape.volume.tMins(), shape.volume.tMaxs());
    shape.leaf = trees[shape.trigger].insert(shape.volume, &shape);
    if (!shape.body) {
        ++linkedSinceBalancing;
        return;
    }
    carried.push_back(&shape);
    if (!shape.trigger) shape.body->Simulated().AddPart(shape);
}

void Space::Unlink(Shape& shape) {
    if (!shape.leaf) return;
    // Must still be the trigger flag it was linked with, as that picks the tree; Link reads the
    // new one afterwards.
    trees[shape.trigger].remove(shape.leaf);
    shape.leaf = nullptr;
    Simulation::Get().DropObstacle(shape);
    if (!shape.body) return;
    std::erase(carried, &shape);
    if (!shape.trigger) shape.body->Simulated().RemovePart(shape);
    shape.body = nullptr;
}

// A town is built street by street, which would leave the trees deep and slow.
void Space::Balance() {
    // The rebuild reuses the leaf nodes, so the leaf pointers held by shapes stay valid.
    for (btDbvt& tree : trees) tree.optimizeTopDown(8);
    linkedSinceBalancing = 0;
}

bool LayersMeet(const Shape& a, const Shape& b) {
    // Shifts a's layer mask down to b's bit: mask 0b0110 with layer 2 gives 1, with layer 0 gives
    // 0.
    return LayersMeeting(a.collider.Self().Layer()) >> b.collider.Self().Layer() & 1;
}

}  // namespace physics
