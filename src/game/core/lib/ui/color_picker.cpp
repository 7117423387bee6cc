#include "game/core/lib/ui/color_picker.h"

#include "engine/platform/input.h"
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
    // A palette on a panel not yet shown has no layout: its own size stands for it.
    ui::Frame& frame = Self().Require<ui::Frame>();
    const Vec2 laidOut = frame.LaidOutSize();
    const Vec2 half = (laidOut.x > 0 && laidOut.y > 0 ? laidOut : frame.size) / 2.f;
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
    // Where the pointer is now, which the first finger drives; a press handed over without one stands for it.
    const std::vector<Pointer>& pointers = input::Pointers();
    const Vec2 at = pointers.empty() ? finger : pointers.front().position;
    ui::Frame& frame = Self().Require<ui::Frame>();
    PickAt(frame.ToLocal(at) - frame.placement.rect.Centre());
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
    pickedColor = colorPallette->Pixel(RoundToInt(pixel.x), palletteHeight - 1 - RoundToInt(pixel.y));
    onColorPicked.Raise(pickedColor);
}

void ColorPicker::SetCurrentColor(Color color) {
    pickedColor = color;
    if (!colorPallette || halfX <= 0 || halfY <= 0) TakePalette();
    if (!colorPallette || !picker || palletteWidth <= 0 || palletteHeight <= 0) return;
    // The marker goes to the palette's pixel nearest in colour, the first of equals, from the bottom row up.
    float best = std::numeric_limits<float>::max();
    Vec2 place(0);
    for (int y = 0; y < palletteHeight; ++y) {
        for (int x = 0; x < palletteWidth; ++x) {
            const Color pixel = colorPallette->Pixel(x, palletteHeight - 1 - y);
            const Vec3 difference(pixel.r - color.r, pixel.g - color.g, pixel.b - color.b);
            if (const float distance = glm::dot(difference, difference); distance < best) {
                best = distance;
                place = Vec2(x, y);
            }
        }
    }
    const Vec2 half(halfX, halfY), size(palletteWidth, palletteHeight);
    picker->SetLocalPosition({place / size * (2.f * half) - half, 0});
}

}  // namespace VNL::UI
