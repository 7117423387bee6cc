#include "engine/ui/shapes.h"

namespace ui {
namespace {

/// Which way each corner of an outline lies from its quadrant's centre, for `steps` segments a quadrant, from the
/// right anticlockwise. Outlines are drawn every frame; these are worked out once.
const std::vector<Vec2>& Directions(int steps) {
    static std::map<int, std::vector<Vec2>> known;
    std::vector<Vec2>& directions = known[steps];
    if (!directions.empty()) return directions;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (quadrant + static_cast<float>(step) / std::max(steps, 1)) * kPi / 2;
            directions.emplace_back(std::cos(angle), std::sin(angle));
        }
    }
    return directions;
}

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
    const int steps = StepsFor(faded);
    Solid(Outline(solid, steps, 1), steps, solid.rect.Size().x >= solid.rect.Size().y);
    Band(solid, 1, faded, 0);
}

void ShapePainter::Stroke(const RoundRect& shape, float width) {
    // Solid over its width, fading in over the pixel inside it and out over the pixel that straddles the edge.
    const float inset = std::max(width, pixel), half = pixel / 2;
    const float across = (inset + pixel) / pixel;
    Band(shape.Grown(-inset - half), 1, shape.Grown(half), 1, {Vec2(0, across), Vec2(across, 0)});
}

void ShapePainter::Shadow(const RoundRect& shape, float size) {
    const Vec2 drop(0, -size / 4);
    const RoundRect cast{{shape.rect.min + drop, shape.rect.max + drop}, shape.radius};
    // A soft edge hides the facets of its corners, so it takes half the segments that a sharp one would. Both bands
    // take as many, so that they meet without a seam.
    const RoundRect middle = cast.Grown(size * 0.35f), outer = cast.Grown(size);
    const int steps = std::max((StepsFor(outer) + 1) / 2, 2);
    Band(shape.Grown(-1), 1, middle, 0.35f, {Vec2(1), Vec2(1)}, steps);
    Band(middle, 0.35f, outer, 0, {Vec2(1), Vec2(1)}, steps);
}

void ShapePainter::Band(const RoundRect& inner, float innerAlpha, const RoundRect& outer, float outerAlpha,
                        std::array<Vec2, 2> edges) {
    Band(inner, innerAlpha, outer, outerAlpha, edges, std::max(StepsFor(inner), StepsFor(outer)));
}

void ShapePainter::Band(const RoundRect& inner, float innerAlpha, const RoundRect& outer, float outerAlpha,
                        std::array<Vec2, 2> edges, int steps) {
    // The inner outline, then the outer one; each corner is shared by the quads on either side of it.
    std::vector<Vertex2D> corners = Outline(inner, steps, innerAlpha, edges[0]);
    const auto count = static_cast<uint32_t>(corners.size());
    const std::vector<Vertex2D> out = Outline(outer, steps, outerAlpha, edges[1]);
    corners.insert(corners.end(), out.begin(), out.end());
    std::vector<uint32_t> order;
    order.reserve(std::size_t(count) * 6);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        order.insert(order.end(), {i, count + i, count + next, i, count + next, next});
    }
    painter.Triangles(texture, corners, order);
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

Vertex2D ShapePainter::Corner(Vec2 point, float alpha, Vec2 edge) const {
    const Vec2 uv = (point - canvas.min) / glm::max(canvas.Size(), 1e-3f);
    Color color = Lerp(bottom, top, uv.y) * placement.tint;
    color.a *= alpha;
    return {placement.transform.Apply(point), uv, color, edge};
}

void ShapePainter::Fan(const std::vector<Vertex2D>& corners) {
    std::vector<uint32_t> order;
    for (uint32_t i = 2; i < corners.size(); ++i) order.insert(order.end(), {0, i - 1, i});
    painter.Triangles(texture, corners, order);
}

void ShapePainter::Solid(const std::vector<Vertex2D>& outline, int steps, bool wide) {
    // A fan from one corner would lay long slivers across the shape, and a software renderer pays for every block
    // of pixels along every edge. So each corner is a small fan of its own, and the rest is three quads side by side
    // whose shared edges run across the shape's short side.
    const auto first = [&](int quadrant) { return static_cast<uint32_t>(quadrant * (steps + 1)); };
    const auto last = [&](int quadrant) { return first(quadrant) + static_cast<uint32_t>(steps); };
    std::vector<uint32_t> order;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (uint32_t step = 1; step < static_cast<uint32_t>(steps); ++step) {
            order.insert(order.end(), {first(quadrant), first(quadrant) + step, first(quadrant) + step + 1});
        }
    }
    // The quadrants run anticlockwise from the right: top right, top left, bottom left, bottom right.
    const auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        order.insert(order.end(), {a, b, c, a, c, d});
    };
    if (wide) {
        quad(last(0), first(1), last(2), first(3));
        quad(first(1), last(1), first(2), last(2));
        quad(first(3), last(3), first(0), last(0));
    } else {
        quad(last(1), first(2), last(3), first(0));
        quad(first(0), last(0), first(1), last(1));
        quad(first(2), last(2), first(3), last(3));
    }
    painter.Triangles(texture, outline, order);
}

std::vector<Vertex2D> ShapePainter::Outline(const RoundRect& shape, int steps, float alpha, Vec2 edge) const {
    const float radius = FittedRadius(shape);
    const Rect centres = shape.rect.Grown(-radius);
    const Vec2 quadrants[] = {kTopRight, kTopLeft, kBottomLeft, kBottomRight};
    const std::vector<Vec2>& directions = Directions(steps);
    std::vector<Vertex2D> outline;
    outline.reserve(directions.size());
    for (size_t i = 0; i < directions.size(); ++i) {
        const Vec2 centre = glm::mix(centres.min, centres.max, quadrants[i / (steps + 1)]);
        outline.push_back(Corner(centre + radius * directions[i], alpha, edge));
    }
    return outline;
}

int ShapePainter::StepsFor(const RoundRect& shape) const {
    return std::clamp(static_cast<int>(1.2f * std::sqrt(FittedRadius(shape) / pixel)) + 1, 1, 24);
}

}  // namespace ui
