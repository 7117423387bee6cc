#pragma once

#include "game/traffic/lanes/footprint.h"

/// Whether a corner or the middle of a long side of `car` lies on `other`, as seen from above.
inline bool HasCornerIn(const Footprint& car, const Footprint& other) {
    const Vec3 right = glm::cross(kUp, car.forward);
    for (const float along : {-0.5f, 0.0f, 0.5f}) {
        for (const float across : {-0.5f, 0.5f}) {
            if (other.Covers(car.centre + car.forward * car.size.z * along + right * car.size.x * across, 0))
                return true;
        }
    }
    return false;
}
