#pragma once

#include "engine/physics/simulation/shape.h"

namespace physics {

/// Knows where every running collider is. Changes are only noted as they happen and read at the next `Sync`.
class Space {
public:
    static Space& Get();

    void Add(Shape& shape);
    void Remove(Shape& shape);
    void NoteMoved(Shape& shape);
    /// Makes the colliders below an object look for their body again.
    void NoteBodyChanged(const Object& top);
    /// The same for the colliders that belong to a body, wherever they are by now.
    void Release(const Body& body);
    void Sync();

    /// Colliders that belong to a body: the only ones that can cause trigger meetings.
    const std::vector<Shape*>& Carried() const { return carried; }

    /// Visits the solids, or the triggers, whose bounds meet `volume`. The visitor must not change the space.
    template <class Visitor>
    void Near(const btDbvtVolume& volume, bool wantTriggers, Visitor&& visit) const {
        Walk(
            wantTriggers, [&](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
    }

    /// The same for bounds that a ray may pass.
    template <class Visitor>
    void Along(Vec3 origin, Vec3 direction, float length, bool wantTriggers, Visitor&& visit) const {
        const Vec3 inverse = 1.f / glm::mix(direction, Vec3(1e-12f), glm::equal(direction, Vec3(0)));
        const auto passes = [&](const btDbvtVolume& node) {
            const Vec3 a = (FromBullet(node.Mins()) - origin) * inverse;
            const Vec3 b = (FromBullet(node.Maxs()) - origin) * inverse;
            const Vec3 enter = glm::min(a, b);
            const Vec3 leave = glm::max(a, b);
            return std::max({enter.x, enter.y, enter.z, 0.f}) <= std::min({leave.x, leave.y, leave.z, length});
        };
        Walk(wantTriggers, passes, visit);
    }

private:
    template <class Test, class Visitor>
    void Walk(bool wantTriggers, const Test& test, Visitor& visit) const {
        if (const btDbvtNode* root = trees[wantTriggers].m_root) Walk(*root, test, visit);
    }
    template <class Test, class Visitor>
    static void Walk(const btDbvtNode& node, const Test& test, Visitor& visit) {
        if (!test(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<Shape*>(node.data));
        Walk(*node.childs[0], test, visit);
        Walk(*node.childs[1], test, visit);
    }

    void Update(Shape& shape);
    void Relink(Shape& shape);
    void Link(Shape& shape);
    void Unlink(Shape& shape);
    void Balance();

    btDbvt trees[2];  ///< Solids, then triggers.
    std::vector<Shape*> moved;
    std::vector<Shape*> carried;
    uint64_t lastId = 0;
    int linkedSinceBalancing = 0;
};

/// Whether the layers of the two colliders meet.
bool LayersMeet(const Shape& a, const Shape& b);

}  // namespace physics
