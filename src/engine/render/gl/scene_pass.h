#pragma once

#include <optional>

#include "engine/render/atmosphere.h"
#include "engine/render/gl/draw_item.h"
#include "engine/render/gl/lamp_pass.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/gl/view_uniforms.h"

namespace gl {

/// Draws what one camera sees: shadows and lamps first, then solid surfaces, the sky, and blended surfaces.
class ScenePass {
public:
    /// Draws into the bound framebuffer, which is `surfaceSize` pixels large.
    void Draw(const Camera& camera, Vec2 surfaceSize, FlatPass& flat);

private:
    /// What holds for all surfaces of a view.
    struct View {
        const Camera& camera;
        const Environment& environment;
        ViewUniforms uniforms;
        unsigned litFeatures = 0;
        std::optional<Frustum> shadowed, headlit;
    };

    static void DescribeEye(View& view);
    static void DescribeEnvironment(View& view);
    static void FindHeadlights(View& view);
    static unsigned FeaturesOf(const DrawItem& item, const View& view);
    static void DrawSurface(const DrawItem& item, const View& view);

    void CastSunlight(View& view);
    void DrawSky(const View& view) const;

    ShadowPass shadows;
    LampPass lamps;
    Buffer viewBlock;
    VertexArray noVertices;
};

}  // namespace gl
