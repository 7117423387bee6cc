/*
 * Sends a texture's pixels to GL, and lets a target be drawn into and copied out. Upload takes one
 * of three ways: the unsent blocks of a write-only picture, the one block that changed, or the
 * whole picture, which may then be stored in 16 or 8 bits a pixel. Rows arrive top first and leave
 * bottom first, so block positions are flipped as well. Drawing into a target needs an upload
 * first, for its size and storage, and then goes through BeginDrawing, EndDrawing and CopyTo,
 * which share the framebuffers in `surface`.
 */
#include "engine/render/gl/gpu_texture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace gl {
namespace {

/// Uploading must not disturb the textures that a draw has bound already.
constexpr GLenum kUploadUnit = GL_TEXTURE15;

/// The pixels with their rows from the bottom up, as GL takes them. Software GL keeps its own copy in the same memory,
/// so a picture that can be read again from its file gives its pixels up for this.
std::vector<std::uint8_t> BottomUp(const Texture& texture) {
    std::vector<std::uint8_t> pixels = texture.TakePixels();
    // Worked out from the size, so that it holds for one channel as well as four. The height must
    // not be zero.
    const std::size_t rowBytes = pixels.size() / texture.Height();
    // Swaps rows from the outside in; with five rows, 0 and 4, then 1 and 3, while row 2 stays.
    // The test comes out right for a single row too.
    for (std::size_t top = 0, bottom = texture.Height() - 1; top < bottom; ++top, --bottom) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(top * rowBytes);
        std::swap_ranges(row, row + static_cast<std::ptrdiff_t>(rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
    }
    return pixels;
}

// Adding 127 before the division rounds to the nearest: 200 at alpha 128 is 25727 / 255, so 100.
// Opaque pixels would not change and are skipped.
std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const int alpha = rgba[pixel + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            rgba[channel] = (rgba[channel] * alpha + 127) / 255;
    }
    return rgba;
}

/// Ordered dithering over 4 by 4 pixels, in sixteenths of one step, so that a smooth ramp keeps its mean rather than
/// breaking into bands.
constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The offset, under half a step either way, decides which neighbour a value between two steps goes
// to. In 5 bits 100 is 12.16 steps: it becomes 13 at three of the sixteen dither levels and 12 at
// the rest, a mean of 12.19.
std::uint16_t Quantised(std::uint8_t value, int bits, float offset) {
    const int steps = (1 << bits) - 1;
    return static_cast<std::uint16_t>(
        std::clamp(static_cast<int>(std::lround(value * steps / 255.f + offset)), 0, steps));
}

/// A channel's 16-bit field for each 8-bit value, at each of the dither's sixteen offsets and at none (the last row):
/// looked up, a page of a million pixels packs in a few milliseconds rather than tens.
struct PackedChannels {
    static constexpr int kUndithered = 16;
    std::array<std::array<std::uint16_t, 256>, kUndithered + 1> red, green, blue;
};

// The tables are filled at the first call and kept. Their fields are already shifted into place,
// so a pixel is three lookups joined by OR.
const PackedChannels& Channels565() {
    static const PackedChannels channels = [] {
        PackedChannels made{};
        for (int level = 0; level <= PackedChannels::kUndithered; ++level) {
            // Levels 0 to 15 give -0.469 to 0.469, evenly about zero, so that dithering neither
            // lightens nor darkens a picture.
            const float offset = level == PackedChannels::kUndithered ? 0 : (level + 0.5f) / 16.f - 0.5f;
            for (int value = 0; value < 256; ++value) {
                const auto byte = static_cast<std::uint8_t>(value);
                made.red[level][value] = static_cast<std::uint16_t>(Quantised(byte, 5, offset) << 11);
                made.green[level][value] = static_cast<std::uint16_t>(Quantised(byte, 6, offset) << 5);
                made.blue[level][value] = Quantised(byte, 5, offset);
            }
        }
        return made;
    }();
    return channels;
}

// Alpha is left out of the test, but the colour of fully transparent pixels counts: one that is
// black under zero alpha makes the picture not white.
bool AllWhite(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        if (rgba[pixel] != 255 || rgba[pixel + 1] != 255 || rgba[pixel + 2] != 255) return false;
    }
    return true;
}

