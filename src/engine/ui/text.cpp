/*
 * Breaks a label into lines, shrinks it until it fits its frame and paints it glyph by glyph from
 * an atlas. Typeset measures at one font size and BestFit repeats it at smaller ones; measuring
 * and painting both go through these, so that they agree on size and line breaks. BlockPainter
 * then walks the lines from the top down, once for the outline and once for the letters.
 */
#include "engine/text/glyph_atlas.h"
#include "engine/text/localisation.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics.h"
#include "engine/ui/shapes.h"

namespace ui {
namespace {

using text::kLineHeight;

// The smallest share of the font size used when a label sets no minimum: 40 may shrink to 22.
constexpr float kLeastShare = 0.55f;
constexpr float kShrinkStep = 0.94f;
/// Lines have air above and below their letters, which a tight frame may do without. Ems.
constexpr float kAir = 0.22f;

/// A text broken into lines at one size.
struct Block {
    // Kept with the lines because painting asks it for the order of each line's clusters.
    std::shared_ptr<const text::ShapedText> shaped;
    std::vector<text::ShapedText::Line> lines;
    float fontSize = 0;
    Vec2 size{0};

    // Allows one unit of excess each way, and ignores the air: at size 40 a block may be 8.8 units
    // taller than that.
    bool FitsIn(Vec2 room) const { return size.x <= room.x + 1 && size.y - kAir * fontSize <= room.y + 1; }
};

Block Typeset(const Text& label, float fontSize, float width) {
    Block block{text::Shape(label.text, label.font, label.upperCase), {}, fontSize};
    // Shaped text is measured in ems, so a width of 300 at size 30 is a limit of 10. This is also
    // why a smaller size can change the line breaks.
    block.lines = block.shaped->Wrap(label.wraps ? width / fontSize : INFINITY);
    // The spacing applies between lines, not to the first: three lines at a spacing of 0.8 take
    // 2.6 line heights.
    const float height = kLineHeight * (1 + (block.lines.size() - 1) * label.lineSpacing);
    block.size = Vec2(text::WidthOf(block.lines), height) * fontSize;
    return block;
}

/// At the largest size that fits, or else the least allowed.
Block BestFit(const Text& label, Vec2 room) {
    const float least = label.minFontSize > 0 ? label.minFontSize : label.fontSize * kLeastShare;
    Block block = Typeset(label, label.fontSize, room.x);
    while (!block.FitsIn(room) && block.fontSize > least) {
        // The last try is made at exactly the least size, which ends the loop whether or not it
        // fits. From 40 with a floor of 22 that takes ten tries after the first.
        block = Typeset(label, std::max(block.fontSize * kShrinkStep, least), room.x);
    }
    return block;
}

/// Paints one pass of a block: its outline, or its letters and pictures.
class BlockPainter {
public:
    // Keeps references to the placement, label and block, which must outlive the painter.
    BlockPainter(Painter& painter, const Placement& placement, const Text& label, const Block& block)
        : shapes(painter, placement), placement(placement), label(label), block(block) {
        // Glyphs are rasterised at the size they have at rest, so that a pulse does not make new ones every frame.
        const float resting = label.Self().GetInParents<Canvas>()->Scale();
        // The growth over the resting scale is rounded to a whole factor of at least 1: a pulse at
        // 1.06 keeps the resting glyphs, while a zoom of 2 gets glyphs twice as large.
        const float scale = resting * std::max(1.f, std::round(placement.transform.Scale() / resting));
        pixelSize = std::max(RoundToInt(block.fontSize * scale), 1);
        unitsPerPixel = 1 / scale;
        const glm::mat2& axes = placement.transform.axes;
        // Snapping makes sense only while one glyph pixel covers one screen pixel, so a turned or
        // pulsing text goes without.
        snapsToPixels = axes[0].y == 0 && std::abs(axes[0].x - scale) < 1e-3f;
    }

