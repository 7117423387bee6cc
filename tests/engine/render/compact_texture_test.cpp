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

TEST(Rgb565, EachPixelIsItsRoundedOrDitheredValue) {
    // Each pixel as the rule says, worked out one at a time: rounded where it matches its neighbours to the right and
    // below, else offset by its place in the 4 by 4 pattern. Patches of one colour among noise take both ways, and a
    // width that is no multiple of 4 shifts the pattern's columns against the rows.
    constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const auto quantised = [](int value, int bits, float offset) {
        const int steps = (1 << bits) - 1;
        return std::clamp(static_cast<int>(std::lround(value * steps / 255.f + offset)), 0, steps);
    };
    for (const int width : {1, 7, 64}) {
        const int height = 9;
        std::uint32_t seed = 12345;
        const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 24; };
        const std::vector<std::uint8_t> rgba = Picture(width, height, [&](int x, int y) {
            if ((x / 3 + y / 2) % 2 == 0) return glm::ivec3(x * 4 % 256, 255, 3);
            return glm::ivec3(next(), next(), next());
        });
        const std::vector<std::uint16_t> packed = gl::Rgb565(rgba, width);
        ASSERT_EQ(packed.size(), std::size_t(width * height));
        const auto rgbAt = [&](int x, int y) {
            const std::size_t at = (std::size_t(y) * width + x) * 4;
            return glm::ivec3(rgba[at], rgba[at + 1], rgba[at + 2]);
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool even = (x + 1 == width || rgbAt(x + 1, y) == rgbAt(x, y)) &&
                                  (y + 1 == height || rgbAt(x, y + 1) == rgbAt(x, y));
                const float offset = even ? 0 : (kDither[y % 4][x % 4] + 0.5f) / 16.f - 0.5f;
                const glm::ivec3 rgb = rgbAt(x, y);
                const int expected =
                    quantised(rgb.r, 5, offset) << 11 | quantised(rgb.g, 6, offset) << 5 | quantised(rgb.b, 5, offset);
                ASSERT_EQ(packed[std::size_t(y) * width + x], expected) << width << " wide, at " << x << ", " << y;
            }
        }
    }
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
