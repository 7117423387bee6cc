/*
 * Classes the traits of a device as quality levels by ranges read from JSON. GetLevel picks the
 * value and the ranges of one trait, and LevelOf compares them.
 */
#include "game/device/quality/thresholds.h"

#include "engine/base/json.h"
#include "engine/platform/platform.h"

namespace VNL::Display {
namespace {

using Ranges = QualityThresholdData::Ranges;

Ranges RangesFrom(const Json& json) {
    Ranges ranges;
    for (const Json& range : json.Items()) ranges.push_back({range.AsVec2().x, range.AsVec2().y});
    return ranges;
}

// The index of the first range that holds the value is the level, so ranges must be listed from
// low to high. With 0 to 2, 3 to 4 and 5 to 8, a value of 3.5 is MEDIUM, 9 is HIGH and 2.5, in a
// gap, is unknown. A value outside the ranges needs the first and, unless it lies below that, the
// third; `at` throws if they are absent.
QualityLevel LevelOf(float value, const Ranges& ranges) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].InRange(value)) return static_cast<QualityLevel>(i);
    }
    if (ranges.at(0).IsBelowMin(value)) return QualityLevel::LOW;
    return ranges.at(2).IsAboveMax(value) ? QualityLevel::HIGH : kUnknownLevel;
}

}  // namespace

QualityThresholdData QualityThresholdData::From(const Json& json) {
    // A weight the asset leaves out keeps that of a new asset.
    const QualityThresholdData fresh;
    return {json["gpuWeight"].Float(fresh.gpuWeight),         json["cpuWeight"].Float(fresh.cpuWeight),
            json["displayWeight"].Float(fresh.displayWeight), json["ramWeight"].Float(fresh.ramWeight),
            RangesFrom(json["RamThresholdValues"]),           RangesFrom(json["CPUCountThresholdValues"]),
            RangesFrom(json["CPUFrequencyThresholdValues"]),  RangesFrom(json["GPUShaderModelThresholdValues"]),
            RangesFrom(json["GraphicMemoryThresholdValues"]), RangesFrom(json["ScreenThresholdValues"])};
}

QualityLevel QualityThresholdData::GetLevel(Parameter parameter, const Device::Specification& specification) const {
    const DeviceFacts& device = platform::Device();
    // Without multithreaded rendering both graphics traits count as LOW, whatever their values.
    const auto graphics = [&](int value, const Ranges& ranges) {
        return device.multiThreadedRendering ? LevelOf(value, ranges) : QualityLevel::LOW;
    };
    switch (parameter) {
        case Parameter::RAM: return LevelOf(device.memoryMegabytes, RamThresholdValues);
        case Parameter::GRAPHIC_MEMORY: return graphics(device.graphicsMemoryMegabytes, GraphicMemoryThresholdValues);
        case Parameter::SHADER_MODEL: return graphics(device.shaderLevel, GPUShaderModelThresholdValues);
        case Parameter::CPU_COUNT: return LevelOf(device.processorCount, CPUCountThresholdValues);
        case Parameter::CPU_FREQ:
            // Zero stands for a frequency that is not known; classed like the others, it could
            // pass for a very slow processor.
            if (device.processorMegahertz == 0) return kUnknownLevel;
            return LevelOf(Device::ProcessorGigahertz(), CPUFrequencyThresholdValues);
        // The width comes from the caller's specification, while the other traits are read from
        // the platform.
        case Parameter::SCREEN_SIZE: return LevelOf(specification.screenWidth, ScreenThresholdValues);
    }
    return QualityLevel::MEDIUM;
}

}  // namespace VNL::Display
