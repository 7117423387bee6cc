#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/font.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace text {

/// The coverage of one glyph, rows from the top.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;  ///< Pixels from the pen to the first column.
    int top = 0;   ///< Pixels from the baseline up to the first row.
    std::vector<uint8_t> coverage;
};

/// One font file, opened for shaping and rasterising. Faces are shared and live for the whole run.
class FontFace {
public:
    /// The face that draws `character` in `font`: the font's own if it can, else the best fallback.
    static FontFace& For(Font font, char32_t character);

    FontFace(const std::string& file, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t character) const;
    hb_font_t* Shaper() const { return shaper; }
    float UnitsPerEm() const;

    /// `outline` fattens the glyph by that many pixels on every side.
    GlyphBitmap Rasterise(uint32_t glyph, int pixelSize, int outline = 0) const;

private:
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
};

}  // namespace text
