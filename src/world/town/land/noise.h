#pragma once

#include <glm/gtc/noise.hpp>

#include "engine/base/math.h"

namespace town {

/// Smooth noise in about -1..1 over the map, with features `size` metres across.
inline float Noise(Vec3 position, float size) {
    return glm::simplex(Vec2{position.x, position.z} / size);
}

}  // namespace town
