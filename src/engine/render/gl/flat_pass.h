#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/gl/picture_atlas.h"
#include "engine/render/painter.h"

namespace gl {

/// Draws what a painter has recorded over the whole of the bound framebuffer. Neighbouring batches that differ only
/// in their pictures become one call: small pictures come from one atlas, letters from their own page, and plain
/// colour from neither.
class FlatPass {
public:
    void Draw(const Painter& painter);

    /// Batches drawn in one call.
    struct Run {
        Painter::Batch batch;  ///< Its texture is the one on the picture unit.
        TexturePtr letters;    ///< The page of letters on the letter unit.
        bool textured = false;
    };

private:
    std::vector<Run> Gather(const Painter& painter);
    void Upload(const Painter& painter);

    PictureAtlas atlas;
    VertexArray layout;
    Buffer vertices, indices;
    /// The painter's corners with their texture coordinates moved into the atlas, and which texture each reads.
    struct Corner {
        Vec2 position, uv;
        Color color;
        float source;
    };
    std::vector<Corner> corners;
};

}  // namespace gl
