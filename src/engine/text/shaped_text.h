#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/text/font_face.h"

namespace text {

/// Lengths here are in ems, so that one shaping serves every size.
inline constexpr float kLineHeight = 1.22f;
/// From the middle of a line down to its baseline: half the height of a capital.
inline constexpr float kBaselineDrop = 0.365f;

struct Glyph {
    const FontFace* face = nullptr;  ///< Null for a picture in the line.
    uint32_t id = 0;
    Vec2 offset{0};  ///< From the pen.
};

/// Glyphs that are never parted, such as a letter and its accents.
struct Cluster {
    std::vector<Glyph> glyphs;
    std::string sprite;
    std::optional<Color> color;
    float advance = 0;
    uint8_t level = 0;  ///< Odd runs right to left.
    bool isSpace = false;
    bool endsLine = false;
    bool mayBreakBefore = false;
};

/// A text turned into glyphs, in reading order.
struct ShapedText {
    struct Line {
        size_t first = 0, end = 0;  ///< Clusters, without trailing spaces.
        float width = 0;
    };

    std::vector<Cluster> clusters;
    bool lacksGlyphs = false;

    /// A word wider than `width` stands on its own line and sticks out.
    std::vector<Line> Wrap(float width) const;
    /// The clusters of a line from left to right.
    std::vector<const Cluster*> VisualOrder(const Line& line) const;
};

/// Shapes a text with tags. Recent results are remembered.
std::shared_ptr<const ShapedText> Shape(const std::string& tagged, Font font, bool upperCase = false);

float WidthOf(const std::vector<ShapedText::Line>& lines);

}  // namespace text
