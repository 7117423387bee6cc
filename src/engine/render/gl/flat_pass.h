#pragma once

#include "engine/render/gl/flat_cover.h"
#include "engine/render/gl/handle.h"
#include "engine/render/gl/picture_atlas.h"
#include "engine/render/painter.h"

namespace gl {

/// Draws what a painter has recorded over the whole of the bound framebuffer. Neighbouring batches that differ only
/// in their pictures become one call: small pictures and letters come from one atlas, and small shapes of plain
/// colour join them. Software GL pays for every pixel that reads a texture, so wide plain shapes stay apart.
class FlatPass {
public:
    void Draw(const Painter& painter) {
        Prepare(painter);
        Submit();
    }
    /// Works out the calls for what the painter holds, without a call to GL: software GL can go on drawing what came
    /// before meanwhile. Submit draws them, before anything else is prepared.
    void Prepare(const Painter& painter);
    void Submit();

    /// Batches drawn in one call, with the one texture they read.
    struct Run {
        Painter::Batch batch;
        float plainArea = 0;  ///< Pixels of plain colour that read the texture for nothing.
        float shrink = 0;     ///< The most texels a pixel spans.
        bool opaque = false;  ///< Opaque throughout, so drawn without blending.
        bool fades = false;   ///< Has bands that fade by their corners' edges (Vertex2D::edge).
    };

    /// The painter's corners with their texture coordinates moved into the atlas, and which texture each reads.
    struct Corner {
        Vec2 position, uv;
        Color color;
        float source;
        Vec2 edge;
    };

private:
    /// Pixels of plain colour worth reading a texture for, to save a call.
    static constexpr float kWaste = 128 * 128;
    /// Up to this many texels a pixel, mipmapping with its bias would pick the full-size picture anyway, so sampling
    /// it alone gives the same colours without working out a level for every pixel. Rotated pictures keep a margin.
    static constexpr float kSharpShrink = 1.41f;
    /// The atlas holds each picture halved as often as it takes to be shown at most this many texels a pixel, so
    /// that it is read without mipmaps. Below two: a picture shown at half its size is averaged once, evenly, where
    /// mipmaps would pick the level pixel by pixel and leave its edges dotted.
    static constexpr float kAtlasSharpShrink = 1.9f;

    std::vector<Run> Gather(const Painter& painter);
    /// For each corner up to the index given, where the batch's picture lies in the atlas; none if it does not fit.
    std::vector<std::pair<std::uint32_t, PictureAtlas::Place>> PlaceInAtlas(const Painter::Batch& batch,
                                                                            std::span<const Vertex2D> from,
                                                                            std::span<const std::uint32_t> order);
    /// Adds a batch's triangles to those drawn and says where they start. A wide quad leaves out what later covers
    /// hide.
    std::size_t Append(std::size_t number, const Painter::Batch& batch, std::span<const std::uint32_t> batchOrder,
                       std::span<const flat_cover::Cover> covers);
    void Upload();

    PictureAtlas atlas;
    VertexArray layout;
    Buffer vertices, indices;
    std::vector<Corner> corners;
    std::vector<std::uint32_t> drawn;  ///< The corners of the triangles drawn, three by three.
    std::vector<Run> runs;             ///< Prepared.
    glm::ivec2 size{0};                ///< The painter's, in pixels.
};

}  // namespace gl
