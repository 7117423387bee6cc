#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

/// What the sky looks like.
struct Sky {
    Color zenith{0.17f, 0.45f, 0.90f, 1};
    Color horizon{0.62f, 0.81f, 0.98f, 1};
    Color cloudLight{1, 1, 1, 1};
    Color cloudShade{0.72f, 0.80f, 0.92f, 1};
    float cloudCover = 0.4f;  ///< 0 clear, 1 overcast.
    float stars = 0;          ///< 0..1; brings the moon too.

    static Sky Mix(const Sky& from, const Sky& to, float weight);
};

/// The sky, fog and ambient light of a scene. The defaults are a sunny day.
struct Environment {
    Sky sky;
    Color ambientSky{0.52f, 0.60f, 0.76f, 1};      ///< On faces that look up.
    Color ambientEquator{0.56f, 0.59f, 0.68f, 1};  ///< On walls.
    Color ambientGround{0.38f, 0.36f, 0.36f, 1};   ///< On faces that look down.
    Color fogColor{0.74f, 0.85f, 0.96f, 1};
    float fogDensity = 0.0016f;  ///< Exponential, per metre.
    float mist = 0;              ///< Per metre: fog that the weather adds, and that veils the sky too.
    float night = 0;             ///< 0..1: lights windows, glowing vertices and night-only materials and lamps.
    float snow = 0;              ///< 0..1: whitens lit faces that look up.
};

/// Gives its scene an environment. The one enabled last is in force.
class Atmosphere : public Component, public Environment {
public:
    /// The environment in force; a default one when no scene has any.
    static Environment& Current();

    void OnEnable() override;
    void OnDisable() override;
};
