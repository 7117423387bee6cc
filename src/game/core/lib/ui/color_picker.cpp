#include "game/core/lib/ui/color_picker.h"

#include "engine/ui/graphics.h"

namespace VNL::UI {

void ColorPicker::OnCreate() {
    TakePalette();
    pressed.Bind(*this, &ColorPicker::FingerDown);
    released.Bind(*this, &ColorPicker::FingerUp);
}

void ColorPicker::TakePalette() {
    const ui::Image* image = Self().Get<ui::Image>();
    if (!image) return;
    colorPallette = image->texture ? image->texture : Texture::Load(image->sprite);
    palletteWidth = colorPallette ? colorPallette->Width() : 0;
    palletteHeight = colorPallette ? colorPallette->Height() : 0;
    const Vec2 half = Self().Require<ui::Frame>().LaidOutSize() / 2.f;
    halfX = half.x;
    halfY = half.y;
}

void ColorPicker::FingerDown(const ui::Touch& touch) {
    finger = touch.position;
    OnEnter();
    OnClick();
}

void ColorPicker::OnClick() {
    if (isDraggable) ChangeColor();
}

void ColorPicker::ChangeColor() {
    ui::Frame& frame = Self().Require<ui::Frame>();
    PickAt(frame.ToLocal(finger) - frame.placement.rect.Centre());
}

void ColorPicker::SetDefaultColor() {
    PickAt(Vec2(0));
}

void ColorPicker::PickAt(Vec2 point) {
    if (!colorPallette || halfX <= 0 || halfY <= 0) TakePalette();
    const Vec2 half(halfX, halfY);
    point = glm::clamp(point, -half, half);
    if (disableHorizontalMotion) point.x = picker->LocalPosition().x;
    if (disableVerticalMotion) point.y = picker->LocalPosition().y;
    picker->SetLocalPosition({point, 0});

    if (!colorPallette || halfX <= 0 || halfY <= 0) return;
    // Rows are counted from the bottom of the palette, as the marker's y is; the texture keeps them from the top.
    const Vec2 size(palletteWidth, palletteHeight);
    const Vec2 pixel = glm::min((half + point) / (2.f * half) * size, size - 1.f);
    onColorPicked.Raise(colorPallette->Pixel(RoundToInt(pixel.x), palletteHeight - 1 - RoundToInt(pixel.y)));
}

}  // namespace VNL::UI
