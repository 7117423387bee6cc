/*
 * Checks how a mesh's corners are packed for the GPU, first as bytes and then on screen. The
 * CornerLayout tests need no scene: they ask which layout a set of corners gets, then decode what
 * Write produced and compare it with the source. The GpuMeshTest case goes the whole way instead,
 * building a box, drawing a frame and reading back its centre pixel, so a wrong offset or index
 * width shows as a wrong colour.
 */
#include <cmath>
#include <cstring>

#include "engine/platform/frame_runner.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace {

using GpuMeshTest = EngineTest;

Vertex Corner(Vec3 normal, Color color, float glow = 0) {
    return {.normal = normal, .color = color, .glow = glow};
}

TEST(CornerLayout, KeepsFloatsForWhatBytesWouldNotHold) {
    struct Case {
        const char* what;
        Vertex corner;
        bool packedNormal, packedShade;
        std::size_t stride;
    };
    // The strides add up from 52 bytes of plain floats: position 12, normal 12, uv 8, colour 16,
    // glow 4. A packed normal takes 4 bytes instead of 12, and packed colour and glow take 8
    // together instead of 20, so 52 becomes 44, 40 or 32. The two choices are independent, and NaN
    // must count as out of range for both.
    const Case cases[] = {
        {"unit normal, plain colour", Corner({0, -1, 0}, {1, 0.5f, 0, 1}, 1), true, true, 32},
        {"a billboard's offset in its normal", Corner({2.5f, -1, 0}, {1, 1, 1, 1}), false, true, 40},
        {"colour over 1", Corner({0, 1, 0}, {1.5f, 1, 1, 1}), true, false, 44},
        {"glow over 1", Corner({0, 1, 0}, {1, 1, 1, 1}, 3), true, false, 44},
        {"negative colour", Corner({0, 1, 0}, {1, -0.1f, 1, 1}), true, false, 44},
        {"not a number", Corner({NAN, 1, 0}, {1, 1, NAN, 1}), false, false, 52},
    };
    for (const Case& c : cases) {
        // One ordinary corner beside it: a single corner out of range decides for the whole mesh.
        const gl::CornerLayout layout = gl::CornerLayout::For({Corner({0, 1, 0}, {1, 1, 1, 1}), c.corner});
        EXPECT_EQ(layout.packedNormal, c.packedNormal) << c.what;
        EXPECT_EQ(layout.packedShade, c.packedShade) << c.what;
        EXPECT_EQ(layout.stride, c.stride) << c.what;
    }
}

TEST(CornerLayout, PacksNormalsAndShadesToTheirNearestSteps) {
    const std::vector<Vertex> corners = {
        {.position = {1.5f, -2, 1e5f}, .normal = {1, -1, 0}, .uv = {-40.25f, 7}, .color = {0.2f, 0.4f, 0.6f, 1}},
        {.normal = {0.6f, -0.8f, 0.001f}, .color = {0, 1, 128 / 255.f, 0}, .glow = 0.5f},
    };
    const gl::CornerLayout layout = gl::CornerLayout::For(corners);
    // The decoding below reads the packed forms only, so there is no point in going on with
    // floats.
    ASSERT_TRUE(layout.packedNormal && layout.packedShade);
    const std::vector<std::uint8_t> bytes = layout.Write(corners);
    ASSERT_EQ(bytes.size(), 2 * layout.stride);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vertex& corner = corners[index];
        const std::uint8_t* at = bytes.data() + index * layout.stride;
        float position[3], uv[2];
        std::uint32_t normal = 0;
        std::memcpy(position, at, sizeof position);
        std::memcpy(uv, at + layout.uv, sizeof uv);
        // The normal is copied out because a byte buffer may not be read through a pointer to
        // another type.
        std::memcpy(&normal, at + layout.normal, sizeof normal);
        EXPECT_EQ(Vec3(position[0], position[1], position[2]), corner.position) << index;
        EXPECT_EQ(Vec2(uv[0], uv[1]), corner.uv) << index;
        for (int axis = 0; axis < 3; ++axis) {
            // Signed 10 bits, as GL reads them back.
            const int step = static_cast<int>(normal >> (10 * axis) & 0x3ff);
            // For example -0.8 * 511 rounds to -409, stored as 615, which reads back as 615 - 1024
            // = -409. The clamp is for -512, which would fall just below -1.
            const float read = std::max((step >= 512 ? step - 1024 : step) / 511.f, -1.f);
            EXPECT_NEAR(read, corner.normal[axis], 0.5f / 511) << index << " axis " << axis;
        }
        EXPECT_EQ(normal >> 30, 0u) << index;
        const float shade[] = {corner.color.r, corner.color.g, corner.color.b, corner.color.a, corner.glow};
        const std::size_t offsets[] = {layout.color, layout.color + 1, layout.color + 2, layout.color + 3, layout.glow};
        for (int channel = 0; channel < 5; ++channel) {
            // lround takes halves away from zero, so a glow of 0.5, or 127.5 steps, must be stored
            // as 128.
            EXPECT_EQ(at[offsets[channel]], std::lround(shade[channel] * 255)) << index << " channel " << channel;
        }
    }
}

/// A box in front of the camera, in that colour, after `padding` corners that lie behind it.
MeshPtr BoxAfter(std::uint32_t padding, Color color) {
    MeshBuilder builder;
    builder.Box(Vec3(0), Vec3(2));
    MeshData box = builder.Build()->Data();
    MeshData data;
    // No triangle uses these corners. They only push the box's indices up.
    data.vertices.assign(padding, Vertex{.position = {0, 0, -50}, .color = {1, 1, 1, 1}});
    for (Vertex vertex : box.vertices) {
        vertex.color = color;
        data.vertices.push_back(vertex);
    }
    data.slots.emplace_back();
    for (const auto& slot : box.slots) {
        // With 70000 corners of padding, an index cut to 16 bits would turn 70000 into 4464, a
        // corner behind the camera, and the box would not appear.
        for (std::uint32_t index : slot) data.slots[0].push_back(index + padding);
    }
    return Mesh::Create(std::move(data));
}

TEST_F(GpuMeshTest, DrawsCornerColoursAndTrianglesInEveryLayout) {
    struct Case {
        const char* what;
        std::uint32_t padding;
        Color corners, material, expected;
    };
    // In the last case 2 * 0.5 gives full green. Had the corner colour been clamped to 1, the
    // pixel would be 0.5 and miss the tolerance.
    const Case cases[] = {
        {"16-bit triangles, colour in bytes", 0, {1, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}},
        {"32-bit triangles past the 16-bit corners", 70000, {0, 0, 1, 1}, {1, 1, 1, 1}, {0, 0, 1, 1}},
        {"colour over 1 in floats", 0, {0, 2, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        LoadScene([&](Object& root) {
            root.AddChild("Camera").Add<Camera>();
            AddMesh(root.AddChild("Box", {0, 0, 6}), BoxAfter(c.padding, c.corners), Material::Unlit(c.material));
        });
        RunGameFrame(1.f / 30, true);
        const TexturePtr frame = render::ReadFrame();
        const Color pixel = frame->Pixel(frame->Width() / 2, frame->Height() / 2);
        EXPECT_NEAR(pixel.r, c.expected.r, 0.1f) << c.what;
        EXPECT_NEAR(pixel.g, c.expected.g, 0.1f) << c.what;
        EXPECT_NEAR(pixel.b, c.expected.b, 0.1f) << c.what;
    }
}

}  // namespace
