#pragma once

#include "engine/render/painter.h"
#include "engine/ui/frame.h"

namespace ui {

/// A rectangle with round corners.
struct RoundRect {
    Rect rect;
    float radius = 0;

    RoundRect Grown(float margin) const;
};

/// Paints shapes in a frame's own units. Edges are smoothed by a fringe of triangles one pixel wide, which stays sharp
/// at any size and costs a software renderer next to nothing.
class ShapePainter {
public:
    ShapePainter(Painter& painter, const Placement& placement);

    /// Where the whole texture lies, and over which the gradient runs.
    Rect canvas;
    TexturePtr texture;
    Color top, bottom;

    void SetColor(Color color) { top = bottom = color; }
    void Fill(const RoundRect& shape);
    void Stroke(const RoundRect& shape, float width);
    /// The band between two outlines, with an opacity at each, and the pixels to its sides (see Vertex2D::edge).
    void Band(const RoundRect& inner, float innerAlpha, const RoundRect& outer, float outerAlpha,
              std::array<Vec2, 2> edges = {Vec2(1), Vec2(1)});
    /// A soft shadow cast a little downwards, from just inside the shape to `size` beyond it.
    void Shadow(const RoundRect& shape, float size);
    /// The part of the canvas swept clockwise from the top; `amount` is 0..1.
    void Sector(float amount);
    void Quad(const Rect& rect, Vec2 uvMin, Vec2 uvMax);

private:
    void Band(const RoundRect& inner, float innerAlpha, const RoundRect& outer, float outerAlpha,
              std::array<Vec2, 2> edges, int steps);
    Vertex2D Corner(Vec2 point, float alpha = 1, Vec2 edge = Vec2(1)) const;
    void Fan(const std::vector<Vertex2D>& corners);
    /// Fills an outline of four rounded corners with `steps` segments each; `wide` when it is wider than tall.
    void Solid(const std::vector<Vertex2D>& outline, int steps, bool wide);
    std::vector<Vertex2D> Outline(const RoundRect& shape, int steps, float alpha, Vec2 edge = Vec2(1)) const;
    int StepsFor(const RoundRect& shape) const;

    Painter& painter;
    const Placement& placement;
    float pixel;  ///< Units.
};

}  // namespace ui
