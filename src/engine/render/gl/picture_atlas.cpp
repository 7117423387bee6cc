#include "engine/render/gl/picture_atlas.h"

#include <algorithm>

namespace gl {
namespace {

constexpr int kSide = 1024;
/// Pixels of repeated edge around each picture, so that filtering and the first mipmaps never reach a neighbour.
constexpr int kPadding = 4;

int RoundUp(int value) {
    return (value + kPadding - 1) / kPadding * kPadding;
}

}  // namespace

PictureAtlas::PictureAtlas() {
    Clear();
}

void PictureAtlas::Clear() {
    page = Texture::FromPixels(kSide, kSide, std::vector<std::uint8_t>(std::size_t(kSide) * kSide * 4));
    page->name = "";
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

void PictureAtlas::Copy(const Texture& picture, glm::ivec2 corner) {
    const std::vector<std::uint8_t>& pixels = picture.Pixels();
    const int width = picture.Width(), height = picture.Height();
    const int outerWidth = width + 2 * kPadding, outerHeight = height + 2 * kPadding;
    std::vector<std::uint8_t> block(std::size_t(outerWidth) * outerHeight * 4);
    for (int y = 0; y < outerHeight; ++y) {
        const int row = std::clamp(y - kPadding, 0, height - 1);
        for (int x = 0; x < outerWidth; ++x) {
            const int column = std::clamp(x - kPadding, 0, width - 1);
            std::copy_n(&pixels[(std::size_t(row) * width + column) * 4], 4,
                        &block[(std::size_t(y) * outerWidth + x) * 4]);
        }
    }
    page->Update(corner.x - kPadding, corner.y - kPadding, outerWidth, outerHeight, block);
    picture.ReleasePixels();
}

std::optional<PictureAtlas::Place> PictureAtlas::Find(const TexturePtr& picture) {
    if (picture->PixelFormat() != Texture::Format::Rgba || picture->Width() > kLargest ||
        picture->Height() > kLargest) {
        return std::nullopt;
    }
    auto found = entries.find(picture.get());
    // The address of a picture that has gone may come back as a new one.
    if (found != entries.end() && found->second.picture.lock() != picture) {
        entries.erase(found);
        found = entries.end();
    }
    if (found == entries.end()) {
        glm::ivec2 corner;
        if (full || !Reserve({picture->Width(), picture->Height()}, corner)) {
            full = true;
            return std::nullopt;
        }
        const Vec2 size(picture->Width(), picture->Height());
        // Texture coordinates run from the bottom up; the page's rows from the top down.
        const Place place{Vec2(corner.x, kSide - corner.y - size.y) / float(kSide),
                          Vec2(corner.x + size.x, kSide - corner.y) / float(kSide)};
        found = entries.emplace(picture.get(), Entry{picture, -1, corner, place}).first;
    }
    Entry& entry = found->second;
    if (entry.revision != picture->Revision()) {
        Copy(*picture, entry.corner);
        entry.revision = picture->Revision();
    }
    return entry.place;
}

void PictureAtlas::Tidy() {
    if (!full) return;
    std::vector<TexturePtr> living;
    for (const auto& [address, entry] : entries) {
        if (TexturePtr picture = entry.picture.lock()) living.push_back(std::move(picture));
    }
    if (living.size() == entries.size()) return;
    Clear();
    for (const TexturePtr& picture : living) Find(picture);
}

}  // namespace gl
