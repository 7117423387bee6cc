#pragma once

#include <map>
#include <optional>

#include "engine/render/texture.h"

namespace gl {

/// One texture that holds the small pictures and the letters of the 2D layer side by side, so that a screen's icons
/// and words need not be drawn one call each.
class PictureAtlas {
public:
    /// Where a picture lies in the page.
    struct Place {
        Vec2 uvMin{0}, uvMax{1};

        Vec2 Map(Vec2 uv) const { return glm::mix(uvMin, uvMax, uv); }
    };

    /// The largest picture taken, in pixels a side.
    static constexpr int kLargest = 256;

    PictureAtlas();

    const TexturePtr& Page() const { return page; }
    /// Copies the picture in at first use, and again when it has changed, halved `halvings` times as its mipmaps
    /// would be: one drawn much smaller then reads its pixels without mipmaps. None for a picture that is too big,
    /// or when the page is full.
    std::optional<Place> Find(const TexturePtr& picture, int halvings = 0);
    /// The same for one letter: the block of a page of letters (Texture::Coverage) at `pixels` (left, top, width,
    /// height).
    std::optional<Place> FindLetter(const TexturePtr& page, glm::ivec4 pixels);
    /// Call once a draw. Once the page has filled up, it keeps only what the last few draws used, packed anew.
    void Tidy();

private:
    /// A picture, or a block of one (left, top, width and height in pixels), and the times it is halved.
    using Key = std::tuple<const Texture*, glm::ivec4, int>;
    struct KeyOrder {
        bool operator()(const Key& a, const Key& b) const;
    };
    struct Entry {
        std::weak_ptr<Texture> picture;
        int revision = 0;
        glm::ivec2 corner{0};  ///< The top left pixel of the block itself, padding aside.
        glm::ivec2 size{0};    ///< In the page.
        Place place;
        long lastUsed = 0;          ///< In calls of Tidy.
        std::uint64_t written = 0;  ///< A hash of what was last written into the page for it.
    };

    std::optional<Place> FindBlock(const TexturePtr& picture, glm::ivec4 block, int halvings);
    bool Reserve(glm::ivec2 size, glm::ivec2& corner);
    /// Copies the entry's block of the picture into the page, averaged down to its size and with its padding, unless
    /// the same is there already.
    void Copy(const Texture& picture, glm::ivec4 block, Entry& entry);
    void Clear();

    TexturePtr page;  ///< Write-only: the GPU holds the one copy.
    std::map<Key, Entry, KeyOrder> entries;
    glm::ivec2 shelf{0};  ///< Where the next picture goes on the current shelf.
    int shelfHeight = 0;
    bool full = false;
    long tidied = 0;      ///< Calls of Tidy so far.
    long nextRepack = 0;  ///< A page that fills up again at once is left full for a while.
};

}  // namespace gl
