#pragma once

#include "engine/scene/component.h"

/// Pans and zooms the overview `VirtualCamera` of its object: one finger or the arrow keys move what it follows, a
/// pinch or the mouse wheel changes its field of view.
class CameraPanAZoom : public Component {
public:
    float PanSpeed = 20;  ///< Metres a second, or for a drag across the whole screen.
    float ZoomSpeedTouch = 0.1f;
    float ZoomSpeedMouse = 0.5f;
    Vec2 BoundsX{-10, 5};
    Vec2 BoundsZ{-18, -4};
    Vec2 ZoomBounds{10, 85};  ///< Degrees.
    bool keyboardPan = true;

    void Update() override;

private:
    void Pan(Object& target, Vec3 move) const;

    std::optional<float> lastPinch;  ///< Pixels between the fingers in the last frame.
};
