#include "engine/render/clouds.h"

#include <stb_perlin.h>

namespace {

/// Noise with that many cells across the picture; a power of two, so that it tiles.
float Noise(Vec2 uv, int cells) {
    return stb_perlin_noise3(uv.x * cells, uv.y * cells, 0.37f * cells, cells, cells, 0);
}

/// Broad banks, with rounded billows on their edges.
Color Density(Vec2 uv) {
    const float banks = 0.30f * Noise(uv, 4) + 0.36f * Noise(uv, 8);
    const float billows =
        0.20f * std::abs(Noise(uv, 16)) + 0.11f * std::abs(Noise(uv, 32)) + 0.05f * std::abs(Noise(uv, 64));
    return kWhite.Shaded(0.36f + banks + billows);
}

}  // namespace

const TexturePtr& CloudTexture() {
    static const TexturePtr clouds = Texture::Generate(512, 512, Density);
    return clouds;
}
