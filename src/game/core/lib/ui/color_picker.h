#pragma once

#include "engine/ui/controls.h"

namespace VNL::UI {

/// Sits on the image of a palette. A finger on it moves the marker and picks the colour underneath.
class ColorPicker : public ui::Control {
public:
    Ref<Object> picker;  ///< The marker, a child anchored at the centre.
    bool disableHorizontalMotion = false;
    bool disableVerticalMotion = false;
    Signal<Color> onColorPicked;

    void OnCreate() override;
    /// Picks the colour at the centre.
    void SetDefaultColor() { PickAt(Vec2(0)); }
    /// Moves the marker without picking.
    void SetPickerLocalPosition(Vec3 position) { picker->SetLocalPosition(position); }

private:
    void ChangeColor(const ui::Touch& touch);
    void PickAt(Vec2 point);
};

}  // namespace VNL::UI
