/*
 * Ties each collider to its Shape in the physics Space: enabling adds the shape, disabling removes
 * it, and changes of place or form are noted there. WorldBounds syncs Space before reading, so it
 * reflects changes noted earlier in the frame.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/space.h"

using physics::Space;

// Shape receives a collider whose derived part is not built yet, so it must not read a box's size
// or a sphere's radius here.
Collider::Collider() : shape(std::make_unique<physics::Shape>(*this)) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool on) {
    if (std::exchange(trigger, on) != on) Reshape();
    return *this;
}

Collider& Collider::SetCentre(Vec3 local) {
    centre = local;
    OnMoved();
    return *this;
}

Body* Collider::AttachedBody() const {
    // The shape's stored body counts only while it has a leaf and no reshape is pending; otherwise
    // the parents are searched afresh.
    return shape->leaf && !shape->reshaped ? shape->body : Self().GetInParents<Body>();
}

Bounds Collider::WorldBounds() const {
    Space::Get().Sync();
    if (!shape->leaf) return {};
    return {physics::FromBullet(shape->volume.Mins()), physics::FromBullet(shape->volume.Maxs())};
}

void Collider::OnEnable() {
    Space::Get().Add(*shape);
}

void Collider::OnDisable() {
    Space::Get().Remove(*shape);
}

void Collider::OnMoved() {
    Space::Get().NoteMoved(*shape);
}

void Collider::OnParentChanged() {
    // Moving to another parent under the same body keeps the shape as it is.
    if (shape->body != Self().GetInParents<Body>()) Reshape();
}

void Collider::Reshape() {
    shape->reshaped = true;
    OnMoved();
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    Reshape();
}

CollisionMeshPtr CollisionMesh::From(const MeshData& data) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->points.reserve(data.vertices.size());
    for (const Vertex& vertex : data.vertices) mesh->points.push_back(vertex.position);
    std::size_t count = 0;
    for (const auto& slot : data.slots) count += slot.size();
    mesh->indices.reserve(count);
    // Slots index the one shared vertex list, so their indices are joined without an offset.
    for (const auto& slot : data.slots) mesh->indices.insert(mesh->indices.end(), slot.begin(), slot.end());
    return mesh;
}

MeshCollider::MeshCollider(std::vector<Vec3> points, std::vector<uint32_t> indices)
    : mesh([&] {
          // Filled while still mutable, then held as const. `shared` stays false, so Source()
          // returns null for this mesh.
          auto made = std::make_shared<CollisionMesh>();
          made->points = std::move(points);
          made->indices = std::move(indices);
          return made;
      }()) {}

Object& Collision::OtherObject() const {
    const Body* body = other.AttachedBody();
    return body ? body->Self() : other.Self();
}
