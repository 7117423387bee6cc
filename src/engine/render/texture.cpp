/*
 * Makes pictures from files, raw pixels or functions, and holds their CPU pixels only while they
 * are wanted. Pixels lie decoded in `pixels`, wait as file bytes in `encoded`, or are gone with
 * `released` set; Pixels() brings them back from the remake function, the kept bytes or the asset.
 * Letting go is allowed only at revision 0, because what Update writes exists in no file. Const
 * readers may therefore decode and rewrite the mutable members.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/storage/assets.h"

namespace {

/// Pixels a side. A download may claim any size, and decoding allocates what it claims.
constexpr int kLargestPicture = 8192;

const stbi_uc* Bytes(std::string_view text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

/// The PNG writer's settings are shared by every thread.
std::mutex pngSettings;

// Reads the header alone, so a file is turned down before its pixels are decoded. 8192 by 8192
// still passes, which is 256 MiB as RGBA.
bool ReadSize(std::string_view file, int& width, int& height) {
    if (!stbi_info_from_memory(Bytes(file), static_cast<int>(file.size()), &width, &height, nullptr)) return false;
    return width > 0 && height > 0 && width <= kLargestPicture && height <= kLargestPicture;
}

/// Empty for a damaged file.
std::vector<std::uint8_t> DecodeRgba(std::string_view file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the copy below can count four bytes a
    // pixel.
    stbi_uc* rgba = stbi_load_from_memory(Bytes(file), static_cast<int>(file.size()), &width, &height, &channels, 4);
    if (!rgba) return {};
    std::vector<std::uint8_t> pixels(rgba, rgba + std::size_t(width) * height * 4);
    stbi_image_free(rgba);
    return pixels;
}

bool NoneSeeThrough(std::span<const std::uint8_t> rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 255) return false;
    }
    return true;
}

// The remainder of a negative index is negative, hence the second step: -1 in a size of 4 gives
// -1, then 3. Needs a size above 0, which Make ensures.
int Wrap(int index, int size) {
    return (index % size + size) % size;
}

}  // namespace

TexturePtr Texture::Make(int width, int height, Format format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a texture needs a size");
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->format = format;
    texture->mipmaps = texture->repeat = format == Format::Rgba;
    return texture;
}

std::optional<std::string> Texture::ReadFile(const std::string& path) {
    std::optional<std::string> file = assets::Read(path + ".png");
    return file ? file : assets::Read(path + ".jpg");
}

// Checks the header but leaves the bytes in `encoded`; the first call of Pixels decodes them, and
// until then the picture does not count as opaque.
TexturePtr Texture::ReadAsset(const std::string& path) {
    std::optional<std::string> file = ReadFile(path);
    int width = 0, height = 0;
    if (!file || !ReadSize(*file, width, height)) return nullptr;
    TexturePtr texture = Make(width, height, Format::Rgba);
    texture->name = path;
    texture->fromAsset = true;
    texture->encoded = std::move(*file);
    return texture;
}

void Texture::ForgetLoadedOnGpu() {
    assets::ForEachMade<Texture>([](const Texture& texture) { texture.ForgetGpuCopy(); });
}

void Texture::ForgetGpuCopy() const {
    if (writeOnly || format == Format::Target) return;
    gpu = {};
}

TexturePtr Texture::Load(std::string_view path) {
    // A static's initialiser runs once, so the loader is registered at the first call, before
    // anything is loaded.
    [[maybe_unused]] static const bool registered = (assets::RegisterLoader<Texture>(ReadAsset), true);
    return assets::Load<Texture>(path);
}

TexturePtr Texture::Decode(std::string_view bytes) {
    int width = 0, height = 0;
    if (!ReadSize(bytes, width, height)) return nullptr;
    std::vector<std::uint8_t> rgba = DecodeRgba(bytes);
    return rgba.empty() ? nullptr : FromPixels(width, height, std::move(rgba));
}

TexturePtr Texture::DecodeKept(std::string bytes) {
    TexturePtr texture = Decode(bytes);
    if (!texture) return nullptr;
    // Must be set before ReleasePixels, which frees nothing unless there is a source to decode
    // again from.
    texture->kept = std::move(bytes);
    texture->ReleasePixels();
    return texture;
}

TexturePtr Texture::DecodeFitted(std::string_view bytes, glm::ivec2 fit) {
    TexturePtr texture = Decode(bytes);
    if (!texture || fit.x <= 0 || fit.y <= 0) return texture;
    // The tighter side decides, and 1.0 prevents enlarging: 1000 by 500 into 200 by 200 gives
    // min(1, 0.2, 0.4) = 0.2, so 200 by 100.
    const double scale = std::min({1.0, double(fit.x) / texture->width, double(fit.y) / texture->height});
    if (scale >= 1) return texture;
    // Rounds to the nearest pixel, but a very thin picture keeps at least one: a height of 1 at
    // scale 0.1 would round to 0, which Make refuses.
    const int width = std::max(1, int(texture->width * scale + 0.5)),
              height = std::max(1, int(texture->height * scale + 0.5));
    std::vector<std::uint8_t> fitted(std::size_t(width) * height * 4);
    stbir_resize_uint8_generic(texture->pixels.data(), texture->width, texture->height, 0, fitted.data(), width, height,
                               0, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    return FromPixels(width, height, std::move(fitted));
}

TexturePtr Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    TexturePtr texture = Make(width, height, Format::Rgba);
    if (rgba.size() != std::size_t(width) * height * 4) throw std::invalid_argument("pixels do not fill the texture");
    texture->pixels = std::move(rgba);
    texture->opaque = NoneSeeThrough(texture->pixels);
    return texture;
}

TexturePtr Texture::Coverage(int width, int height) {
    TexturePtr texture = Make(width, height, Format::Coverage);
    texture->pixels.resize(std::size_t(width) * height);
    return texture;
}

TexturePtr Texture::Target(int width, int height) {
    return Make(std::max(width, 1), std::max(height, 1), Format::Target);
}

TexturePtr Texture::WriteOnly(int width, int height) {
    TexturePtr texture = Make(width, height, Format::Rgba);
    texture->writeOnly = true;
    texture->mipmaps = false;
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromPixels(1, 1, {255, 255, 255, 255});
    return white;
}

const TexturePtr& Texture::SoftDot() {
    static const TexturePtr dot = Generate(64, 64, [](Vec2 uv) {
        // Reaches 0 at 1 / 2.05, about 0.49 from the centre, so the dot ends just inside the
        // picture's edge. Halfway there, alpha is 0.25 * 1.5 = 0.375.
        const float inside = Clamp01(1 - glm::length(uv - 0.5f) * 2.05f);
        return kWhite.WithAlpha(inside * inside * (2 - inside));
    });
    return dot;
}

void Texture::AppendPixel(std::vector<std::uint8_t>& rgba, Color color) {
    for (float channel : {color.r, color.g, color.b, color.a}) {
        rgba.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f));
    }
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    // Cleared at once, as every path below leaves the pixels filled again.
    const bool reread = std::exchange(released, false);
    if (reread && remake) {
        pixels = remake();
        pixels.resize(std::size_t(width) * height * Channels());
        return pixels;
    }
    if (reread) encoded = kept.empty() ? ReadFile(name).value_or("") : kept;
    // A reread that found no file goes on with empty bytes, so that it is reported and filled
    // below rather than returned as no pixels.
    if (encoded.empty() && !reread) return pixels;
    pixels = DecodeRgba(std::exchange(encoded, {}));
    if (pixels.empty()) ReportFault("damaged picture " + name);
    // A damaged picture becomes clear black at its stated size, so callers that index by width and
    // height stay in range. It runs before the opacity test, which would call an empty list
    // opaque.
    pixels.resize(std::size_t(width) * height * 4);
    opaque = NoneSeeThrough(pixels);
    return pixels;
}

bool Texture::CanReread() const {
    return (fromAsset || !kept.empty() || remake) && revision == 0 && !pixels.empty();
}

void Texture::ReleasePixels() const {
    if (!CanReread()) return;
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels);
    released = true;
}

std::vector<std::uint8_t> Texture::TakePixels() const {
    // Decodes first, since CanReread is false while there are no pixels.
    Pixels();
    if (!CanReread()) return pixels;
    released = true;
    return std::exchange(pixels, {});
}

void Texture::Update(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    const std::size_t rowBytes = std::size_t(blockWidth) * Channels();
    const bool inside = x >= 0 && y >= 0 && x + blockWidth <= width && y + blockHeight <= height;
    // Pixels() also decodes or restores the picture before the rows below are written into it. A
    // target has none and throws here; a write-only picture skips the test. A block longer than
    // needed is accepted and its tail ignored.
    if (!inside || (!writeOnly && Pixels().empty()) || block.size() < rowBytes * blockHeight) {
        throw std::out_of_range("the block does not fit the texture");
    }
    if (writeOnly) {
        unsent.emplace_back(glm::ivec4(x, y, blockWidth, blockHeight),
                            std::vector<std::uint8_t>(block.begin(), block.begin() + rowBytes * blockHeight));
        ++revision;
        gpu.stale = true;
        return;
    }
    for (int row = 0; row < blockHeight; ++row) {
        std::copy_n(&block[row * rowBytes], rowBytes, &pixels[(std::size_t(y + row) * width + x) * Channels()]);
    }
    // Can only turn from true to false: covering the last see-through pixel does not make the
    // picture opaque again.
    opaque = opaque && format == Format::Rgba && NoneSeeThrough(block.first(rowBytes * blockHeight));
    ++revision;
    const glm::ivec4 changed(x, y, blockWidth, blockHeight);
    if (!changedBlock) {
        changedBlock = changed;
    } else {
        // Grows the pending block to the rectangle around both: (0, 0, 10, 10) and (20, 5, 10, 10)
        // give (0, 0, 30, 15), untouched pixels between them included.
        const glm::ivec2 low = glm::min(glm::ivec2(*changedBlock), glm::ivec2(changed));
        const glm::ivec2 high = glm::max(glm::ivec2(*changedBlock) + glm::ivec2(changedBlock->z, changedBlock->w),
                                         glm::ivec2(changed) + glm::ivec2(changed.z, changed.w));
        changedBlock = glm::ivec4(low, high - low);
    }
    gpu.stale = true;
}

Color Texture::Pixel(int x, int y) const {
    if (format == Format::Target || writeOnly) return kClear;
    const std::uint8_t* pixel = &Pixels()[(std::size_t(Wrap(y, height)) * width + Wrap(x, width)) * Channels()];
    if (format == Format::Coverage) return kWhite.WithAlpha(pixel[0] / 255.f);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Color Texture::Sample(Vec2 uv) const {
    // Flips v, as rows run downwards, and moves texel centres to whole numbers: with width 4, u =
    // 0.125 gives 0, exactly the first column. At v = 1 the row is -0.5, an even blend of the top
    // row and, by wrapping, the bottom one.
    const Vec2 texel(uv.x * width - 0.5f, (1 - uv.y) * height - 0.5f);
    const glm::ivec2 corner(glm::floor(texel));
    const Vec2 weight = texel - Vec2(corner);
    const auto across = [&](int y) { return Lerp(Pixel(corner.x, y), Pixel(corner.x + 1, y), weight.x); };
    return Lerp(across(corner.y), across(corner.y + 1), weight.y);
}

std::string Texture::EncodePng() const {
    return Encode(false);
}

std::string Texture::Encode(bool quickly) const {
    std::string file;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // Decoding happens before the lock is taken, so other threads' encoding does not wait for it.
    // Targets and write-only pictures give an empty string.
    if (Pixels().empty()) return file;
    const std::lock_guard lock(pngSettings);
    // Rows as they are and the lightest compression: a third of the time, and of a picture of flat colours a file
    // hardly larger.
    stbi_write_force_png_filter = quickly ? 0 : -1;
    stbi_write_png_compression_level = quickly ? 1 : 8;
    stbi_write_png_to_func(append, &file, width, height, Channels(), pixels.data(), 0);
    stbi_write_force_png_filter = -1;
    stbi_write_png_compression_level = 8;
    return file;
}

void Texture::MakeAgainWith(std::function<std::vector<std::uint8_t>()> make) {
    // Ignored for a picture already changed, since `make` could not bring those changes back.
    if (revision == 0 && !writeOnly && format != Format::Target) remake = std::move(make);
}

void Texture::KeepEncoded() {
    if (format != Format::Rgba || revision != 0 || Pixels().empty()) return;
    kept = Encode(true);
    ReleasePixels();
}

void Texture::KeepEncoded(std::string file) {
    int fileWidth = 0, fileHeight = 0;
    // Pixels decodes the kept file at its own size, so a file of other dimensions would come back
    // with its rows out of step.
    if (!ReadSize(file, fileWidth, fileHeight) || fileWidth != width || fileHeight != height) return;
    if (format != Format::Rgba || revision != 0 || Pixels().empty()) return;
    kept = std::move(file);
    ReleasePixels();
}