/// Alpha only: every channel reads the one that is kept, which premultiplied white is.
void ReadAllFromRed(bool fromRed) {
    const GLint green = fromRed ? GL_RED : GL_GREEN, blue = fromRed ? GL_RED : GL_BLUE,
                alpha = fromRed ? GL_RED : GL_ALPHA;
    // The swizzle belongs to the bound texture and outlasts a new glTexImage2D, so a texture that
    // goes back to RGBA has to have it set back.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, green);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, blue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha);
}

/// One channel of a picture's alpha.
std::vector<std::uint8_t> Alphas(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> alphas(rgba.size() / 4);
    for (std::size_t pixel = 0; pixel < alphas.size(); ++pixel) alphas[pixel] = rgba[pixel * 4 + 3];
    return alphas;
}

// Attaches to whichever framebuffer is bound at the time. One sample is passed as 0, plain
// storage, to match the texture that the same framebuffer may hold.
void Attach(GLenum attachment, GLuint buffer, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

std::vector<std::uint16_t> Rgb565(const std::vector<std::uint8_t>& rgba, int width) {
    const std::size_t count = rgba.size() / 4, row = std::size_t(width);
    const auto same = [&](std::size_t a, std::size_t b) { return std::memcmp(&rgba[a * 4], &rgba[b * 4], 3) == 0; };
    const PackedChannels& channels = Channels565();
    std::vector<std::uint16_t> packed(count);
    // With no width the inner loop would never move `pixel` on, and the outer one would not end.
    if (row == 0) return packed;
    for (std::size_t top = 0, pixel = 0; pixel < count; ++top) {
        const int* dither = kDither[top % 4];
        for (std::size_t x = 0; x < row && pixel < count; ++x, ++pixel) {
            // A neighbour beyond the right or bottom edge counts as the same. The last pixels of a
            // fill before another colour do differ from a neighbour, and are dithered.
            const bool even =
                (x + 1 == row || same(pixel, pixel + 1)) && (pixel + row >= count || same(pixel, pixel + row));
            const int level = even ? PackedChannels::kUndithered : dither[x % 4];
            const std::uint8_t* at = &rgba[pixel * 4];
            packed[pixel] = static_cast<std::uint16_t>(channels.red[level][at[0]] | channels.green[level][at[1]] |
                                                       channels.blue[level][at[2]]);
        }
    }
    return packed;
}

void GpuTexture::Upload(const Texture& texture) {
    const std::optional<glm::ivec4> changed = texture.TakeChangedBlock();
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, image);
    // Rows are packed without gaps, while GL by default expects them to start at multiples of four
    // bytes: a one-channel row of 5 pixels would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.IsWriteOnly()) return UploadUnsent(texture);
    // A picture that has only had a block drawn into it since it was last sent sends that block: a software
    // renderer takes milliseconds for a whole page.
    if (changed && width == texture.Width() && height == texture.Height() && !compacted) {
        // A new copy has width 0 and so never comes this way first. A compacted one goes whole,
        // since its storage is not the RGBA that a block is sent as.
        UploadBlock(texture, *changed);
    } else {
        UploadWhole(texture);
    }
    // Either way only the full-size level was sent, so the smaller ones are made anew from it.
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::UploadWhole(const Texture& texture) {
    width = texture.Width();
    height = texture.Height();
    compacted = false;
    if (texture.PixelFormat() == Texture::Format::Coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, BottomUp(texture).data());
        ReadAllFromRed(true);
    } else if (texture.PixelFormat() == Texture::Format::Target) {
        // Zeros are sent rather than a null pointer, which would leave the contents undefined.
        const std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    } else {
        std::vector<std::uint8_t> rgba = BottomUp(texture);
        // Whether it is opaque is known once its pixels are decoded, which BottomUp makes sure of.
        compacted = texture.compact && texture.Revision() == 0;
        // White is looked for only in pictures that are not opaque, as opaque ones go to 565
        // whatever their colour.
        const bool opaque = compacted && texture.IsOpaque(), white = compacted && !opaque && AllWhite(rgba);
        // Until here it said that fewer bits were allowed; from here, that they are used, which is
        // what Upload asks before it sends a block.
        compacted = opaque || white;
        ReadAllFromRed(white);
        if (opaque) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB565, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                         Rgb565(rgba, width).data());
        } else if (white) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, Alphas(rgba).data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         Premultiplied(std::move(rgba)).data());
        }
    }
    // With no smaller levels, a top level of 0 keeps the texture complete even under a filter that
    // reads mipmaps; 1000 is GL's default.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.mipmaps ? 1000 : 0);
}

