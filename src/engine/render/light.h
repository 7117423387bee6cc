#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

/// The sun, or a lamp. Lamps are painted from above into one map around the camera, so hundreds cost no more than one;
/// they light whatever stands in their pool, and cast no shadows.
class Light : public Component {
public:
    enum class Kind {
        Sun,  ///< Shines along the object's forward axis. The one enabled last counts; without any there is a default.
        Point,  ///< A round pool under the object.
        Spot,   ///< A fan of light ahead of the object.
    };

    Kind kind = Kind::Sun;
    Color color{1, 0.95f, 0.84f, 1};
    float intensity = 1;
    float range = 10;      ///< Metres: a pool's radius, a fan's length.
    float spotAngle = 60;  ///< Degrees across the fan.
    bool castsShadows = true;
    std::uint32_t layerMask = ~0u;  ///< A sun lights the cameras that show one of these layers.

    static const std::vector<Light*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

/// Many fixed lamps without an object each. They shine only at night.
class LampPools : public Component {
public:
    struct Pool {
        Vec3 position{0};   ///< World space.
        float radius = 11;  ///< Metres.
        Color color{1, 0.78f, 0.48f, 1};
    };

    std::vector<Pool> pools;

    static const std::vector<LampPools*>& All();

    void OnEnable() override;
    void OnDisable() override;
};
