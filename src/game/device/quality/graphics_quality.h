#pragma once

#include <memory>
#include <optional>

#include "game/device/quality/level_configs.h"
#include "game/device/quality/thresholds.h"

namespace VNL::Display {

/// The scores of a device's traits, and the quality level that they weigh up to.
class GraphicsQuality {
public:
    using Level = VNL::Display::QualityLevel;
    using Parameter = VNL::Display::QualityParameter;

    Level qualityLevel = Level::MEDIUM, gpuLevel = Level::MEDIUM, graphicMemoryLevel = Level::MEDIUM,
          cpuCountLevel = Level::MEDIUM, cpuFreqLevel = Level::MEDIUM, displayLevel = Level::MEDIUM,
          ramLevel = Level::MEDIUM;
    Device::Specification detectedSpec;
    QualityThresholdData thresholdData;
    DisplaySettings displaySettings;

    /// Loads the thresholds and the level configurations.
    explicit GraphicsQuality(const Device::Specification& specification);

    Level QualityLevel() const { return qualityLevel; }
    Level RamLevel() const { return ramLevel; }
    static std::string NewLine() { return Device::Detector::NewLine(); }

    /// Scores the device, chooses its level and applies that level's configuration.
    void AutoDetect();
    /// Applies another level's configuration; the chosen level stays.
    void ForceSetQuality(Level level) const;

    Level GetGPULevel() const;
    Level GetCPULevel() const;
    /// Fewer pixels leave room for more quality.
    static Level GetDisplayLevel(Level level);

    std::string DisplayQualitySettings() const;
    std::string DisplayQualityLevelCalculation() const;

private:
    float WeightedSum() const;
};

/// The run's graphics quality, chosen once at start-up and never stored.
namespace Settings {

/// Made by `Initialize`.
inline std::optional<GraphicsQuality> currentQuality;

void Initialize(int screenWidth, int screenHeight, float screenDPI, bool isTablet);
/// Medium until `Initialize` has run.
QualityLevel Level();
/// Applies another level's configuration; `Level` does not change.
void SetQuality(QualityLevel level);
std::string DisplayQualitySettings();
std::string DisplayQualityLevelCalculation();

}  // namespace Settings
}  // namespace VNL::Display