void GpuTexture::UploadUnsent(const Texture& texture) {
    if (width != texture.Width() || height != texture.Height()) {
        width = texture.Width();
        height = texture.Height();
        // The blocks sent below need not cover the picture, so the rest has to start out
        // transparent.
        const std::vector<std::uint8_t> clear(std::size_t(width) * height * 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        ReadAllFromRed(false);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    for (auto& [block, rows] : texture.TakeUnsentBlocks()) {
        const std::size_t rowBytes = std::size_t(block.z) * 4;
        std::vector<std::uint8_t> bottomUp(rows.size());
        for (int row = 0; row < block.w; ++row) {
            std::copy_n(&rows[std::size_t(block.w - 1 - row) * rowBytes], rowBytes, &bottomUp[row * rowBytes]);
        }
        // GL counts from the bottom: in a picture 256 high, a block 20 high at 10 from the top
        // starts at 256 - 10 - 20 = 226.
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, height - block.y - block.w, block.z, block.w, GL_RGBA,
                        GL_UNSIGNED_BYTE, Premultiplied(std::move(bottomUp)).data());
    }
}

void GpuTexture::UploadBlock(const Texture& texture, glm::ivec4 block) {
    const bool coverage = texture.PixelFormat() == Texture::Format::Coverage;
    const std::size_t channels = coverage ? 1 : 4, rowBytes = std::size_t(block.z) * channels;
    const std::vector<std::uint8_t>& pixels = texture.Pixels();
    std::vector<std::uint8_t> rows(rowBytes * block.w);
    for (int row = 0; row < block.w; ++row) {
        // Starts with the block's lowest row. In an RGBA picture 100 wide, the block (10, 20, 30,
        // 5) first reads row 24, from byte (24 * 100 + 10) * 4 = 9640. `width` may be used since
        // Upload has checked that it is the texture's.
        const std::size_t from = (std::size_t(block.y + block.w - 1 - row) * width + block.x) * channels;
        std::copy_n(&pixels[from], rowBytes, &rows[row * rowBytes]);
    }
    const int bottom = height - block.y - block.w;
    if (coverage) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, bottom, block.z, block.w, GL_RED, GL_UNSIGNED_BYTE, rows.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, bottom, block.z, block.w, GL_RGBA, GL_UNSIGNED_BYTE,
                        Premultiplied(std::move(rows)).data());
    }
}

void GpuTexture::MakeSurface(int samples) {
    // Replaces any surface made before, whose handles delete their GL objects.
    surface.emplace();
    surface->samples = samples;
    glBindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
    if (samples > 1) {
        surface->multisampled.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, surface->multisampled->framebuffer);
        Attach(GL_COLOR_ATTACHMENT0, surface->multisampled->color, GL_RGBA8, samples, width, height);
    }
    // Goes to the framebuffer bound last: the multisampled one if there is one, otherwise the
    // texture's own. Depth therefore has the same number of samples as the colour drawn beside it.
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, surface->depth, GL_DEPTH24_STENCIL8, samples, width, height);
}

void GpuTexture::BeginDrawing(int samples) {
    if (!surface || surface->samples != samples) MakeSurface(samples);
    glBindFramebuffer(GL_FRAMEBUFFER,
                      surface->multisampled ? surface->multisampled->framebuffer : surface->framebuffer);
}

void GpuTexture::EndDrawing() const {
    // With one sample the drawing went straight into the texture. BeginDrawing must have made the
    // surface.
    if (!surface->multisampled) return;
    // The scissor also clips blits, and would leave part of the picture unresolved.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface->multisampled->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface->framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Reads the texture's own framebuffer, so a multisampled target shows its new picture only after
// EndDrawing. The destination is left bound for both reading and drawing.
void GpuTexture::CopyTo(GLuint framebuffer, glm::ivec2 size) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace gl
