/*
 * Turns the painter's batches into fewer draw calls and issues them in the painter's order.
 * Prepare moves pictures and letters into the atlas where they fit, cuts wide quads where later
 * opaque rectangles hide them, and joins neighbouring batches into runs. Submit then uploads the
 * corners and indices, draws one call a run and clears the runs, so each Prepare serves one
 * Submit. The two steps share `corners`, `drawn`, `runs` and `size`, which must stay as they are
 * in between.
 */
#include "engine/render/gl/flat_pass.h"

#include "engine/render/gl/device.h"
#include "engine/render/gl/gpu_mesh.h"

namespace gl {
namespace {

/// What a corner reads, as the flat shader numbers it.
enum Source { kPlain = 0, kPicture = 1 };

void SetClip(Vec4 clip) {
    // Both edges are rounded before the width is taken, so that clips sharing an edge neither
    // overlap nor leave a gap: 10.4 to 20.6 becomes 10 to 21, 11 pixels wide. `flat_cover::Find`
    // rounds the clip alike, which keeps covers within what is drawn.
    const glm::ivec4 pixels(glm::round(clip));
    glScissor(pixels.x, pixels.y, pixels.z - pixels.x, pixels.w - pixels.y);
}

void SetStencil(const Painter::Batch& batch) {
    const bool shows = batch.stencil == Painter::Stencil::Test;
    // A mask batch writes no colour, only the stencil, and only where the mask so far lets it: a
    // Raise at depth 0 turns 0 into 1, and a Test batch of depth 1 then shows just there. A Test
    // batch of depth 0 needs no stencil test.
    glColorMask(shows, shows, shows, shows);
    Switch(GL_STENCIL_TEST, !shows || batch.maskDepth > 0);
    glStencilFunc(GL_EQUAL, batch.maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, shows ? GL_KEEP : batch.stencil == Painter::Stencil::Raise ? GL_INCR : GL_DECR);
}

bool SameState(const Painter::Batch& a, const Painter::Batch& b) {
    return a.style == b.style && a.clip == b.clip && a.stencil == b.stencil && a.maskDepth == b.maskDepth;
}

/// Texture coordinates that stay on the picture: only those can move into the atlas, which does not repeat.
bool StaysInside(std::span<const Vertex2D> corners, std::span<const std::uint32_t> order) {
    constexpr float kSlack = 1e-3f;
    return std::ranges::all_of(order, [&](std::uint32_t index) {
        const Vec2 uv = corners[index].uv;
        return glm::all(glm::greaterThanEqual(uv, Vec2(-kSlack))) && glm::all(glm::lessThanEqual(uv, Vec2(1 + kSlack)));
    });
}

/// Pixels covered.
float Area(std::span<const Vertex2D> corners, std::span<const std::uint32_t> order) {
    float area = 0;
    for (std::size_t i = 0; i + 3 <= order.size(); i += 3) {
        const Vec2 a = corners[order[i]].position, b = corners[order[i + 1]].position,
                   c = corners[order[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

/// Letters are drawn as quads, four corners each in the order that Painter::Quads gives them.
bool IsQuads(std::span<const std::uint32_t> order) {
    if (order.size() % 6 != 0) return false;
    for (std::size_t i = 0; i < order.size(); i += 6) {
        const std::uint32_t first = order[i];
        const std::array<std::uint32_t, 6> expected{first, first + 1, first + 2, first, first + 2, first + 3};
        if (!std::equal(expected.begin(), expected.end(), order.begin() + static_cast<long>(i))) return false;
    }
    return true;
}

/// The most texels that one pixel's step crosses, over the triangles: the larger side of how much the texture
/// shrinks on the screen.
template <typename Corner>
float Shrink(std::span<const Corner> corners, std::span<const std::uint32_t> order, Vec2 texels) {
    // Slivers thinner than this are left out: their coordinates say little about the rest.
    constexpr float kLeast = 0.01f;
    float shrink = 0;
    for (std::size_t i = 0; i + 3 <= order.size(); i += 3) {
        const Corner &a = corners[order[i]], &b = corners[order[i + 1]], &c = corners[order[i + 2]];
        const Vec2 along = b.position - a.position, across = c.position - a.position;
        // Solves for the change in texels per pixel, across and up, from two sides of the
        // triangle. A picture of 256 texels a side on a quad of 64 pixels has sides (64, 0) and
        // (0, 64), so twiceArea is 4096 and perX is (256 * 64, 0) / 4096 = (4, 0): four texels a
        // pixel.
        const float twiceArea = along.x * across.y - across.x * along.y;
        if (std::abs(twiceArea) < kLeast) continue;
        const Vec2 alongUv = (b.uv - a.uv) * texels, acrossUv = (c.uv - a.uv) * texels;
        const Vec2 perX = (alongUv * across.y - acrossUv * along.y) / twiceArea;
        const Vec2 perY = (acrossUv * along.x - alongUv * across.x) / twiceArea;
        shrink = std::max({shrink, glm::length(perX), glm::length(perY)});
    }
    return shrink;
}

/// Whether every corner is fully opaque, so that blending would only copy the colour.
bool AllOpaque(std::span<const FlatPass::Corner> corners, std::span<const std::uint32_t> order) {
    return std::ranges::all_of(order, [&](std::uint32_t index) { return corners[index].color.a >= 1; });
}

/// The four corners of an axis-aligned quad drawn as a, b, c and a, c, d, whose colours and texture coordinates change
/// evenly across it: the two corners beside the first, across and up, and the quad.
std::optional<std::array<const FlatPass::Corner*, 2>> EvenQuad(const FlatPass::Corner& a, const FlatPass::Corner& b,
                                                               const FlatPass::Corner& c, const FlatPass::Corner& d) {
    constexpr float kSlack = 1e-4f;
    const Vec2 low = a.position, high = c.position;
    // The second corner may lie across or up from the first, as the quad may run either way round.
    // Positions are compared exactly, so a quad that is off by a last bit is turned down and drawn
    // whole.
    const FlatPass::Corner* across = b.position == Vec2(high.x, low.y) ? &b : &d;
    const FlatPass::Corner* up = across == &b ? &d : &b;
    if (across->position != Vec2(high.x, low.y) || up->position != Vec2(low.x, high.y) || low.x == high.x ||
        low.y == high.y) {
        return std::nullopt;
    }
    // With a + c equal to b + d, both triangles interpolate along one plane, and any point follows
    // from three corners. Otherwise cut parts would show other colours than the whole quad.
    const bool evenUv = glm::all(glm::lessThan(glm::abs(a.uv + c.uv - b.uv - d.uv), Vec2(kSlack)));
    const Vec4 colours = a.color.Rgba() + c.color.Rgba() - b.color.Rgba() - d.color.Rgba();
    const bool evenColour = glm::all(glm::lessThan(glm::abs(colours), Vec4(kSlack)));
    const bool plainEdges = std::ranges::all_of(std::array{&a, &b, &c, &d}, [](const FlatPass::Corner* corner) {
        return glm::all(glm::greaterThanEqual(corner->edge, Vec2(1)));
    });
    if (!evenUv || !evenColour || !plainEdges) return std::nullopt;
    return std::array{across, up};
}

unsigned FeaturesOf(const FlatPass::Run& run) {
    unsigned features = 0;
    if (run.batch.texture) features |= kTexture;
    if (run.batch.style.grey) features |= kGrey;
    if (run.fades) features |= kFades;
    if (run.batch.stencil != Painter::Stencil::Test) features |= kCutout;
    return features;
}

}  // namespace

// Each entry holds the last corner index that a place serves, and the place; Gather finds a
// corner's entry by binary search, so the indices must rise. An empty result leaves the batch on
// its own texture.
std::vector<std::pair<std::uint32_t, PictureAtlas::Place>> FlatPass::PlaceInAtlas(
    const Painter::Batch& batch, std::span<const Vertex2D> from, std::span<const std::uint32_t> order) {
    const std::span<const std::uint32_t> batchOrder = order.subspan(batch.firstIndex, batch.indexCount);
    const Texture& texture = *batch.texture;
    if (texture.PixelFormat() == Texture::Format::Rgba) {
        // Halved until it is shown near its size, so that the atlas can be read without mipmaps. Quads
        // may be drawn at different sizes each.
        const auto find = [&](std::span<const std::uint32_t> part) {
            const float shrink = Shrink(from, part, Vec2(texture.Width(), texture.Height()));
            // Rounded up, so that the copy is not shrunk past the limit: a shrink of three times
            // `kAtlasSharpShrink` gives log2(3) = 1.58, thus 2 halvings, which leave 0.75 of the
            // limit.
            const int halvings =
                shrink > kAtlasSharpShrink ? static_cast<int>(std::ceil(std::log2(shrink / kAtlasSharpShrink))) : 0;
            return atlas.Find(batch.texture, halvings);
        };
        std::vector<std::pair<std::uint32_t, PictureAtlas::Place>> places;
        if (!IsQuads(batchOrder)) {
            const std::optional<PictureAtlas::Place> place = find(batchOrder);
            // One place for the batch, filed under its highest index so that the search finds it
            // for every corner.
            if (place) places.push_back({std::ranges::max(batchOrder), *place});
            return places;
        }
        for (std::size_t i = 0; i < batchOrder.size(); i += 6) {
            const std::optional<PictureAtlas::Place> place = find(batchOrder.subspan(i, 6));
            // A batch is drawn with one texture, so one quad without a place keeps them all out of
            // the atlas.
            if (!place) return {};
            // For quads starting at corners 8 and 12 the entries are 11 and 15; corner 13 finds
            // 15, the first not below it.
            places.push_back({batchOrder[i] + 3, *place});
        }
        return places;
    }
    if (texture.PixelFormat() != Texture::Format::Coverage || !IsQuads(batchOrder)) return {};
    // Each letter is its own block of its page.
    std::vector<std::pair<std::uint32_t, PictureAtlas::Place>> places;
    const Vec2 size(texture.Width(), texture.Height());
    for (std::size_t i = 0; i < batchOrder.size(); i += 6) {
        const std::uint32_t first = batchOrder[i];
        Vec2 low(1), high(0);
        for (std::uint32_t corner = first; corner < first + 4; ++corner) {
            low = glm::min(low, from[corner].uv);
            high = glm::max(high, from[corner].uv);
        }
        // Texture coordinates count from the bottom, blocks from the top row, hence the flip. On a
        // page of 256 texels a side, (0.25, 0.5) to (0.5, 0.75) gives the block at (64, 64), 64 by
        // 64.
        const glm::ivec2 topLeft(glm::round(Vec2(low.x, 1 - high.y) * size));
        const glm::ivec2 bottomRight(glm::round(Vec2(high.x, 1 - low.y) * size));
        const std::optional<PictureAtlas::Place> block =
            atlas.FindLetter(batch.texture, {topLeft, bottomRight - topLeft});
        if (!block) return {};
        // The letter's own coordinates run over its block; the atlas maps those.
        const Vec2 span = glm::max(high - low, Vec2(1e-6f));
        // Extends the block's mapping to the whole page, as Gather hands `Map` page coordinates.
        // With low 0.25 and span 0.25, page 0 and 1 stand at -1 and 3 in the letter's coordinates,
        // so that 0.25 lands on the block's edge at 0.
        places.push_back({first + 3, {block->Map(-low / span), block->Map((Vec2(1) - low) / span)}});
    }
    return places;
}

// Copies a batch's indices to the end of `drawn`, or, for a wide even quad, adds those of the
// parts that no later cover hides, and returns where they start. Mask batches stay whole, since a
// cover hides colour but does not replace their counts in the stencil.
std::size_t FlatPass::Append(std::size_t number, const Painter::Batch& batch, std::span<const std::uint32_t> batchOrder,
                             std::span<const flat_cover::Cover> covers) {
    // Smaller quads are not worth cutting up.
    constexpr float kWide = 256 * 256;
    const std::size_t first = drawn.size();
    const auto asItIs = [&] {
        drawn.insert(drawn.end(), batchOrder.begin(), batchOrder.end());
        return first;
    };
    const bool quad = batchOrder.size() == 6 && batchOrder[3] == batchOrder[0] && batchOrder[4] == batchOrder[2];
    if (!quad || batch.stencil != Painter::Stencil::Test) return asItIs();
    // Copies: the parts' corners join the same list.
    const Corner a = corners[batchOrder[0]], c = corners[batchOrder[2]];
    const auto sides = EvenQuad(a, corners[batchOrder[1]], c, corners[batchOrder[5]]);
    const Vec4 whole(glm::min(a.position, c.position), glm::max(a.position, c.position));
    if (!sides || (whole.z - whole.x) * (whole.w - whole.y) < kWide) return asItIs();

    std::vector<Vec4> hiding;
    // Covers are sorted by batch, and only those of later batches count: an earlier one lies
    // beneath, and the quad's own would cut it away. A cover that is cut up itself still hides,
    // because only other opaque covers take its place.
    for (auto cover = std::ranges::upper_bound(covers, number, {}, &flat_cover::Cover::batch); cover != covers.end();
         ++cover) {
        const bool overlaps =
            cover->rect.x < whole.z && cover->rect.z > whole.x && cover->rect.y < whole.w && cover->rect.w > whole.y;
        if (overlaps) hiding.push_back(cover->rect);
    }
    if (hiding.empty()) return asItIs();

    // The colours and texture coordinates of any point of the quad, from its corner and the two beside it.
    const Corner across = *(*sides)[0], up = *(*sides)[1];
    const auto cornerAt = [&](Vec2 point) {
        // The division is signed, so it holds wherever the first corner lies: from a = (1000, 0)
        // to c = (0, 500), the point (250, 100) gives along = (0.75, 0.2).
        const Vec2 along = (point - a.position) / (c.position - a.position);
        Corner corner = a;
        corner.position = point;
        corner.uv = a.uv + along.x * (across.uv - a.uv) + along.y * (up.uv - a.uv);
        const Vec4 rgba = a.color.Rgba() + (across.color.Rgba() - a.color.Rgba()) * along.x +
                          (up.color.Rgba() - a.color.Rgba()) * along.y;
        corner.color = {rgba.r, rgba.g, rgba.b, rgba.a};
        return corner;
    };
    for (const Vec4& part : flat_cover::Uncovered(whole, hiding)) {
        const auto next = static_cast<std::uint32_t>(corners.size());
        for (const Vec2& point :
             {Vec2(part.x, part.y), Vec2(part.x, part.w), Vec2(part.z, part.w), Vec2(part.z, part.y)}) {
            corners.push_back(cornerAt(point));
        }
        drawn.insert(drawn.end(), {next, next + 1, next + 2, next, next + 2, next + 3});
    }
    return first;
}

std::vector<FlatPass::Run> FlatPass::Gather(const Painter& painter) {
    atlas.Tidy();
    const std::span<const Vertex2D> from(painter.Vertices());
    const std::span<const std::uint32_t> order(painter.Indices());
    // Corners keep the painter's numbers, so that its indices stay valid; those of cut parts are
    // added behind them.
    corners.resize(from.size());
    drawn.clear();
    std::vector<bool> moved(from.size(), false);
    const std::vector<flat_cover::Cover> hiders = flat_cover::Find(painter);

    std::vector<Run> runs;
    for (std::size_t number = 0; number < painter.Batches().size(); ++number) {
        Painter::Batch batch = painter.Batches()[number];
        const std::span<const std::uint32_t> batchOrder = order.subspan(batch.firstIndex, batch.indexCount);
        TexturePtr picture = batch.texture;
        // Where each corner's texture coordinates go; none leaves the picture where it is.
        std::vector<std::pair<std::uint32_t, PictureAtlas::Place>> places;
        if (picture && !batch.style.repeat && StaysInside(from, batchOrder)) places = PlaceInAtlas(batch, from, order);
        if (!places.empty()) picture = atlas.Page();
        const auto placeOf = [&](std::uint32_t index) -> const PictureAtlas::Place* {
            const auto found = std::ranges::lower_bound(places, index, {}, &decltype(places)::value_type::first);
            return found != places.end() ? &found->second : nullptr;
        };
        for (std::uint32_t index : batchOrder) {
            if (moved[index]) continue;
            moved[index] = true;
            const Vertex2D& corner = from[index];
            const PictureAtlas::Place* place = places.empty() ? nullptr : placeOf(index);
            // `source` tells corner by corner whether the picture is read, which lets plain shapes
            // ride in a textured run.
            corners[index] = {corner.position, place ? place->Map(corner.uv) : corner.uv, corner.color,
                              static_cast<float>(picture ? kPicture : kPlain), corner.edge};
        }

        batch.firstIndex = Append(number, batch, batchOrder, hiders);
        // This is 0 when later covers hide the whole quad.
        batch.indexCount = drawn.size() - batch.firstIndex;
        const float plainArea = picture ? 0 : Area(from, batchOrder);
        const float shrink =
            picture ? Shrink(std::span<const Corner>(corners), batchOrder, Vec2(picture->Width(), picture->Height()))
                    : 0;
        const bool fades = std::ranges::any_of(batchOrder, [&](std::uint32_t index) {
            return !glm::all(glm::greaterThanEqual(corners[index].edge, Vec2(1)));
        });
        // Where nothing below can show through, blending only costs a software renderer a read of every pixel.
        const bool opaque = batch.stencil == Painter::Stencil::Test && !batch.style.additive && !fades &&
                            (!picture || picture->IsOpaque()) && AllOpaque(corners, batchOrder);
        Run* last = runs.empty() ? nullptr : &runs.back();
        const bool follows = last && SameState(last->batch, batch) &&
                             last->batch.firstIndex + last->batch.indexCount == batch.firstIndex;
        const TexturePtr& lastPicture = follows ? last->batch.texture : nullptr;
        // Batches join if they use the same picture, or if one side is plain and small: plain
        // shapes then go through the textured program, and `kWaste` caps the pixels that do so for
        // the sake of a join. A plain run within the cap takes over the picture of the batch that
        // joins it.
        const bool joins = follows && (lastPicture == picture || (!picture && last->plainArea + plainArea <= kWaste) ||
                                       (!lastPicture && last->plainArea <= kWaste));
        if (joins) {
            last->batch.indexCount += batch.indexCount;
            if (picture) last->batch.texture = picture;
            last->plainArea += plainArea;
            last->shrink = std::max(last->shrink, shrink);
            // One blended batch makes the whole run blend, and one fading edge switches on
            // `kFades` for all of it; blending opaque corners leaves their colours as they are.
            last->opaque = last->opaque && opaque;
            last->fades = last->fades || fades;
        } else {
            runs.push_back({batch, plainArea, shrink, opaque, fades});
            runs.back().batch.texture = picture;
        }
    }
    return runs;
}

void FlatPass::Upload() {
    const std::span order(drawn);
    // The vertex array comes first because it records the index buffer's binding. The corners'
    // buffer must be bound before the attributes are described, as each keeps the buffer bound at
    // that moment.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, order.size_bytes(), order.data(), GL_STREAM_DRAW);
    DescribeAttribute(kPosition, 2, sizeof(Corner), offsetof(Corner, position));
    DescribeAttribute(kUv, 2, sizeof(Corner), offsetof(Corner, uv));
    DescribeAttribute(kColor, 4, sizeof(Corner), offsetof(Corner, color));
    DescribeAttribute(kGlow, 1, sizeof(Corner), offsetof(Corner, source));
    DescribeAttribute(kNormal, 2, sizeof(Corner), offsetof(Corner, edge));  // Flat shapes have no normals.
}

void FlatPass::Prepare(const Painter& painter) {
    runs = painter.Batches().empty() ? std::vector<Run>() : Gather(painter);
    size = painter.Size();
}

void FlatPass::Submit() {
    if (runs.empty()) return;
    Upload();
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);

    Device& device = Device::Get();
    for (const Run& run : runs) {
        const Painter::Batch& batch = run.batch;
        device.Use("flat", FeaturesOf(run)).SetSurface(Vec4(2.f / Vec2(size), 0, 0));
        if (batch.texture) {
            const float sharp = batch.texture == atlas.Page() ? kAtlasSharpShrink : kSharpShrink;
            const GLenum filter = run.shrink > sharp ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
            device.Bind(kFirstPropertyUnit, *batch.texture, {filter, batch.style.repeat});
        }
        SetBlend(batch.style.opaque || run.opaque ? Blend::Opaque
                 : batch.style.additive           ? Blend::Additive
                                                  : Blend::Alpha);
        SetClip(batch.clip);
        SetStencil(batch);
        DrawIndexed(batch.firstIndex, batch.indexCount);
    }
    // Puts the colour mask and stencil state back to those of a default batch, so that the last
    // run's masking does not carry over to whatever draws next.
    SetStencil({});
    glDisable(GL_SCISSOR_TEST);
    runs.clear();
}

}  // namespace gl
