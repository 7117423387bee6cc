#pragma once

#include "game/device/quality/thresholds.h"
#include "game/traffic/lanes/traffic.h"

/// What one graphics quality level means for the game.
struct MT1QualityLevelConfig {
    VNL::Display::QualityLevel level = VNL::Display::QualityLevel::LOW;
    std::string qualityLevel = "Low";  ///< The renderer's.
    Traffic::Level vehicleTrafficLevel = Traffic::Level::LOW;
    Traffic::Level pedestrianTrafficLevel = Traffic::Level::LOW;
    float farClipDistance = 0;  ///< Metres.
    int shadowOptions = 0;      ///< `ShadowOptions` flags.

    void ApplyConfig() const;
};

/// The configurations of all levels.
struct MT1QualityLevelConfigData {
    static constexpr std::string_view ResourcePath = "Config/QualityLevelConfigs";

    std::vector<MT1QualityLevelConfig> QualityLevelConfigs;

    static MT1QualityLevelConfigData From(const Json& json);

    /// A level without a configuration gets that of the nearest level with one.
    void Apply(VNL::Display::QualityLevel level) const;
};