    void Paint(float outlineWidth) {
        outline = static_cast<int>(std::ceil(outlineWidth / unitsPerPixel));
        const Rect& rect = placement.rect;
        // An alignment of 1 puts the block's top at the frame's top, and 0 its bottom at the
        // frame's bottom.
        const float top = rect.min.y + (rect.Size().y - block.size.y) * label.alignment.y + block.size.y;
        float baseline = top - (kLineHeight / 2 + text::kBaselineDrop) * block.fontSize;
        for (const text::ShapedText::Line& line : block.lines) {
            Vec2 pen(rect.min.x + (rect.Size().x - line.width * block.fontSize) * label.alignment.x, baseline);
            // Visual order runs from left to right on the screen, so the pen can simply move right
            // even where the reading direction changes.
            for (const text::Cluster* cluster : block.shaped->VisualOrder(line)) {
                PaintCluster(*cluster, pen);
                pen.x += cluster->advance * block.fontSize;
            }
            baseline -= kLineHeight * label.lineSpacing * block.fontSize;
        }
    }

private:
    void PaintCluster(const text::Cluster& cluster, Vec2 pen) {
        if (!cluster.sprite.empty() && outline == 0) PaintPicture(cluster, pen);
        // The label's own alpha is left out of the ink here because the next line multiplies it
        // in, so a fade dims outline, marked-up colours and plain letters alike.
        const Color ink = outline > 0 ? label.outlineColor : cluster.color.value_or(label.color.WithAlpha(1));
        shapes.SetColor(ink.WithAlpha(ink.a * label.color.a));
        for (const text::Glyph& glyph : cluster.glyphs) {
            const text::AtlasGlyph& drawn = text::FromAtlas(glyph, pixelSize, outline);
            // Nothing to draw, but the caller still advances the pen.
            if (!drawn.texture) continue;
            const Vec2 origin = Snapped(pen + glyph.offset * block.fontSize);
            shapes.texture = drawn.texture;
            shapes.Quad({origin + drawn.min * unitsPerPixel, origin + drawn.max * unitsPerPixel}, drawn.uvMin,
                        drawn.uvMax);
        }
    }

    void PaintPicture(const text::Cluster& cluster, Vec2 pen) {
        shapes.texture = Texture::Load(cluster.sprite);
        if (!shapes.texture) return;
        const Vec2 centre = pen + Vec2(cluster.advance / 2, text::kBaselineDrop) * block.fontSize;
        shapes.SetColor(kWhite.WithAlpha(label.color.a));
        // Drawn in white to keep the picture's own colours; only the label's alpha applies.
        shapes.Quad(Rect::Around(centre, Vec2(1.1f * block.fontSize)), Vec2(0), Vec2(1));
    }

    /// Only the baseline is put on a whole pixel: rounding sideways too would space small letters unevenly.
    Vec2 Snapped(Vec2 point) const {
        if (!snapsToPixels) return point;
        const float y = placement.transform.Apply(point).y;
        // The rounding is done in screen pixels and the difference turned back into units: a
        // baseline at 10.3 moves down 0.3 pixels, or 0.15 units at a scale of 2.
        return {point.x, point.y + (std::round(y) - y) * unitsPerPixel};
    }

    ShapePainter shapes;
    const Placement& placement;
    const Text& label;
    const Block& block;
    int pixelSize = 0;
    int outline = 0;  ///< Pixels.
    float unitsPerPixel = 1;
    bool snapsToPixels = false;
};

}  // namespace

std::string Text::Shown() const {
    std::string shown;
    for (const text::Span& span : text::ParseMarkup(text)) shown += span.words;
    return upperCase ? text::Upper(shown) : shown;
}

bool Text::IsCutOff(Vec2 size) const {
    // BestFit returns a block that does not fit only once it has reached the least size.
    return !BestFit(*this, size).FitsIn(size);
}

Rect Text::LinesIn(const Rect& rect) const {
    if (text.empty()) return {rect.Centre(), rect.Centre()};
    const Block block = BestFit(*this, rect.Size());
    const Vec2 min = rect.min + (rect.Size() - block.size) * alignment;
    // Half of the air is taken off the top and half off the bottom, leaving a rectangle close to
    // the letters.
    const float air = kAir / 2 * block.fontSize;
    return {{min.x, min.y + air}, {min.x + block.size.x, min.y + block.size.y - air}};
}

bool Text::LacksGlyphs() const {
    return text::Shape(text, font, upperCase)->lacksGlyphs;
}

float Text::NaturalWidth() const {
    return text.empty() ? 0 : Typeset(*this, fontSize, INFINITY).size.x;
}

float Text::HeightAt(float width) const {
    // With no limit on height, only the width can make the text shrink.
    return text.empty() ? 0 : BestFit(*this, {width, INFINITY}).size.y;
}

void Text::Paint(Painter& painter, const Placement& placement) {
    if (text.empty()) return;
    const Block block = BestFit(*this, placement.rect.Size());
    painter.style = {.grey = placement.grey};
    BlockPainter words(painter, placement, *this, block);
    // The outline goes first so that the letters lie on top of it.
    if (outlineWidth > 0) words.Paint(outlineWidth);
    words.Paint(0);
}

}  // namespace ui
