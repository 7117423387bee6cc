#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

/// A corner of a 2D triangle.
struct Vertex2D {
    Vec2 position{0, 0};  ///< Pixels from the bottom left of the screen.
    Vec2 uv{0, 0};        ///< (0, 0) is the picture's bottom left.
    Color color{1, 1, 1, 1};
    /// Pixels to the two sides of a band that fades in and out across its width; where the nearer is under one, it
    /// fades the colour by as much. A band drawn so takes one row of triangles where ramps of vertex colour take
    /// three.
    Vec2 edge{1, 1};
};

/// Records the flat triangles that are drawn over the cameras' pictures, in order, whichever way they wind.
/// Neighbouring draws with the same texture and state become one batch. Recording needs no GL context.
class Painter {
public:
    struct Style {
        bool additive = false;
        bool repeat = false;  ///< Tile the texture instead of clamping it.
        bool grey = false;    ///< Drain the colour, for something locked or disabled.
        bool opaque = false;  ///< Replace what lies below instead of blending over it; cheaper for a whole picture.

        bool operator==(const Style&) const = default;
    };

    enum class Stencil { Test, Raise, Lower };

    /// A run of indices drawn in one call.
    struct Batch {
        TexturePtr texture;
        Style style;
        Vec4 clip{0};  ///< Left, bottom, right, top.
        Stencil stencil = Stencil::Test;
        int maskDepth = 0;
        std::size_t firstIndex = 0, indexCount = 0;
    };

    Painter(int width, int height);

    /// Forgets what was recorded and starts again at another size, keeping the memory for the next frame.
    void Clear(int width, int height);

    Style style;  ///< Holds for the draws that follow.

    Vec2 Size() const { return size; }

    /// No texture draws plain colour.
    void Triangles(const TexturePtr& texture, std::span<const Vertex2D> corners, std::span<const std::uint32_t> order);
    /// Every four corners, in order around their edge, make a quad.
    void Quads(const TexturePtr& texture, std::span<const Vertex2D> corners);
    void Rectangle(const TexturePtr& texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin = {0, 0},
                   Vec2 uvMax = {1, 1});

    /// Limits drawing to a rectangle, within the limits already set.
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();

    /// What is drawn between BeginMask and EndMask is not shown: where its alpha is above a half it lets the later
    /// draws through, until PopMask. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();

    const std::vector<Vertex2D>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// Counts the indices from `firstIndex` on into the last batch, or into a new one when the state has changed.
    void Commit(const TexturePtr& texture, std::size_t firstIndex);

    Vec2 size;
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<std::uint32_t> quadOrder;  ///< Kept between calls of Quads.
    std::vector<Vec4> clips;
    std::vector<std::pair<std::size_t, std::size_t>> masks;  ///< The batches that shaped each open mask.
    bool shapingMask = false;
};
