#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/painter.h"

namespace gl {

/// Draws what a painter has recorded over the whole of the bound framebuffer.
class FlatPass {
public:
    void Draw(const Painter& painter);

private:
    void Upload(const Painter& painter);

    VertexArray layout;
    Buffer vertices, indices;
};

}  // namespace gl
