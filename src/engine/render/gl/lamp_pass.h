#pragma once

#include "engine/render/gl/flat_pass.h"

class Camera;

namespace gl {

/// Paints the light of all lamps around a camera into one map, seen from above, at half its strength.
class LampPass {
public:
    /// Leaves the map bound to kLampUnit. Gives the scale and offset from world XZ to the map, or none when there is
    /// neither night nor lamp.
    std::optional<Vec4> Draw(const Camera& camera, float night, FlatPass& flat);
    /// Has the map ready and bound, for surfaces that draw with it before lamps light up: paints it once as at night.
    void Prepare(const Camera& camera, FlatPass& flat);

private:
    TexturePtr map;
};

}  // namespace gl
