#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

class Body;
namespace physics {
struct Shape;
}

/// A volume that is solid or, as a trigger, only reports who is in it. It follows its object's pose and scale, and
/// belongs to the nearest `Body` on or above its object; without one it is static.
///
/// A trigger meets any collider, triggers included, provided one of the two has a body and it is not the same body.
/// Hooks go to the collider's object and to its body's object. Stay comes every step, from the step of the enter on.
/// Switching a collider off raises no exit; switching it on again raises a new enter.
class Collider : public Component {
public:
    static constexpr int kPriority = -1000;

    Collider();
    ~Collider() override;

    bool HasTag(std::string_view tag) const { return Self().HasTag(tag); }
    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool on = true);
    Vec3 Centre() const { return centre; }
    Collider& SetCentre(Vec3 local);
    /// Null for a static collider.
    Body* AttachedBody() const;
    /// Empty while the collider is not running.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;

    /// The simulation's side of this collider.
    physics::Shape& Simulated() const { return *shape; }

protected:
    void Reshape();

    Vec3 centre{0};

private:
    std::unique_ptr<physics::Shape> shape;
    bool trigger = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 localCentre = Vec3(0)) : size(size) { centre = localCentre; }

    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 localCentre = Vec3(0)) : radius(radius) { centre = localCentre; }

    const float radius;
};

/// Stands along its object's Y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 localCentre = Vec3(0))
        : radius(radius), height(height) {
        centre = localCentre;
    }

    const float radius;
    const float height;
};

/// Triangles that only collide: corners and, three a triangle, indices into them. A large one that never changes is
/// shared by every collider made from it, for as long as any of them lives.
struct CollisionMesh {
    std::vector<Vec3> points;
    std::vector<uint32_t> indices;
    /// The search tree that the physics built for a shared mesh at its first collider, kept with it and gone with it.
    mutable std::shared_ptr<void> tree;

    /// The corners and triangles of every slot; normals, colours and the like are left behind.
    static std::shared_ptr<const CollisionMesh> From(const MeshData& mesh);
};

using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

/// Two-sided triangles, for roads and terrain. Triggers ignore them. On a body, or as a trigger, it is their hull.
class MeshCollider : public Collider {
public:
    MeshCollider(std::vector<Vec3> points, std::vector<uint32_t> indices);
    explicit MeshCollider(const MeshData& mesh) : mesh(CollisionMesh::From(mesh)) {}
    /// For a large mesh that never changes: its triangles are not copied, and their search tree is built once and kept
    /// for as long as the mesh lives.
    explicit MeshCollider(CollisionMeshPtr shared) : mesh(std::move(shared)), shared(true) {}

    const std::vector<Vec3>& Points() const { return mesh->points; }
    const std::vector<uint32_t>& Indices() const { return mesh->indices; }
    /// The mesh that it was made from, if that is shared.
    const CollisionMesh* Source() const { return shared ? mesh.get() : nullptr; }
    const CollisionMeshPtr& Geometry() const { return mesh; }

private:
    CollisionMeshPtr mesh;
    bool shared = false;
};

/// A contact of two solid colliders, at least one of them on a dynamic body, as one of the two sees it.
struct Collision {
    Collider& other;
    Collider& own;
    Vec3 point;
    Vec3 normal;            ///< Points from the other collider to our own.
    Vec3 relativeVelocity;  ///< The other's velocity less ours, before the impact, in m/s.

    /// The object of the other collider's body, or the collider's own when it is static.
    Object& OtherObject() const;
};

inline BoxCollider& AddTriggerBox(Object& object, Vec3 size, Vec3 centre = Vec3(0)) {
    BoxCollider& box = object.Add<BoxCollider>(size, centre);
    box.SetTrigger();
    return box;
}
