#pragma once

#include "engine/scene/component.h"

class Camera;
class VirtualCamera;

/// Pans and zooms the overview `VirtualCamera` of its object: one finger, the arrow keys or a middle-button drag move
/// what it follows, a pinch or the mouse wheel changes its field of view.
class CameraPanAZoom : public Component {
public:
    float PanSpeed = 20;  ///< Metres a second, or for a drag across the whole screen.
    float ZoomSpeedTouch = 0.1f;
    float ZoomSpeedMouse = 0.5f;
    Vec2 BoundsX{-10, 5};
    Vec2 BoundsZ{-18, -4};
    Vec2 ZoomBounds{10, 85};  ///< Degrees.
    bool keyboardPan = true;  ///< The arrows pan; otherwise a middle-button drag does.

    void OnCreate() override;
    void Update() override;

private:
    void HandleTouch();
    void HandleMouse();
    /// Moves the target by what the pointer moved since `lastPanPosition`, as fractions of the screen.
    void PanScreen(Vec2 newPanPosition);
    void PanWorld(Vec3 move) const;
    void ZoomCamera(float amount, float speed) const;

    Ref<VirtualCamera> cam;
    Ref<Camera> renderCam;
    Ref<Object> target;
    Vec2 lastPanPosition{0};
    int panFingerId = -1;
    bool wasZoomingLastFrame = false;
    std::array<Vec2, 2> lastZoomPositions{};
};
