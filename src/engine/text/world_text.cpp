#include "engine/text/world_text.h"

#include <bit>

#include "engine/text/shaped_text.h"

namespace text {
namespace {

constexpr Color kRimColor = Color::Hex(0x0a1024);

/// A glyph's pixels and where their top left corner goes, y down.
struct Stamp {
    GlyphBitmap bitmap;
    glm::ivec2 corner;
    Color color;
};

void AddStamps(std::vector<Stamp>& stamps, const ShapedText& shaped, int pixelSize, Color color, int outline) {
    float baseline = 0;
    for (const ShapedText::Line& line : shaped.Wrap(INFINITY)) {
        float pen = -line.width / 2;
        for (const Cluster* cluster : shaped.VisualOrder(line)) {
            for (const Glyph& glyph : cluster->glyphs) {
                GlyphBitmap bitmap = glyph.face->Rasterise(glyph.id, pixelSize, outline);
                const glm::ivec2 corner(RoundToInt((pen + glyph.offset.x) * pixelSize) + bitmap.left,
                                        RoundToInt((baseline - glyph.offset.y) * pixelSize) - bitmap.top);
                const Color ink = outline > 0 ? kRimColor : cluster->color.value_or(color);
                if (!bitmap.coverage.empty()) stamps.push_back({std::move(bitmap), corner, ink});
            }
            pen += cluster->advance;
        }
        baseline += kLineHeight;
    }
}

/// The picture of the words, its pixels its own.
TexturePtr Draw(std::string_view words, Font font, int pixelSize, Color color, int outlinePixels) {
    const auto shaped = Shape(std::string(words), font);
    std::vector<Stamp> stamps;
    if (outlinePixels > 0) AddStamps(stamps, *shaped, pixelSize, color, outlinePixels);
    AddStamps(stamps, *shaped, pixelSize, color, 0);

    glm::ivec2 min = stamps.empty() ? glm::ivec2(0) : stamps.front().corner, max = min;
    for (const Stamp& stamp : stamps) {
        min = glm::min(min, stamp.corner - 1);
        max = glm::max(max, stamp.corner + glm::ivec2(stamp.bitmap.width, stamp.bitmap.height) + 1);
    }
    glm::ivec2 size = glm::max(max - min, 1);
    // Software GL builds a shader apart for a side of a power of two. Clear rows or columns more keep every picture
    // of words to one kind, so that the shader got ready for one serves the words that come later.
    for (int axis = 0; axis < 2; ++axis) {
        while (std::has_single_bit(static_cast<unsigned>(size[axis]))) ++size[axis];
    }

    // Clear pixels keep the colour of the edge, so that filtering brings no fringe.
    std::vector<Color> pixels(size.x * size.y, (outlinePixels > 0 ? kRimColor : color).WithAlpha(0));
    for (const auto& [bitmap, corner, ink] : stamps) {
        for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
            const glm::ivec2 at = corner - min + glm::ivec2(i % bitmap.width, i / bitmap.width);
            Color& pixel = pixels[at.y * size.x + at.x];
            pixel = Lerp(pixel, ink, bitmap.coverage[i] / 255.f);
        }
    }
    const TexturePtr picture = Texture::Generate(size.x, size.y, [&](Vec2 uv) {
        return pixels[static_cast<int>((1 - uv.y) * size.y) * size.x + static_cast<int>(uv.x * size.x)];
    });
    picture->repeat = false;
    return picture;
}

}  // namespace

TexturePtr Picture(std::string_view words, Font font, int pixelSize, Color color, int outlinePixels) {
    const TexturePtr picture = Draw(words, font, pixelSize, color, outlinePixels);
    // Drawn from its copy on the GPU, and made again in a moment should that go: a town's signs hold hundreds.
    picture->MakeAgainWith([words = std::string(words), font, pixelSize, color, outlinePixels] {
        return Draw(words, font, pixelSize, color, outlinePixels)->TakePixels();
    });
    return picture;
}

}  // namespace text

WorldText::WorldText() {
    // Until its words are drawn, a material of the same kind as theirs, so that their shader is got ready with the
    // rest also while the words are hidden.
    // Kept to the end of the run: a texture let go at exit could outlive what it is drawn with.
    static const TexturePtr& standIn = *new TexturePtr([] {
        const TexturePtr picture = Texture::Generate(3, 3, [](Vec2) { return kClear; });
        picture->repeat = false;
        return picture;
    }());
    materials = {Material::Unlit(color, standIn, Blend::Alpha)};
}

void WorldText::PrepareMesh() {
    constexpr int kPixelSize = 64, kOutlinePixels = 4;
    if (!mesh || text != drawnText || size != drawnSize) {
        drawnText = text;
        drawnSize = size;
        castsShadows = false;
        const TexturePtr picture = text::Picture(text, font, kPixelSize, kWhite, outlined ? kOutlinePixels : 0);
        const Vec3 extent = Vec3(picture->Width(), picture->Height(), 0) * (size / kPixelSize);
        MeshData quad = Mesh::Quad()->Data();
        for (Vertex& corner : quad.vertices) corner.position *= extent;
        mesh = Mesh::Create(std::move(quad));
        materials = {Material::Unlit(color, picture, Blend::Alpha)};
    }
    materials.front()->SetColor("_Color", color);
}
