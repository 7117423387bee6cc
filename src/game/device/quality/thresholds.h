#pragma once

#include <vector>

#include "engine/base/enum_names.h"
#include "game/device/quality/detector.h"

class Json;

namespace VNL::Display {

/// A level may also be kUnknownLevel, which counts as -1.
NAMED_ENUM(QualityLevel, LOW, MEDIUM, HIGH, MAX)
inline constexpr auto kUnknownLevel = static_cast<QualityLevel>(-1);

/// The traits of a device that are scored.
enum class QualityParameter { RAM, GRAPHIC_MEMORY, SHADER_MODEL, CPU_COUNT, CPU_FREQ, SCREEN_SIZE };

/// A range of a trait, with both ends.
struct ThresholdData {
    float min = 0, max = 0;

    bool InRange(float value) const { return min <= value && value <= max; }
    bool IsBelowMin(float value) const { return value < min; }
    bool IsAboveMax(float value) const { return max < value; }
};

/// The ranges that class each trait of a device as low, medium or high, and the weights of the traits.
struct QualityThresholdData {
    using Parameter = QualityParameter;
    using Ranges = std::vector<ThresholdData>;

    static constexpr std::string_view ResourcePath = "Config/QualityThresholds";

    float gpuWeight = 0.4f, cpuWeight = 0.3f, displayWeight = 0.1f, ramWeight = 0.2f;
    Ranges RamThresholdValues;           ///< Megabytes.
    Ranges CPUCountThresholdValues;      ///< Cores.
    Ranges CPUFrequencyThresholdValues;  ///< Gigahertz.
    Ranges GPUShaderModelThresholdValues;
    Ranges GraphicMemoryThresholdValues;  ///< Megabytes.
    Ranges ScreenThresholdValues;         ///< Pixels across.

    static QualityThresholdData From(const Json& json);

    /// Unknown for a value in a gap between ranges, and for a frequency that the platform does not know.
    QualityLevel GetLevel(Parameter parameter, const Device::Specification& specification) const;
};

}  // namespace VNL::Display
