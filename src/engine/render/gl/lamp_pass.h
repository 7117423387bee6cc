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

private:
    TexturePtr map;
};

}  // namespace gl
