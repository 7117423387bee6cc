#include "engine/render/clouds.h"

#include <stb_perlin.h>

namespace {

/// Noise with that many cells across the picture; a power of two, so that it tiles.
float Noise(Vec2 uv, int cells) {
    return stb_perlin_noise3(uv.x * cells, uv.y * cells, 0.37f * cells, cells, cells, 0);
}

constexpr int kSize = 512;

/// Broad banks, with rounded billows on their edges.
float Density(Vec2 uv) {
    const float banks = 0.30f * Noise(uv, 4) + 0.36f * Noise(uv, 8);
    const float billows =
        0.20f * std::abs(Noise(uv, 16)) + 0.11f * std::abs(Noise(uv, 32)) + 0.05f * std::abs(Noise(uv, 64));
    return 0.36f + banks + billows;
}

/// One byte a pixel: the sky reads the density alone, and only at full size.
TexturePtr MakeClouds() {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kSize * kSize);
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const float density = Density(Vec2((x + 0.5f) / kSize, (y + 0.5f) / kSize));
            bytes.push_back(static_cast<std::uint8_t>(Clamp01(density) * 255 + 0.5f));
        }
    }
    TexturePtr clouds = Texture::Coverage(kSize, kSize);
    clouds->Update(0, 0, kSize, kSize, bytes);
    return clouds;
}

}  // namespace

const TexturePtr& CloudTexture() {
    static const TexturePtr clouds = MakeClouds();
    return clouds;
}
