/*
 * Every shape ends up in Triangles, which appends to one shared pair of vertex and index lists and
 * lets Commit describe the new indices as a batch. A batch captures the style, innermost clip and
 * mask state at the time of the call, so these must be set before drawing. Masks work by stencil
 * depth: shaping raises it, later draws test against it, and popping replays the shaping batches
 * to lower it.
 */
#include "engine/render/painter.h"

#include <utility>

Painter::Painter(int width, int height) : size(width, height), clips{Vec4(0, 0, width, height)} {}

void Painter::Clear(int width, int height) {
    style = {};
    size = Vec2(width, height);
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.assign(1, Vec4(0, 0, width, height));
    masks.clear();
    shapingMask = false;
}

void Painter::Triangles(const TexturePtr& texture, std::span<const Vertex2D> corners,
                        std::span<const std::uint32_t> order) {
    const std::size_t firstIndex = indices.size();
    // Corners are numbered from 0 within each call, so they shift by the vertices already
    // recorded; this must come before those corners are appended.
    for (std::uint32_t corner : order) indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    Commit(texture, firstIndex);
}

void Painter::Quads(const TexturePtr& texture, std::span<const Vertex2D> corners) {
    quadOrder.clear();
    // One to three corners left over at the end are dropped.
    for (std::uint32_t first = 0; first + 4 <= corners.size(); first += 4) {
        quadOrder.insert(quadOrder.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Triangles(texture, corners, quadOrder);
}

void Painter::Rectangle(const TexturePtr& texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
    const Vertex2D corners[] = {{min, uvMin, color},
                                {{min.x, max.y}, {uvMin.x, uvMax.y}, color},
                                {max, uvMax, color},
                                {{max.x, min.y}, {uvMax.x, uvMin.y}, color}};
    Quads(texture, corners);
}

void Painter::Commit(const TexturePtr& texture, std::size_t firstIndex) {
    const Batch next{texture,
                     style,
                     clips.back(),
                     shapingMask ? Stencil::Raise : Stencil::Test,
                     static_cast<int>(masks.size()) - (shapingMask ? 1 : 0),
                     firstIndex,
                     indices.size() - firstIndex};
    if (next.indexCount == 0) return;
    const auto state = [](const Batch& batch) {
        return std::tie(batch.texture, batch.style, batch.clip, batch.stencil, batch.maskDepth);
    };
    // Extending the last batch needs its indices to end where the new ones begin. Replayed batches
    // break that, but their Lower state never matches a new draw.
    if (!batches.empty() && state(batches.back()) == state(next)) {
        batches.back().indexCount += next.indexCount;
    } else {
        batches.push_back(next);
    }
}

void Painter::PushClip(Vec2 min, Vec2 max) {
    const Vec4 outer = clips.back();
    const Vec2 low = glm::max(min, Vec2(outer));
    // A rectangle outside the outer one becomes empty, not inverted: 150 to 200 within 0 to 100
    // gives 150 to 150.
    clips.emplace_back(low, glm::max(low, glm::min(max, Vec2(outer.z, outer.w))));
}

void Painter::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

void Painter::BeginMask() {
    masks.emplace_back(batches.size(), batches.size());
    shapingMask = true;
}

void Painter::EndMask() {
    if (std::exchange(shapingMask, false)) masks.back().second = batches.size();
}

void Painter::PopMask() {
    if (masks.empty()) return;
    // Drawing the shape again takes back exactly the pixels that it raised.
    for (std::size_t i = masks.back().first; i < masks.back().second; ++i) {
        // A copy, as push_back may move the list. It reuses the shape's indices, one level deeper:
        // raised at 0, lowered at 1.
        Batch undo = batches[i];
        undo.stencil = Stencil::Lower;
        ++undo.maskDepth;
        batches.push_back(std::move(undo));
    }
    masks.pop_back();
}
