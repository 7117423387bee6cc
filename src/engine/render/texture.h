#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/gpu_slot.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that materials and the 2D layer draw with. Pixel rows run from the top down, as in a PNG, with straight
/// alpha; texture coordinates have (0, 0) at the bottom left. Nothing here needs a GL context.
class Texture {
public:
    enum class Format {
        Rgba,
        Coverage,  ///< One byte a pixel; drawn as white with that alpha.
        Target,    ///< Drawn into by a camera; has no pixels on the CPU.
    };

    /// The shared picture at an asset path without extension, or none. It is decoded when first needed.
    static TexturePtr Load(std::string_view path);
    /// From the bytes of a PNG or JPEG file; none when they are not a picture of a sane size.
    static TexturePtr Decode(std::string_view bytes);
    /// The same, for a picture that is shown now and then, such as a downloaded one: it keeps the file's bytes, a
    /// fraction of its pixels' room, and lets its pixels go as a picture read from an asset does, to decode them
    /// again when next needed.
    static TexturePtr DecodeKept(std::string bytes);
    /// Decode, shrunk to fit within `fit` pixels where it is larger, its shape kept: a picture from outside held to the
    /// size it is drawn at. Touches nothing shared, so a worker thread may call it.
    static TexturePtr DecodeFitted(std::string_view bytes, glm::ivec2 fit);
    static TexturePtr FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    /// Asks `colorAt(uv)` for the centre of every pixel.
    template <class ColorAt>
    static TexturePtr Generate(int width, int height, ColorAt colorAt);
    /// An empty one-channel picture, to be filled by Update.
    static TexturePtr Coverage(int width, int height);
    /// A picture for Camera::target.
    static TexturePtr Target(int width, int height);
    /// An RGBA picture, clear at first, drawn into by Update alone, whose pixels live on the GPU only: each block is
    /// kept until it is sent there, and nothing can be read back. For a page that packs other pictures.
    static TexturePtr WriteOnly(int width, int height);
    /// Lets go of the GPU's copy of every picture loaded by path: for when the world that drew them has gone. Each is
    /// sent again from its pixels, or decoded again from its file, when next drawn.
    static void ForgetLoadedOnGpu();
    static const TexturePtr& White();
    /// A white dot that fades to its rim: for glows, smoke and blob shadows.
    static const TexturePtr& SoftDot();

    std::string name;     ///< The asset path of a loaded picture.
    bool repeat = true;   ///< In the world; the 2D layer repeats only on request.
    bool mipmaps = true;  ///< Off for Coverage and Target.
    /// A picture whose finest shades do not matter, such as a surface of the town, may be kept on the GPU in less room
    /// while it is never updated: if opaque, in 16 bits a pixel (5, 6 and 5 bits of red, green and blue, dithered),
    /// half the room; if white throughout, as its alpha alone, a quarter.
    bool compact = false;

    int Width() const { return width; }
    int Height() const { return height; }
    Format PixelFormat() const { return format; }
    const std::vector<std::uint8_t>& Pixels() const;
    /// Keeps a picture made here whose pixels are seldom read again, such as one that is drawn from its copy on the
    /// GPU, as DecodeKept keeps a downloaded one: as the bytes of a PNG file, a fraction of their room, decoded again
    /// when next needed. Its pixels go now. A picture changed by Update keeps them.
    void KeepEncoded();
    /// The same, as `file`, the picture file it was decoded from, if it was not shrunk: one shrunk as it was decoded
    /// (DecodeFitted) keeps its pixels.
    void KeepEncoded(std::string file);
    /// Keeps a picture made here that costs little to make again, such as a picture of words, as the way to make it:
    /// `make` gives the same pixels as it has now. Its pixels go once handed to the GPU (TakePixels) and are made again
    /// when next needed. A picture changed by Update keeps them.
    void MakeAgainWith(std::function<std::vector<std::uint8_t>()> make);
    /// Frees the decoded pixels of a picture read from an asset or made by DecodeKept, and never changed since; Pixels
    /// decodes it again. Others keep theirs.
    void ReleasePixels() const;
    /// The pixels, for a reader done with the texture's own: a picture that ReleasePixels would free hands them over
    /// instead of copying them, and is released; others give a copy.
    std::vector<std::uint8_t> TakePixels() const;
    /// Lets go of the GPU's copy of a picture that will not be drawn for a while, such as a city's map once the city
    /// has gone: it is sent again from its pixels when next drawn. A target or a write-only picture, which has
    /// nothing to be sent again from, keeps its copy.
    void ForgetGpuCopy() const;
    /// Counts the changes made by Update.
    int Revision() const { return revision; }
    bool IsWriteOnly() const { return writeOnly; }
    /// A write-only picture's blocks since the last call, in the order drawn: (left, top, width, height) and rows.
    std::vector<std::pair<glm::ivec4, std::vector<std::uint8_t>>> TakeUnsentBlocks() const {
        return std::exchange(unsent, {});
    }
    /// Whether every pixel is known to have full alpha: found when its pixels are made or decoded, and kept through
    /// updates that are opaque too. A picture not decoded yet is not known to be.
    bool IsOpaque() const { return opaque; }

    /// Overwrites a block whose top left pixel is (x, y) with tightly packed rows in the texture's format.
    void Update(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block);
    /// The block (left, top, width, height) that holds every pixel Update has changed since the last call, if any:
    /// for a copy elsewhere that needs only that much sent again.
    std::optional<glm::ivec4> TakeChangedBlock() const { return std::exchange(changedBlock, std::nullopt); }
    Color Pixel(int x, int y) const;
    /// Bilinear, with texel centres at (i + 0.5) / size, wrapping on both axes.
    Color Sample(Vec2 uv) const;
    std::string EncodePng() const;

    mutable GpuSlot gpu;

private:
    static TexturePtr Make(int width, int height, Format format);
    static void AppendPixel(std::vector<std::uint8_t>& rgba, Color color);
    static TexturePtr ReadAsset(const std::string& path);
    /// A PNG file; `quickly` spends less time on its size.
    std::string Encode(bool quickly) const;
    static std::optional<std::string> ReadFile(const std::string& path);
    int Channels() const { return format == Format::Coverage ? 1 : 4; }
    /// Its pixels are decoded and could be decoded again from its file.
    bool CanReread() const;

    int width = 0, height = 0;
    Format format = Format::Rgba;
    mutable std::vector<std::uint8_t> pixels;
    mutable std::string encoded;  ///< The file's bytes until they are decoded.
    std::string kept;             ///< The file's bytes of a picture decoded again from them, not from its asset.
    std::function<std::vector<std::uint8_t>()> remake;  ///< Of a picture made again rather than decoded.
    mutable bool released = false;
    mutable bool opaque = false;
    bool fromAsset = false;
    bool writeOnly = false;
    mutable std::vector<std::pair<glm::ivec4, std::vector<std::uint8_t>>> unsent;
    int revision = 0;
    mutable std::optional<glm::ivec4> changedBlock;
};

template <class ColorAt>
TexturePtr Texture::Generate(int width, int height, ColorAt colorAt) {
    std::vector<std::uint8_t> rgba;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) AppendPixel(rgba, colorAt(Vec2((x + 0.5f) / width, (y + 0.5f) / height)));
    }
    return FromPixels(width, height, std::move(rgba));
}
