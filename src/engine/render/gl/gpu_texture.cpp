#include "engine/render/gl/gpu_texture.h"

#include <algorithm>

namespace gl {
namespace {

/// Uploading must not disturb the textures that a draw has bound already.
constexpr GLenum kUploadUnit = GL_TEXTURE15;

/// The pixels with their rows from the bottom up, as GL takes them. Software GL keeps its own copy in the same memory,
/// so a picture that can be read again from its file gives its pixels up for this.
std::vector<std::uint8_t> BottomUp(const Texture& texture) {
    std::vector<std::uint8_t> pixels = texture.TakePixels();
    const std::size_t rowBytes = pixels.size() / texture.Height();
    for (std::size_t top = 0, bottom = texture.Height() - 1; top < bottom; ++top, --bottom) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(top * rowBytes);
        std::swap_ranges(row, row + static_cast<std::ptrdiff_t>(rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
    }
    return pixels;
}

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const int alpha = rgba[pixel + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            rgba[channel] = (rgba[channel] * alpha + 127) / 255;
    }
    return rgba;
}

void Attach(GLenum attachment, GLuint buffer, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void GpuTexture::Upload(const Texture& texture) {
    const std::optional<glm::ivec4> changed = texture.TakeChangedBlock();
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A picture that has only had a block drawn into it since it was last sent sends that block: a software
    // renderer takes milliseconds for a whole page.
    if (changed && width == texture.Width() && height == texture.Height()) {
        UploadBlock(texture, *changed);
    } else {
        UploadWhole(texture);
    }
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::UploadWhole(const Texture& texture) {
    width = texture.Width();
    height = texture.Height();
    if (texture.PixelFormat() == Texture::Format::Coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, BottomUp(texture).data());
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        const std::vector<std::uint8_t> rgba = texture.PixelFormat() == Texture::Format::Target
                                                   ? std::vector<std::uint8_t>(std::size_t(width) * height * 4)
                                                   : Premultiplied(BottomUp(texture));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.mipmaps ? 1000 : 0);
}

void GpuTexture::UploadBlock(const Texture& texture, glm::ivec4 block) {
    const bool coverage = texture.PixelFormat() == Texture::Format::Coverage;
    const std::size_t channels = coverage ? 1 : 4, rowBytes = std::size_t(block.z) * channels;
    const std::vector<std::uint8_t>& pixels = texture.Pixels();
    std::vector<std::uint8_t> rows(rowBytes * block.w);
    for (int row = 0; row < block.w; ++row) {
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
    surface.emplace();
    surface->samples = samples;
    glBindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
    if (samples > 1) {
        surface->multisampled.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, surface->multisampled->framebuffer);
        Attach(GL_COLOR_ATTACHMENT0, surface->multisampled->color, GL_RGBA8, samples, width, height);
    }
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, surface->depth, GL_DEPTH24_STENCIL8, samples, width, height);
}

void GpuTexture::BeginDrawing(int samples) {
    if (!surface || surface->samples != samples) MakeSurface(samples);
    glBindFramebuffer(GL_FRAMEBUFFER,
                      surface->multisampled ? surface->multisampled->framebuffer : surface->framebuffer);
}

void GpuTexture::EndDrawing() const {
    if (!surface->multisampled) return;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface->multisampled->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface->framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GpuTexture::CopyTo(GLuint framebuffer, glm::ivec2 size) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace gl
