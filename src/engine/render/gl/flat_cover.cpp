#include "engine/render/gl/flat_cover.h"

#include <algorithm>

namespace gl::flat_cover {
namespace {

/// Covers smaller than this many pixels a side save too little to cut around.
constexpr float kSmallest = 24;
/// How far a cover is taken in from its edges, pixels: outlines are worked out with sines, so sides that should line
/// up differ in their last bits, and a pixel on the edge had better be drawn twice than not at all.
constexpr float kMargin = 1.f / 64;

bool Opaque(const Vertex2D& corner) {
    return corner.color.a >= 1 && glm::all(glm::greaterThanEqual(corner.edge, Vec2(1)));
}

bool Near(Vec2 a, Vec2 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vec2(kMargin / 4)));
}

/// Whether the two triangles a, b, c and a, c, d fill an axis-aligned rectangle, and which, taken in by the margin.
bool IsRectangle(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec4& rect) {
    const bool across = Near(b, Vec2(a.x, c.y)) && Near(d, Vec2(c.x, a.y));
    const bool along = Near(b, Vec2(c.x, a.y)) && Near(d, Vec2(a.x, c.y));
    if (!across && !along) return false;
    rect = Vec4(glm::min(glm::min(a, b), glm::min(c, d)) + kMargin, glm::max(glm::max(a, b), glm::max(c, d)) - kMargin);
    return rect.x < rect.z && rect.y < rect.w;
}

Vec4 Overlap(Vec4 a, Vec4 b) {
    const Vec2 low = glm::max(Vec2(a), Vec2(b));
    return Vec4(low, glm::max(low, glm::min(Vec2(a.z, a.w), Vec2(b.z, b.w))));
}

/// Whatever a batch draws with opaque corners replaces the colour below it, where it draws at all. Only pictures too
/// big for the atlas count: a small one shown much smaller may be filtered with its neighbours there.
bool Replaces(const Painter::Batch& batch) {
    const bool wholeShape = batch.stencil == Painter::Stencil::Test && batch.maskDepth == 0;
    const Texture* picture = batch.texture.get();
    const bool ownPicture =
        picture && picture->IsOpaque() && std::max(picture->Width(), picture->Height()) > PictureAtlas::kLargest;
    return wholeShape && !batch.style.additive && (!picture || ownPicture || batch.style.opaque);
}

/// The uncovered spans of [low, high] beside the given intervals.
std::vector<Vec2> Gaps(float low, float high, std::vector<Vec2> covered) {
    std::ranges::sort(covered, {}, [](Vec2 span) { return span.x; });
    std::vector<Vec2> gaps;
    float from = low;
    for (const Vec2& span : covered) {
        if (span.x > from) gaps.emplace_back(from, std::min(span.x, high));
        from = std::max(from, span.y);
    }
    if (from < high) gaps.emplace_back(from, high);
    return gaps;
}

}  // namespace

std::vector<Cover> Find(const Painter& painter) {
    const std::vector<Vertex2D>& from = painter.Vertices();
    const std::vector<std::uint32_t>& order = painter.Indices();
    std::vector<Cover> covers;
    for (std::size_t number = 0; number < painter.Batches().size(); ++number) {
        const Painter::Batch& batch = painter.Batches()[number];
        if (!Replaces(batch)) continue;
        const std::size_t end = batch.firstIndex + batch.indexCount;
        for (std::size_t i = batch.firstIndex; i + 6 <= end; i += 3) {
            const std::uint32_t a = order[i], b = order[i + 1], c = order[i + 2], d = order[i + 5];
            if (order[i + 3] != a || order[i + 4] != c) continue;
            Vec4 rect;
            const bool solid =
                batch.style.opaque || (Opaque(from[a]) && Opaque(from[b]) && Opaque(from[c]) && Opaque(from[d]));
            if (!solid || !IsRectangle(from[a].position, from[b].position, from[c].position, from[d].position, rect)) {
                continue;
            }
            // Drawing stops at the batch's clip, which is whole pixels.
            rect = Overlap(rect, glm::round(batch.clip));
            if (rect.z - rect.x >= kSmallest && rect.w - rect.y >= kSmallest) covers.push_back({number, rect});
            i += 3;
        }
    }
    return covers;
}

std::vector<Vec4> Uncovered(Vec4 whole, std::span<const Vec4> covers) {
    std::vector<float> columns{whole.x, whole.z};
    for (const Vec4& cover : covers) {
        for (float x : {cover.x, cover.z}) {
            if (x > whole.x && x < whole.z) columns.push_back(x);
        }
    }
    std::ranges::sort(columns);
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());

    std::vector<Vec4> parts;
    std::vector<std::size_t> open;  // The parts that reach the current column's left side.
    for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
        const float left = columns[column], right = columns[column + 1];
        std::vector<Vec2> covered;
        for (const Vec4& cover : covers) {
            if (cover.x <= left && cover.z >= right && cover.w > whole.y && cover.y < whole.w) {
                covered.emplace_back(cover.y, cover.w);
            }
        }
        std::vector<std::size_t> reaching;
        for (const Vec2& gap : Gaps(whole.y, whole.w, std::move(covered))) {
            const auto same = std::ranges::find_if(
                open, [&](std::size_t part) { return parts[part].y == gap.x && parts[part].w == gap.y; });
            if (same != open.end()) {
                parts[*same].z = right;
                reaching.push_back(*same);
            } else {
                reaching.push_back(parts.size());
                parts.emplace_back(left, gap.x, right, gap.y);
            }
        }
        open = std::move(reaching);
    }
    return parts;
}

}  // namespace gl::flat_cover
