#include "engine/platform/frame_runner.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace {

int Largest(glm::dvec3 v) {
    return static_cast<int>(std::ceil(std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)})));
}

/// A 16-bit pixel back in 8-bit channels.
glm::ivec3 Widened(std::uint16_t pixel) {
    const int r = pixel >> 11, g = (pixel >> 5) & 63, b = pixel & 31;
    return {(r * 255 + 15) / 31, (g * 255 + 31) / 63, (b * 255 + 15) / 31};
}

std::vector<std::uint8_t> Picture(int width, int height, const std::function<glm::ivec3(int, int)>& rgbAt) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::ivec3 rgb = rgbAt(x, y);
            rgba.insert(rgba.end(), {std::uint8_t(rgb.r), std::uint8_t(rgb.g), std::uint8_t(rgb.b), 255});
        }
    }
    return rgba;
}

TEST(Rgb565, KeepsEvenFillsEvenAndTheMeanOfRamps) {
    // An even fill is rounded to one value, with no pattern.
    const std::vector<std::uint16_t> fill =
        gl::Rgb565(Picture(16, 16, [](int, int) { return glm::ivec3(100, 150, 201); }), 16);
    for (std::uint16_t pixel : fill) EXPECT_EQ(pixel, fill[0]);
    EXPECT_EQ(Widened(fill[0]), glm::ivec3(99, 150, 197));

    // Red and blue rise across and green down a ramp steeper than none but finer than a step: every pixel stays
    // within a step, and each block of 4 by 4 keeps its mean, where rounding alone would leave bands.
    constexpr int kWidth = 256, kHeight = 64;
    const auto ramp = [](int x, int y) { return glm::ivec3(x, 255 - y * 2, x / 2 + 64); };
    const std::vector<std::uint16_t> packed = gl::Rgb565(Picture(kWidth, kHeight, ramp), kWidth);
    ASSERT_EQ(packed.size(), std::size_t(kWidth * kHeight));
    double worstMean = 0;
    for (int top = 0; top < kHeight; top += 4) {
        for (int left = 0; left < kWidth; left += 4) {
            glm::dvec3 error(0);
            for (int y = top; y < top + 4; ++y) {
                for (int x = left; x < left + 4; ++x) {
                    const glm::ivec3 difference = Widened(packed[y * kWidth + x]) - ramp(x, y);
                    EXPECT_LE(Largest(difference), 8) << x << ", " << y;
                    error += glm::dvec3(difference) / 16.0;
                }
            }
            worstMean = std::max({worstMean, std::abs(error.x), std::abs(error.y), std::abs(error.z)});
        }
    }
    EXPECT_LT(worstMean, 1.5);
}

class CompactTextureTest : public EngineTest {
protected:
    /// The centre of the screen, with the picture drawn over all of it.
    static Color Drawn(const TexturePtr& picture) {
        LoadScene([&](Object& root) {
            root.AddChild("Camera").Add<Camera>();
            AddMesh(root.AddChild("Wall", {0, 0, 2}).SetLocalScale(Vec3(20)), Mesh::Quad(),
                    Material::Unlit(kWhite, picture, Blend::Alpha));
        });
        RunGameFrame(1.f / 30, true);
        const TexturePtr frame = render::ReadFrame();
        return frame->Pixel(frame->Width() / 2, frame->Height() / 2);
    }
};

TEST_F(CompactTextureTest, ACompactPictureDrawsAsItWouldWhole) {
    // Distinct channels, so that red and blue swapped, or the wrong bits, show; and white that is partly see-through,
    // which keeps its alpha alone.
    std::vector<std::uint8_t> translucentWhite(64 * 64 * 4, 255);
    for (std::size_t alpha = 3; alpha < translucentWhite.size(); alpha += 4) translucentWhite[alpha] = 140;
    for (const std::vector<std::uint8_t>& rgba :
         {Picture(64, 64, [](int, int) { return glm::ivec3(200, 90, 30); }), translucentWhite}) {
        const Color whole = Drawn(Texture::FromPixels(64, 64, rgba));
        const TexturePtr compact = Texture::FromPixels(64, 64, rgba);
        compact->compact = true;
        const Color seen = Drawn(compact);
        EXPECT_NEAR(seen.r, whole.r, 5 / 255.f);
        EXPECT_NEAR(seen.g, whole.g, 5 / 255.f);
        EXPECT_NEAR(seen.b, whole.b, 5 / 255.f);
        EXPECT_GT(seen.r + seen.g + seen.b, 0.5f);
    }
}

}  // namespace
