#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace gl {

/// Opaque RGBA rows, `width` pixels long, as 5, 6 and 5 bits of red, green and blue. Shades are dithered so that a
/// smooth ramp keeps its mean; a pixel the same as its neighbours to the right and below is only rounded, so that an
/// even fill stays even.
std::vector<std::uint16_t> Rgb565(const std::vector<std::uint8_t>& rgba, int width);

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
    /// A write-only picture: made clear at its first upload, then sent block by block.
    void UploadUnsent(const Texture& texture);
    /// Sends again the block (left, top, width, height) of a picture of the size sent before.
    void UploadBlock(const Texture& texture, glm::ivec4 block);
    void MakeSurface(int samples);

    int width = 0, height = 0;
    bool compacted = false;  ///< Kept in fewer bits than the picture's, which a block update does not write into.
    std::optional<Surface> surface;
};

}  // namespace gl
