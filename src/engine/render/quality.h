#pragma once

#include <string>
#include <string_view>

namespace render {

enum class ShadowMode { Off, Hard, Soft };

/// What the picture may cost. The defaults are the level "Medium".
struct Quality {
    std::string name = "Medium";
    ShadowMode shadows = ShadowMode::Soft;
    int shadowMapSize = 1024;   ///< Pixels.
    float shadowDistance = 50;  ///< Metres from the camera.
    int samples = 1;            ///< Multisampling.
    int anisotropy = 1;
    float distanceScale = 1;    ///< Scales the renderers' draw distances and distance levels.
    float resolutionScale = 1;  ///< The cameras draw at this fraction of the screen's size; the 2D layer never does.
    bool cloudShadows = false;
};

/// The settings in force; writable.
Quality& CurrentQuality();

/// Puts "Low", "Medium", "High" or "Max" in force. False, and no change, for any other name.
bool SetQualityLevel(std::string_view name);

}  // namespace render
