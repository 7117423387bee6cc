#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>

#include "engine/base/math.h"
#include "engine/render/gl/handle.h"

class Camera;
class MeshRenderer;

namespace gl {

/// Draws the sun's shadow map for the ground just ahead of a camera.
class ShadowPass {
public:
    struct Result {
        Mat4 viewProjection{1};
        float texelMetres = 0;
        float texelFraction = 0;
    };

    /// Leaves the map bound to kShadowUnit, and its own framebuffer bound; software GL has started drawing it. Also
    /// draws one caster of each kind among `unwarmed` that it has not drawn yet, so that software GL has its shader
    /// built before it comes near: each kind only if `mayWarm` allows it, else it waits for a later frame. `mayWarm` is
    /// asked at most once for each kind that it refuses. `lowestSeen` is the height of the lowest surface in the
    /// camera's view, where it is known: then only the casters whose shadow may fall in that view are drawn.
    Result Draw(const Camera& camera, Vec3 toSun, std::span<const MeshRenderer* const> unwarmed,
                const std::function<bool()>& mayWarm, std::optional<float> lowestSeen = std::nullopt);

    /// The programs have gone with the world that used them: casters are drawn out of sight again as they come, and
    /// the map's storage goes until a camera casts shadows again.
    void ForgetWarmed();
    /// Lets the map's storage go, for a while that draws no world; the next camera that casts shadows makes it again.
    void ForgetMap();

private:
    void BindMap(int size);

    /// Programs and the kinds of textures they read.
    std::set<std::pair<unsigned, std::uint64_t>> warmed;

    Image map;
    Framebuffer framebuffer;
    int mapSize = 0;
};

}  // namespace gl
