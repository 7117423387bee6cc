/*
 * Composes transforms and finds the upright bounds of turned rectangles.
 */
#include "engine/ui/geometry.h"

namespace ui {

Transform Transform::Then(Vec2 offset, float degrees, Vec2 scale) const {
    const Vec2 along = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
    return {axes * glm::mat2(along * scale.x, Vec2(-along.y, along.x) * scale.y), Apply(offset)};
}

Rect Transform::Bounds(const Rect& rect) const {
    // A 100 by 20 rectangle turned by 90 degrees gets a size of 20 by 100.
    const Vec2 size = glm::abs(axes[0]) * rect.Size().x + glm::abs(axes[1]) * rect.Size().y;
    return Rect::Around(Apply(rect.Centre()), size);
}

}  // namespace ui
