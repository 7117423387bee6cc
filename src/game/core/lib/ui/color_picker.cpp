#include "game/core/lib/ui/color_picker.h"

#include "engine/ui/graphics.h"

namespace VNL::UI {

void ColorPicker::OnCreate() {
    pressed.Bind(*this, &ColorPicker::ChangeColor);
    dragged.Bind(*this, &ColorPicker::ChangeColor);
}

void ColorPicker::ChangeColor(const ui::Touch& touch) {
    ui::Frame& frame = Self().Require<ui::Frame>();
    const Vec2 point = frame.ToLocal(touch.position);
    PickAt(point - frame.placement.rect.Centre());
}

void ColorPicker::PickAt(Vec2 point) {
    const Vec2 half = Self().Require<ui::Frame>().LaidOutSize() / 2.f;
    point = glm::clamp(point, -half, half);
    if (disableHorizontalMotion) point.x = picker->LocalPosition().x;
    if (disableVerticalMotion) point.y = picker->LocalPosition().y;
    picker->SetLocalPosition({point, 0});

    const ui::Image& image = Self().Require<ui::Image>();
    const TexturePtr palette = image.texture ? image.texture : Texture::Load(image.sprite);
    if (!palette || half.x <= 0 || half.y <= 0) return;
    const Vec2 size(palette->Width(), palette->Height());
    const Vec2 pixel = glm::min((half + point) / (2.f * half) * size, size - 1.f);
    onColorPicked.Raise(palette->Pixel(RoundToInt(pixel.x), RoundToInt(pixel.y)));
}

}  // namespace VNL::UI
