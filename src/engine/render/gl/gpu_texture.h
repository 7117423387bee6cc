#pragma once

#include <optional>

#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace gl {

/// A texture on the GPU, with its colours premultiplied by alpha so that edges filter without dark fringes.
class GpuTexture : public Resident {
public:
    Image image;

    void Upload(const Texture& texture);

    /// Targets only: binds the framebuffer to draw into. EndDrawing makes the picture readable.
    void BeginDrawing(int samples);
    void EndDrawing() const;
    /// Targets only: stretches the picture over a framebuffer `size` pixels large, filtered.
    void CopyTo(GLuint framebuffer, glm::ivec2 size) const;

private:
    struct Multisampled {
        Framebuffer framebuffer;
        Renderbuffer color;
    };
    struct Surface {
        int samples = 0;
        Framebuffer framebuffer;
        Renderbuffer depth;
        std::optional<Multisampled> multisampled;
    };

    void UploadWhole(const Texture& texture);
    /// Sends again the block (left, top, width, height) of a picture of the size sent before.
    void UploadBlock(const Texture& texture, glm::ivec4 block);
    void MakeSurface(int samples);

    int width = 0, height = 0;
    std::optional<Surface> surface;
};

}  // namespace gl
