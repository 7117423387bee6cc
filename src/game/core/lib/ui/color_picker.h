#pragma once

#include "engine/render/texture.h"
#include "engine/ui/controls.h"

namespace VNL::UI {

/// Sits on the image of a palette. A finger put on it moves the marker there and picks the colour underneath; a screen
/// that wants a drag to go on picking binds `dragged` to `OnClick`. The neon colour is picked with it.
class ColorPicker : public ui::Control {
public:
    Ref<Object> picker;  ///< The marker, a child anchored at the centre.
    bool disableHorizontalMotion = false;
    bool disableVerticalMotion = false;
    Signal<Color> onColorPicked;
    Color pickedColor = kWhite;  ///< The colour picked last, or set.

    // Taken from the image when it is made, or at the first pick if it was not laid out yet.
    TexturePtr colorPallette;
    int palletteWidth = 0;
    int palletteHeight = 0;
    float halfX = 0;  ///< Half the picker's width.
    float halfY = 0;

    bool isDraggable = false;  ///< A finger is on the picker.

    void OnCreate() override;
    void OnEnter() { isDraggable = true; }
    void OnExit() { isDraggable = false; }
    void OnClick();
    /// Moves the marker to the finger, within the palette, and picks the colour there.
    void ChangeColor();
    /// Picks the colour at the centre.
    void SetDefaultColor();
    /// Makes `color` the current colour and puts the marker on the palette's nearest one, without a pick.
    void SetCurrentColor(Color color);
    /// Moves the marker without picking.
    void SetPickerLocalPosition(Vec3 position) { picker->SetLocalPosition(position); }

private:
    void TakePalette();
    void FingerDown(const ui::Touch& touch);
    void FingerUp(const ui::Touch&) { OnExit(); }
    void PickAt(Vec2 point);

    Vec2 finger{0};  ///< Where the finger went down, in screen pixels: the pointer when input has none.
};

}  // namespace VNL::UI
