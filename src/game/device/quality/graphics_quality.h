#pragma once

#include <memory>

#include "game/device/quality/thresholds.h"

namespace VNL::Display {

/// The scores of a device's traits, and the quality level that they weigh up to.
class GraphicsQuality {
public:
    using Level = QualityLevel;

    Level qualityLevel, gpuLevel, graphicMemoryLevel, cpuCountLevel, cpuFreqLevel, displayLevel, ramLevel;

    GraphicsQuality(const Device::Specification& specification, QualityThresholdData thresholds);

    Level GetGPULevel() const;
    Level GetCPULevel() const;
    /// Fewer pixels leave room for more quality.
    static Level GetDisplayLevel(Level level);

    std::string DisplayQualitySettings() const;
    std::string DisplayQualityLevelCalculation() const;

private:
    float WeightedSum() const;

    QualityThresholdData thresholdData;
};

/// The run's graphics quality, chosen once at start-up and never stored.
namespace Settings {

void Initialize(const Device::Specification& specification);
/// Medium until `Initialize` has run.
QualityLevel Level();
/// Applies another level's configuration; `Level` does not change.
void SetQuality(QualityLevel level);
/// Both texts of the run's `GraphicsQuality`.
std::string Report();

}  // namespace Settings
}  // namespace VNL::Display
