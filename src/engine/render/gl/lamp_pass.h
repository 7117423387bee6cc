#pragma once

#include "engine/render/gl/flat_pass.h"

class Camera;

namespace gl {

class GpuTexture;

/// Paints the light of all lamps around a camera into one map, seen from above, at half its strength.
class LampPass {
public:
    /// Leaves the map bound to kLampUnit. Gives the scale and offset from world XZ to the map, or none when there is
    /// neither night nor lamp.
    std::optional<Vec4> Draw(const Camera& camera, float night, FlatPass& flat);
    /// Has the map ready and bound, for surfaces that draw with it before lamps light up: paints it once as at night.
    void Prepare(const Camera& camera, FlatPass& flat);
    /// Lets go of the map with the world that lit it; the next camera with lamps paints a new one.
    void Forget();

private:
    /// Whether the map holds that picture already: the lamps around a car that waits or creeps, and the map's place,
    /// are often those of the frame before.
    bool Holds(const Painter& painter) const;
    void Paint(const Painter& painter, FlatPass& flat);

    TexturePtr map;
    Painter painted{0, 0};                  ///< What the map holds,
    const GpuTexture* paintedOn = nullptr;  ///< in that copy on the GPU.
};

}  // namespace gl
