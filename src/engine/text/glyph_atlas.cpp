#include "engine/text/glyph_atlas.h"

#include <map>
#include <utility>

namespace text {
namespace {

constexpr int kSide = 1024;
/// Empty pixels around each glyph, so that filtering never reaches its neighbour.
constexpr int kBorder = 1;

/// Packs glyphs in rows. A full page is let go of; draws already recorded keep it alive.
class Atlas {
public:
    const AtlasGlyph& Find(const Glyph& glyph, int pixelSize, int outline) {
        const Key key{glyph.face, glyph.id, pixelSize, outline};
        if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
        AtlasGlyph added = Add(glyph.face->Rasterise(glyph.id, pixelSize, outline));
        return glyphs[key] = std::move(added);
    }

private:
    using Key = std::tuple<const FontFace*, uint32_t, int, int>;

    AtlasGlyph Add(const GlyphBitmap& bitmap) {
        const glm::ivec2 size(bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder);
        if (bitmap.coverage.empty() || size.x > kSide || size.y > kSide) return {};

        const glm::ivec2 corner = Reserve(size);
        page->Update(corner.x + kBorder, corner.y + kBorder, bitmap.width, bitmap.height, bitmap.coverage);
        const Vec2 min(bitmap.left - kBorder, bitmap.top - bitmap.height - kBorder);
        const Vec2 uvMin = Vec2(corner.x, kSide - corner.y - size.y) / Vec2(kSide);
        return {page, min, min + Vec2(size), uvMin, uvMin + Vec2(size) / Vec2(kSide)};
    }

    /// The top left pixel of a free block.
    glm::ivec2 Reserve(glm::ivec2 size) {
        if (cursor.x + size.x > kSide) cursor = {0, rowBottom};
        if (!page || cursor.y + size.y > kSide) {
            *this = {};
            page = Texture::Coverage(kSide, kSide);
        }
        rowBottom = std::max(rowBottom, cursor.y + size.y);
        return std::exchange(cursor, {cursor.x + size.x, cursor.y});
    }

    TexturePtr page;
    std::map<Key, AtlasGlyph> glyphs;
    glm::ivec2 cursor{0};
    int rowBottom = 0;
};

}  // namespace

const AtlasGlyph& FromAtlas(const Glyph& glyph, int pixelSize, int outline) {
    static Atlas atlas;
    return atlas.Find(glyph, pixelSize, outline);
}

}  // namespace text
