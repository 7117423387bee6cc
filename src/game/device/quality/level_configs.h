#pragma once

#include <memory>

#include "game/device/quality/scenery_shadows.h"
#include "game/device/quality/thresholds.h"
#include "game/device/quality/traffic_levels.h"

namespace VNL::Display {

/// One thing that a quality level sets.
class IQualityConfigParameter {
public:
    virtual ~IQualityConfigParameter() = default;
    virtual void Apply() const = 0;
};

/// Everything that one quality level sets.
class IQualityLevelConfig {
public:
    virtual ~IQualityLevelConfig() = default;
    virtual QualityLevel Level() const = 0;
    virtual void ApplyConfig() const = 0;
};

/// The configurations of the quality levels, as the game authors them.
class QualityLevelConfigData {
public:
    static constexpr std::string_view ResourcePath = "Config/QualityLevelConfigs";

    virtual ~QualityLevelConfigData() = default;
    void Apply(QualityLevel level) const;

protected:
    /// None for a level without a configuration.
    virtual const IQualityLevelConfig* GetConfigFromLevel(QualityLevel level) const;
};

/// Puts one of the renderer's quality levels in force, by name.
struct QualitySettingsConfigParameter : IQualityConfigParameter {
    std::string qualityLevel = "Low";

    /// The renderer's levels, for whoever writes the configurations.
    static std::vector<std::string> GetLevelsFromQualitySettings();
    void Apply() const override;
};

/// Applies the configuration of a level.
class DisplaySettings {
public:
    /// Loaded when the first settings are made; none when the asset is missing.
    static inline std::shared_ptr<QualityLevelConfigData> qualityLevelConfigData;

    DisplaySettings();
    void SetQualityLevel(QualityLevel level) const;
};

}  // namespace VNL::Display

/// What the game's own quality levels set.
namespace QualityConfigParameters {

struct VehicleTrafficConfigParameter : VNL::Display::IQualityConfigParameter {
    Traffic::Level vehicleTrafficLevel = Traffic::Level::LOW;
    void Apply() const override;
};

struct PedestrianTrafficConfigParameter : VNL::Display::IQualityConfigParameter {
    Traffic::Level pedestrianTrafficLevel = Traffic::Level::LOW;
    void Apply() const override;
};

/// The view distance of the cameras in a level; a camera set up earlier keeps its own.
struct CameraSettingConfigParameter : VNL::Display::IQualityConfigParameter {
    float farClipDistance = 0;  ///< Metres.
    void Apply() const override;
};

/// Which kinds of scenery cast shadows; a scene started earlier keeps its own.
struct ShadowSettingConfigParameter : VNL::Display::IQualityConfigParameter {
    using ShadowOptions = ::ShadowOptions;
    int shadowOptions = 0;  ///< `ShadowOptions` flags.
    void Apply() const override;
};

}  // namespace QualityConfigParameters

/// What one graphics quality level means for the game.
struct MT1QualityLevelConfig : VNL::Display::IQualityLevelConfig {
    VNL::Display::QualityLevel level = VNL::Display::QualityLevel::LOW;
    VNL::Display::QualitySettingsConfigParameter qualitySettingsConfigParameter;
    QualityConfigParameters::VehicleTrafficConfigParameter vehicleTrafficConfigParameter;
    QualityConfigParameters::PedestrianTrafficConfigParameter pedestrianTrafficConfigParameter;
    QualityConfigParameters::CameraSettingConfigParameter cameraSettingConfigParameter;
    QualityConfigParameters::ShadowSettingConfigParameter shadowSettingConfigParameter;

    explicit MT1QualityLevelConfig(VNL::Display::QualityLevel level) : level(level) {}
    VNL::Display::QualityLevel Level() const override { return level; }
    void ApplyConfig() const override;
};

/// The configurations of all levels.
class MT1QualityLevelConfigData : public VNL::Display::QualityLevelConfigData {
public:
    std::vector<MT1QualityLevelConfig> QualityLevelConfigs;

    static std::shared_ptr<MT1QualityLevelConfigData> From(const Json& json);

protected:
    /// A level without a configuration of its own, such as one between ranges, gets that of the nearest level.
    const VNL::Display::IQualityLevelConfig* GetConfigFromLevel(VNL::Display::QualityLevel level) const override;
};
