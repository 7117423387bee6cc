#include "engine/render/gl/picture_atlas.h"

#include <algorithm>
#include <tuple>

namespace gl {
namespace {

constexpr int kSide = 1024;
/// Pixels of repeated edge around each block, so that filtering and the first mipmaps never reach a neighbour.
constexpr int kPadding = 4;
/// A block that has not been drawn for this many calls of Tidy may go when the page is packed anew.
constexpr long kForgetAfter = 8;
/// Calls of Tidy between two packings.
constexpr long kRepackPause = 120;

/// Texture coordinates run from the bottom up; the page's rows from the top down.
PictureAtlas::Place PlaceAt(glm::ivec2 corner, glm::ivec2 size) {
    return {Vec2(corner.x, kSide - corner.y - size.y) / float(kSide),
            Vec2(corner.x + size.x, kSide - corner.y) / float(kSide)};
}

std::uint64_t Hash(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

int RoundUp(int value) {
    return (value + kPadding - 1) / kPadding * kPadding;
}

}  // namespace

bool PictureAtlas::KeyOrder::operator()(const Key& a, const Key& b) const {
    const auto tied = [](const Key& key) {
        const auto& [picture, block, halvings] = key;
        return std::tuple(picture, block.x, block.y, block.z, block.w, halvings);
    };
    return tied(a) < tied(b);
}

PictureAtlas::PictureAtlas() {
    Clear();
}

void PictureAtlas::Clear() {
    page = Texture::WriteOnly(kSide, kSide);
    page->repeat = false;
    entries.clear();
    shelf = glm::ivec2(0);
    shelfHeight = 0;
    full = false;
}

bool PictureAtlas::Reserve(glm::ivec2 size, glm::ivec2& corner) {
    const glm::ivec2 padded(RoundUp(size.x) + 2 * kPadding, RoundUp(size.y) + 2 * kPadding);
    if (shelf.x + padded.x > kSide) shelf = {0, shelf.y + shelfHeight}, shelfHeight = 0;
    if (shelf.y + padded.y > kSide) return false;
    corner = shelf + kPadding;
    shelf.x += padded.x;
    shelfHeight = std::max(shelfHeight, padded.y);
    return true;
}

void PictureAtlas::Copy(const Texture& picture, glm::ivec4 block, Entry& entry) {
    const glm::ivec2 size = entry.size;
    const std::vector<std::uint8_t>& pixels = picture.Pixels();
    const bool letters = picture.PixelFormat() == Texture::Format::Coverage;
    // Each pixel of the copy averages the pixels of the block that it stands for.
    const bool halved = size != glm::ivec2(block.z, block.w);
    const auto average = [&](glm::ivec2 at, std::uint8_t* to) {
        if (!halved) {
            const std::size_t from = std::size_t(block.y + at.y) * picture.Width() + block.x + at.x;
            if (!letters) return static_cast<void>(std::copy_n(&pixels[from * 4], 4, to));
            std::fill_n(to, 3, 255);
            to[3] = pixels[from];
            return;
        }
        const glm::ivec2 low = glm::ivec2(block) + at * glm::ivec2(block.z, block.w) / size;
        const glm::ivec2 high = glm::max(low + 1, glm::ivec2(block) + (at + 1) * glm::ivec2(block.z, block.w) / size);
        glm::uvec4 sum(0);
        for (int row = low.y; row < high.y; ++row) {
            for (int column = low.x; column < high.x; ++column) {
                const std::size_t from = std::size_t(row) * picture.Width() + column;
                sum += letters ? glm::uvec4(255, 255, 255, pixels[from])
                               : glm::uvec4(pixels[from * 4], pixels[from * 4 + 1], pixels[from * 4 + 2],
                                            pixels[from * 4 + 3]);
            }
        }
        const unsigned count = unsigned(high.x - low.x) * unsigned(high.y - low.y);
        for (int channel = 0; channel < 4; ++channel) to[channel] = std::uint8_t((sum[channel] + count / 2) / count);
    };
    const glm::ivec2 outer = size + 2 * kPadding;
    std::vector<std::uint8_t> copy(std::size_t(outer.x) * outer.y * 4);
    std::vector<std::uint8_t> inner(std::size_t(size.x) * size.y * 4);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) average({x, y}, &inner[(std::size_t(y) * size.x + x) * 4]);
    }
    for (int y = 0; y < outer.y; ++y) {
        const int row = std::clamp(y - kPadding, 0, size.y - 1);
        for (int x = 0; x < outer.x; ++x) {
            const int column = std::clamp(x - kPadding, 0, size.x - 1);
            std::copy_n(&inner[(std::size_t(row) * size.x + column) * 4], 4, &copy[(std::size_t(y) * outer.x + x) * 4]);
        }
    }
    // A letter page's revision moves with every new letter, and sending a block again takes the software renderer
    // time: a copy that has not changed stays as it is.
    const std::uint64_t written = Hash(copy);
    if (written != entry.written) {
        const glm::ivec2 from = entry.corner - kPadding;
        page->Update(from.x, from.y, outer.x, outer.y, copy);
        entry.written = written;
    }
    picture.ReleasePixels();
}

