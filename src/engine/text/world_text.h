#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/text/font.h"

namespace text {

/// Words as a tightly cut picture, for signs and shop fronts. `pixelSize` is the height of the type.
TexturePtr Picture(std::string_view words, Font font, int pixelSize, Color color = kWhite, int outlinePixels = 0);

}  // namespace text

/// Words that stand in the world, centred on their object in its XY plane and read from -Z. Nothing is shaped until
/// they are drawn.
class WorldText : public MeshRenderer {
public:
    WorldText();

    std::string text;
    text::Font font = text::Font::Bold;
    float size = 1;  ///< Metres: the height of the type.
    Color color = kWhite;
    bool outlined = false;  ///< A dark rim keeps floating words readable over any background.

protected:
    void PrepareMesh() override;

private:
    std::string drawnText;
    float drawnSize = 0;
};
