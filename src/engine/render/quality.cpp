/*
 * Keeps one Quality for the whole program and replaces it with a preset looked up by exact,
 * case-sensitive name.
 */
#include "engine/render/quality.h"

namespace render {

Quality& CurrentQuality() {
    static Quality current;
    return current;
}

bool SetQualityLevel(std::string_view name) {
    // Fields left out keep the struct's defaults, so "Low" still has one sample, and the empty
    // entry is "Medium".
    static const Quality levels[] = {
        {.name = "Low",
         .shadows = ShadowMode::Hard,
         .shadowMapSize = 512,
         .shadowDistance = 22,
         .distanceScale = 0.5f,
         .resolutionScale = 0.6f},
        {},
        {.name = "High",
         .shadowMapSize = 2048,
         .shadowDistance = 85,
         .samples = 4,
         .distanceScale = 1.6f,
         .cloudShadows = true},
        {.name = "Max",
         .shadowMapSize = 4096,
         .shadowDistance = 130,
         .samples = 4,
         .anisotropy = 16,
         .distanceScale = 2.5f,
         .cloudShadows = true},
    };
    const auto level = std::ranges::find(levels, name, &Quality::name);
    if (level == std::end(levels)) return false;
    // Overwrites every field, including any changed by hand since the last level was set.
    CurrentQuality() = *level;
    return true;
}

}  // namespace render