std::optional<PictureAtlas::Place> PictureAtlas::Find(const TexturePtr& picture, int halvings) {
    if (picture->PixelFormat() != Texture::Format::Rgba || picture->IsWriteOnly()) return std::nullopt;
    return FindBlock(picture, {0, 0, picture->Width(), picture->Height()}, std::clamp(halvings, 0, 8));
}

std::optional<PictureAtlas::Place> PictureAtlas::FindLetter(const TexturePtr& letters, glm::ivec4 pixels) {
    const bool inside = pixels.x >= 0 && pixels.y >= 0 && pixels.z > 0 && pixels.w > 0 &&
                        pixels.x + pixels.z <= letters->Width() && pixels.y + pixels.w <= letters->Height();
    if (letters->PixelFormat() != Texture::Format::Coverage || !inside) return std::nullopt;
    return FindBlock(letters, pixels, 0);
}

std::optional<PictureAtlas::Place> PictureAtlas::FindBlock(const TexturePtr& picture, glm::ivec4 block, int halvings) {
    if (block.z > kLargest || block.w > kLargest) return std::nullopt;
    const Key key(picture.get(), block, halvings);
    auto found = entries.find(key);
    // The address of a picture that has gone may come back as a new one.
    if (found != entries.end() && found->second.picture.lock() != picture) {
        entries.erase(found);
        found = entries.end();
    }
    if (found == entries.end()) {
        // As a mipmap: halved and rounded down, never below a pixel.
        const glm::ivec2 size = glm::max(glm::ivec2(block.z, block.w) >> halvings, 1);
        glm::ivec2 corner;
        if (full || !Reserve(size, corner)) {
            full = true;
            return std::nullopt;
        }
        found = entries.emplace(key, Entry{picture, -1, corner, size, PlaceAt(corner, size)}).first;
    }
    Entry& entry = found->second;
    entry.lastUsed = tidied;
    if (entry.revision != picture->Revision()) {
        Copy(*picture, block, entry);
        entry.revision = picture->Revision();
    }
    return entry.place;
}

void PictureAtlas::Tidy() {
    ++tidied;
    if (!full || tidied < nextRepack) return;
    nextRepack = tidied + kRepackPause;
    // The blocks still in use are copied from their pictures into a new page.
    std::vector<std::pair<Key, Entry>> kept;
    for (const auto& [key, entry] : entries) {
        if (tidied - entry.lastUsed <= kForgetAfter && !entry.picture.expired()) kept.emplace_back(key, entry);
    }
    Clear();
    for (auto& [key, entry] : kept) {
        const TexturePtr picture = entry.picture.lock();
        if (!Reserve(entry.size, entry.corner)) break;
        entry.place = PlaceAt(entry.corner, entry.size);
        entry.written = 0;
        Copy(*picture, std::get<1>(key), entry);
        entry.revision = picture->Revision();
        entries.emplace(key, entry);
    }
}

}  // namespace gl
