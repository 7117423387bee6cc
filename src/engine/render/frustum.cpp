/*
 * Takes six clip planes out of a matrix once, then tests boxes against them with dot products; the
 * planes stay unnormalised, since only signs are read.
 */
#include "engine/render/frustum.h"

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return Touches(box, Vec3(0));
}

bool Frustum::Touches(const Bounds& box, Vec3 sweep) const {
    if (box.IsEmpty()) return false;
    const Vec3 centre = box.Centre();
    const Vec3 half = box.Size() * 0.5f;
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        // The plane's value at the box corner farthest inside; a sweep counts only where it points
        // inward.
        const float inmost = glm::dot(normal, centre) + glm::dot(glm::abs(normal), half) + plane.w;
        if (inmost + std::max(0.f, glm::dot(normal, sweep)) < 0) return false;
    }
    return true;
}
