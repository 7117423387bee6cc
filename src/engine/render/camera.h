#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

/// A half line; `direction` has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Shows the world along its object's forward axis. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    enum class Background {
        Sky,
        Solid,  ///< `backgroundColor`, whose alpha reaches a target texture.
        Keep,   ///< Draws over what earlier cameras have drawn.
    };

    float fieldOfView = 60;  ///< Degrees, vertical.
    float nearPlane = 0.3f;  ///< Metres.
    float farPlane = 1500;   ///< Metres.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Metres from the middle of the view to its top.
    float aspectOverride = 0;    ///< Width over height; 0 takes the viewport's.
    Vec2 lensShift{0, 0};        ///< Moves the picture's centre; 1 is half the viewport.
    bool mirrored = false;       ///< Swaps left and right, for a mirror.

    Vec4 viewport{0, 0, 1, 1};  ///< Left, bottom, width and height, as fractions of the screen or target.
    int order = 0;              ///< Cameras with a target draw first; within each group, by rising order.
    std::uint32_t layerMask = ~0u;
    Background background = Background::Sky;
    Color backgroundColor{0, 0, 0, 1};
    TexturePtr target;  ///< From Texture::Target; none draws to the screen.
    bool shadows = true;
    /// Leaves out what it judges unseen: renderers past their draw distance, and surfaces that lie wholly behind the
    /// walls of nearer renderers' meshes (`Mesh::walledBoxes`). Off draws them all, at their last level.
    bool occlusionCulling = true;
    std::optional<Environment> environment;  ///< In place of the scene's, for a view of its own.
    /// Counts the frames in which the camera has drawn, for a view that draws only now and then.
    mutable int drawnFrames = 0;

    /// The enabled camera tagged "MainCamera", else the first that draws to the screen, else none.
    static Camera* Main();
    /// Every enabled camera on an active object.
    static const std::vector<Camera*>& All();

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 View() const;
    Mat4 Projection(float aspect) const;
    Mat4 ViewProjection(float aspect) const { return Projection(aspect) * View(); }
    bool ShowsLayer(int layer) const { return (layerMask >> layer & 1u) != 0; }

    /// x and y run 0..1 across the view; z is metres ahead of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// From the near plane through a point of the view, away from the camera: what a tap there points at.
    Ray ViewportPointToRay(Vec2 point) const;
    /// The same for a pixel of the camera's own rectangle on its target, or on the screen without one.
    Ray ScreenPointToRay(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;
};
