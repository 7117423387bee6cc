#include "engine/render/gl/flat_pass.h"

#include "engine/render/gl/device.h"
#include "engine/render/gl/gpu_mesh.h"

namespace gl {
namespace {

/// What a corner reads, as the flat shader numbers it.
enum Source { kPlain = 0, kPicture = 1, kLetters = 2 };

void SetClip(Vec4 clip) {
    const glm::ivec4 pixels(glm::round(clip));
    glScissor(pixels.x, pixels.y, pixels.z - pixels.x, pixels.w - pixels.y);
}

void SetStencil(const Painter::Batch& batch) {
    const bool shows = batch.stencil == Painter::Stencil::Test;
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

unsigned FeaturesOf(const FlatPass::Run& run) {
    unsigned features = 0;
    if (run.textured) features |= kTexture;
    if (run.batch.style.grey) features |= kGrey;
    if (run.batch.stencil != Painter::Stencil::Test) features |= kCutout;
    return features;
}

}  // namespace

std::vector<FlatPass::Run> FlatPass::Gather(const Painter& painter) {
    atlas.Tidy();
    const std::span<const Vertex2D> from(painter.Vertices());
    const std::span<const std::uint32_t> order(painter.Indices());
    corners.resize(from.size());
    std::vector<bool> moved(from.size(), false);
    std::map<const Texture*, std::optional<PictureAtlas::Place>> places;

    std::vector<Run> runs;
    for (const Painter::Batch& batch : painter.Batches()) {
        const std::span<const std::uint32_t> batchOrder = order.subspan(batch.firstIndex, batch.indexCount);
        Source source = kPlain;
        TexturePtr picture, letters;
        std::optional<PictureAtlas::Place> place;
        if (batch.texture && batch.texture->PixelFormat() == Texture::Format::Coverage) {
            source = kLetters;
            letters = batch.texture;
        } else if (batch.texture) {
            source = kPicture;
            picture = batch.texture;
            auto [known, isNew] = places.try_emplace(batch.texture.get());
            if (isNew && !batch.style.repeat && StaysInside(from, batchOrder))
                known->second = atlas.Find(batch.texture);
            place = known->second;
            if (place) picture = atlas.Page();
        }
        for (std::uint32_t index : batchOrder) {
            if (moved[index]) continue;
            moved[index] = true;
            const Vertex2D& corner = from[index];
            corners[index] = {corner.position, place ? place->Map(corner.uv) : corner.uv, corner.color,
                              static_cast<float>(source)};
        }

        Run* last = runs.empty() ? nullptr : &runs.back();
        const bool joins = last && SameState(last->batch, batch) &&
                           last->batch.firstIndex + last->batch.indexCount == batch.firstIndex &&
                           (!picture || !last->batch.texture || last->batch.texture == picture) &&
                           (!letters || !last->letters || last->letters == letters);
        if (!joins) {
            Run next{batch, nullptr, false};
            next.batch.texture = nullptr;
            runs.push_back(std::move(next));
            last = &runs.back();
        } else {
            last->batch.indexCount += batch.indexCount;
        }
        if (picture) last->batch.texture = picture;
        if (letters) last->letters = letters;
        last->textured = last->textured || source != kPlain;
    }
    return runs;
}

void FlatPass::Upload(const Painter& painter) {
    const std::span order(painter.Indices());
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, order.size_bytes(), order.data(), GL_STREAM_DRAW);
    DescribeAttribute(kPosition, 2, sizeof(Corner), offsetof(Corner, position));
    DescribeAttribute(kUv, 2, sizeof(Corner), offsetof(Corner, uv));
    DescribeAttribute(kColor, 4, sizeof(Corner), offsetof(Corner, color));
    DescribeAttribute(kGlow, 1, sizeof(Corner), offsetof(Corner, source));
}

void FlatPass::Draw(const Painter& painter) {
    if (painter.Batches().empty()) return;
    const std::vector<Run> runs = Gather(painter);
    Upload(painter);
    glViewport(0, 0, painter.Size().x, painter.Size().y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);

    Device& device = Device::Get();
    for (const Run& run : runs) {
        const Painter::Batch& batch = run.batch;
        device.Use("flat", FeaturesOf(run)).SetSurface(Vec4(2.f / painter.Size(), 0, 0));
        if (batch.texture) {
            device.Bind(kFirstPropertyUnit, *batch.texture, {GL_LINEAR_MIPMAP_NEAREST, batch.style.repeat});
        }
        if (run.letters) device.Bind(kLetterUnit, *run.letters, {});
        SetBlend(batch.style.additive ? Blend::Additive : Blend::Alpha);
        SetClip(batch.clip);
        SetStencil(batch);
        DrawIndexed(batch.firstIndex, batch.indexCount);
    }
    SetStencil({});
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace gl
