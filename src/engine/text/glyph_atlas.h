#pragma once

#include "engine/render/texture.h"
#include "engine/text/shaped_text.h"

namespace text {

/// A glyph that has been rasterised into a shared texture.
struct AtlasGlyph {
    TexturePtr texture;
    Vec2 min{0}, max{0};  ///< Pixels from the pen, y up.
    Vec2 uvMin{0}, uvMax{0};
};

/// Rasterises at first use. The answer is good until the next call.
const AtlasGlyph& FromAtlas(const Glyph& glyph, int pixelSize, int outline = 0);

}  // namespace text
