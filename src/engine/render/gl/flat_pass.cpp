#include "engine/render/gl/flat_pass.h"

#include "engine/render/gl/device.h"
#include "engine/render/gl/gpu_mesh.h"

namespace gl {
namespace {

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

unsigned FeaturesOf(const Painter::Batch& batch) {
    unsigned features = 0;
    if (batch.texture) features |= kTexture;
    if (batch.style.grey) features |= kGrey;
    if (batch.stencil != Painter::Stencil::Test) features |= kCutout;
    return features;
}

}  // namespace

void FlatPass::Upload(const Painter& painter) {
    const std::span corners(painter.Vertices());
    const std::span order(painter.Indices());
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, corners.size_bytes(), corners.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, order.size_bytes(), order.data(), GL_STREAM_DRAW);
    DescribeAttribute(kPosition, 2, sizeof(Vertex2D), offsetof(Vertex2D, position));
    DescribeAttribute(kUv, 2, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    DescribeAttribute(kColor, 4, sizeof(Vertex2D), offsetof(Vertex2D, color));
}

void FlatPass::Draw(const Painter& painter) {
    if (painter.Batches().empty()) return;
    Upload(painter);
    glViewport(0, 0, painter.Size().x, painter.Size().y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);

    Device& device = Device::Get();
    for (const Painter::Batch& batch : painter.Batches()) {
        device.Use("flat", FeaturesOf(batch)).SetSurface(Vec4(2.f / painter.Size(), 0, 0));
        if (batch.texture)
            device.Bind(kFirstPropertyUnit, *batch.texture, {GL_LINEAR_MIPMAP_NEAREST, batch.style.repeat});
        SetBlend(batch.style.additive ? Blend::Additive : Blend::Alpha);
        SetClip(batch.clip);
        SetStencil(batch);
        DrawIndexed(batch.firstIndex, batch.indexCount);
    }
    SetStencil({});
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace gl
