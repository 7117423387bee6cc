#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

/// Throws a headlight beam onto the world through the frustum of its object's switched-off `Camera`. The world's
/// shaders know one beam only, so the projector that writes last wins.
class ImageProjector : public Component {
public:
    TexturePtr ProjectionTexture;
    Color HeadlightC{1, 1, 1, 1};
    Color lightOffColor{0, 0, 0, 1};
    float Distance = 100;  ///< Metres.
    bool isOn = false;

    void SetLightStatus(bool on);
    /// For developers: from now on the beam shines even when off.
    void SetLightStatusCheatButton(bool on);
    static Vec4 Vec3ToVec4(float x, float y, float z, float w) { return {x, y, z, w}; }

    void LateUpdate() override { Project(); }
    void OnDisable() override;

private:
    void Project() const;
};
