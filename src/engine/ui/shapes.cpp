#include "engine/ui/shapes.h"

namespace ui {
namespace {

float FittedRadius(const RoundRect& shape) {
    return Clamp(shape.radius, 0, std::min(shape.rect.Size().x, shape.rect.Size().y) / 2);
}

}  // namespace

RoundRect RoundRect::Grown(float margin) const {
    const Vec2 size = glm::max(rect.Size() + 2 * margin, 0.f);
    return {Rect::Around(rect.Centre(), size), FittedRadius(*this) + margin};
}

ShapePainter::ShapePainter(Painter& painter, const Placement& placement)
    : canvas(placement.rect), painter(painter), placement(placement), pixel(1 / placement.transform.Scale()) {}

void ShapePainter::Fill(const RoundRect& shape) {
    if (shape.rect.IsEmpty()) return;
    if (shape.radius <= 0) return Fan(Outline(shape, 0, 1));
    const RoundRect solid = shape.Grown(-pixel / 2), faded = shape.Grown(pixel / 2);
    Fan(Outline(solid, StepsFor(faded), 1));
    Band(solid, 1, faded, 0);
}

void ShapePainter::Stroke(const RoundRect& shape, float width) {
    const float inset = std::max(width, pixel), half = pixel / 2;
    Band(shape.Grown(-inset - half), 0, shape.Grown(-inset + half), 1);
    Band(shape.Grown(-inset + half), 1, shape.Grown(-half), 1);
    Band(shape.Grown(-half), 1, shape.Grown(half), 0);
}

void ShapePainter::Band(const RoundRect& inner, float innerAlpha, const RoundRect& outer, float outerAlpha) {
    const int steps = std::max(StepsFor(inner), StepsFor(outer));
    const std::vector<Vertex2D> in = Outline(inner, steps, innerAlpha), out = Outline(outer, steps, outerAlpha);
    std::vector<Vertex2D> quads;
    for (size_t i = 0; i < in.size(); ++i) {
        const size_t next = (i + 1) % in.size();
        quads.insert(quads.end(), {in[i], out[i], out[next], in[next]});
    }
    painter.Quads(texture, quads);
}

void ShapePainter::Sector(float amount) {
    constexpr int kSteps = 48;
    std::vector<Vertex2D> corners{Corner(canvas.Centre())};
    for (int step = 0; step <= std::ceil(amount * kSteps); ++step) {
        const float angle = 2 * kPi * std::min(static_cast<float>(step) / kSteps, amount);
        Vec2 reach(std::sin(angle), std::cos(angle));
        // A picture is swept out to its corners; plain colour makes a pie.
        if (texture) reach /= std::max(std::abs(reach.x), std::abs(reach.y));
        corners.push_back(Corner(canvas.Centre() + reach * canvas.Size() / 2.f));
    }
    Fan(corners);
}

void ShapePainter::Quad(const Rect& rect, Vec2 uvMin, Vec2 uvMax) {
    std::array<Vertex2D, 4> corners;
    const Vec2 fractions[] = {kBottomLeft, kTopLeft, kTopRight, kBottomRight};
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Corner(glm::mix(rect.min, rect.max, fractions[i]));
        corners[i].uv = glm::mix(uvMin, uvMax, fractions[i]);
    }
    painter.Quads(texture, corners);
}

Vertex2D ShapePainter::Corner(Vec2 point, float alpha) const {
    const Vec2 uv = (point - canvas.min) / glm::max(canvas.Size(), 1e-3f);
    Color color = Lerp(bottom, top, uv.y) * placement.tint;
    color.a *= alpha;
    return {placement.transform.Apply(point), uv, color};
}

void ShapePainter::Fan(const std::vector<Vertex2D>& corners) {
    std::vector<uint32_t> order;
    for (uint32_t i = 2; i < corners.size(); ++i) order.insert(order.end(), {0, i - 1, i});
    painter.Triangles(texture, corners, order);
}

std::vector<Vertex2D> ShapePainter::Outline(const RoundRect& shape, int steps, float alpha) const {
    const float radius = FittedRadius(shape);
    const Rect centres = shape.rect.Grown(-radius);
    const Vec2 quadrants[] = {kTopRight, kTopLeft, kBottomLeft, kBottomRight};
    std::vector<Vertex2D> outline;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const Vec2 centre = glm::mix(centres.min, centres.max, quadrants[quadrant]);
        for (int step = 0; step <= steps; ++step) {
            const float angle = (quadrant + static_cast<float>(step) / std::max(steps, 1)) * kPi / 2;
            outline.push_back(Corner(centre + radius * Vec2(std::cos(angle), std::sin(angle)), alpha));
        }
    }
    return outline;
}

int ShapePainter::StepsFor(const RoundRect& shape) const {
    return std::clamp(static_cast<int>(1.2f * std::sqrt(FittedRadius(shape) / pixel)) + 1, 1, 24);
}

}  // namespace ui
