#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/frame.h"

class Camera;

namespace ui {

/// Something drawn in a frame.
class Graphic : public Element {
public:
    Color color = kWhite;
    bool blocksTouches = false;

    bool Catches(Vec2, const Placement&) const override { return blocksTouches; }
};

/// A rectangle, plain or with a picture, with optional round corners, rim and shadow.
class Image : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    std::string sprite;  ///< An asset path without extension; loaded when first drawn.
    TexturePtr texture;  ///< Shown in place of the sprite.
    Fit fit = Fit::Contain;
    float slice = 0;       ///< Pixels of the picture's border that keep their shape as it stretches.
    float sliceScale = 1;  ///< Units to a pixel of that border.

    std::optional<Color> bottomColor;  ///< Makes a gradient from `color` at the top.
    float radius = 0;                  ///< Of the corners; anything large makes a pill or a disc.
    float rimWidth = 0;
    Color rimColor = kClear;
    float shadowSize = 0;
    Color shadowColor{0, 0, 0, 0.35f};
    bool grey = false;
    bool additive = false;

    float fillAmount = 1;  ///< 0..1; radial fills run clockwise from the top.
    FillFrom fillFrom = FillFrom::Left;

    void Paint(Painter& painter, const Placement& placement) override;

private:
    const TexturePtr& Picture();

    std::string loadedSprite;
    TexturePtr loadedTexture;
};

/// Words. They wrap at the frame's width and shrink until they fit it. Tags: `<color=#ffcc00>` or `<color=red>` up
/// to `</color>`, `<b>` up to `</b>`, and `<sprite=ui/icons/coin>` for a picture in the line.
class Text : public Graphic {
public:
    std::string text;
    /// The text key that `text` was last found under as the language changed; empty when none.
    std::string key;
    text::Font font = text::Font::SemiBold;
    float fontSize = 24;
    float minFontSize = 0;  ///< How far it may shrink; 0 is to 55 %.
    float lineSpacing = 1;
    Vec2 alignment = kCentre;
    bool wraps = true;
    bool upperCase = false;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 0.6f};

    /// As the player reads it: cased, and without tags.
    std::string Shown() const;
    bool IsCutOff(Vec2 size) const;
    /// Where its letters stand when it is laid out in `rect`, in the same units: the lines as wide as they are drawn,
    /// without the air above the first and below the last.
    Rect LinesIn(const Rect& rect) const;
    bool LacksGlyphs() const;

    float NaturalWidth() const override;
    float HeightAt(float width) const override;
    void Paint(Painter& painter, const Placement& placement) override;
};

/// Shows what a camera sees: a 3D view inside a screen. It gives the camera a target of the frame's size.
class CameraView : public Image {
public:
    Ref<Camera> camera;

    void Paint(Painter& painter, const Placement& placement) override;
    void OnEnable() override;

private:
    void SizeTarget(Vec2 pixels);
};

/// Dims and blocks its whole frame but for a hole around `target`, for tutorials.
class Spotlight : public Graphic {
public:
    Ref<Object> target;
    float margin = 8;
    float radius = 20;

    void Paint(Painter& painter, const Placement& placement) override;
    bool Catches(Vec2 point, const Placement& placement) const override;

private:
    Rect Hole(const Placement& placement) const;
};

}  // namespace ui
