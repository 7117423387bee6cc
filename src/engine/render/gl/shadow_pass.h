#pragma once

#include "engine/base/math.h"
#include "engine/render/gl/handle.h"

class Camera;

namespace gl {

/// Draws the sun's shadow map for the ground just ahead of a camera.
class ShadowPass {
public:
    struct Result {
        Mat4 viewProjection{1};
        float texelMetres = 0;
        float texelFraction = 0;
    };

    /// Leaves the map bound to kShadowUnit, and its own framebuffer bound.
    Result Draw(const Camera& camera, Vec3 toSun);

private:
    void BindMap(int size);

    Image map;
    Framebuffer framebuffer;
    int mapSize = 0;
};

}  // namespace gl
