#pragma once

#include "engine/scene/component.h"

/// Notes where and how hard the car was last hit. It deforms nothing.
class VehicleDamage : public Component {
public:
    float YforceDamp = 0.1f;  ///< The share of vertical speed that counts.
    Vec3 colPointToMe{0};
    float colStrength = 0;  ///< m/s.

    void OnCollisionEnter(const Collision& collision) override;
};
