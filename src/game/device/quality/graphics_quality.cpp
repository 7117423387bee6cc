#include "game/device/quality/graphics_quality.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "engine/storage/assets.h"
#include "game/device/quality/level_configs.h"

namespace VNL::Display {
namespace {

using Parameter = QualityThresholdData::Parameter;

std::optional<GraphicsQuality> currentQuality;

float Number(QualityLevel level) {
    return static_cast<float>(level);
}

QualityLevel Rounded(float level) {
    return static_cast<QualityLevel>(RoundToInt(level));
}

template <class Data>
Data Authored() {
    return Data::From(assets::ReadJson(Format("{0}/{1}.json", platform::kFolder, Data::ResourcePath)));
}

std::string Term(const char* name, QualityLevel level, float weight) {
    return Format("{0}({1} *{2}) = {3}\n", name, EnumName(level), weight, Number(level) * weight);
}

}  // namespace

GraphicsQuality::GraphicsQuality(const Device::Specification& specification, QualityThresholdData thresholds)
    : thresholdData(std::move(thresholds)) {
    const auto score = [&](Parameter parameter) { return thresholdData.GetLevel(parameter, specification); };
    ramLevel = score(Parameter::RAM);
    displayLevel = score(Parameter::SCREEN_SIZE);
    cpuCountLevel = score(Parameter::CPU_COUNT);
    cpuFreqLevel = score(Parameter::CPU_FREQ);
    gpuLevel = score(Parameter::SHADER_MODEL);
    graphicMemoryLevel = score(Parameter::GRAPHIC_MEMORY);
    qualityLevel = Rounded(WeightedSum());
}

QualityLevel GraphicsQuality::GetGPULevel() const {
    return Rounded((Number(gpuLevel) + Number(graphicMemoryLevel)) * 0.5f);
}

QualityLevel GraphicsQuality::GetCPULevel() const {
    return cpuFreqLevel == kUnknownLevel ? cpuCountLevel
                                         : Rounded((Number(cpuCountLevel) + Number(cpuFreqLevel)) * 0.5f);
}

QualityLevel GraphicsQuality::GetDisplayLevel(Level level) {
    return level >= Level::LOW && level <= Level::HIGH ? Rounded(2 - Number(level)) : Level::MEDIUM;
}

float GraphicsQuality::WeightedSum() const {
    return thresholdData.cpuWeight * Number(GetCPULevel()) + thresholdData.gpuWeight * Number(GetGPULevel()) +
           thresholdData.ramWeight * Number(ramLevel) +
           Number(GetDisplayLevel(displayLevel)) * thresholdData.displayWeight;
}

std::string GraphicsQuality::DisplayQualitySettings() const {
    return Format(
        "Quality: {0}\ngpuShaderLevel: {1}\ngraphicMemoryLevel: {2}\ncpuCountLevel: {3}\ncpuFreqLevel: {4}\n"
        "displayLevel: {5}\nramLevel: {6}\n",
        EnumName(qualityLevel), EnumName(gpuLevel), EnumName(graphicMemoryLevel), EnumName(cpuCountLevel),
        EnumName(cpuFreqLevel), EnumName(displayLevel), EnumName(ramLevel));
}

std::string GraphicsQuality::DisplayQualityLevelCalculation() const {
    return "Quality Level:\n" + Term("GPU", GetGPULevel(), thresholdData.gpuWeight) +
           Term("CPU", GetCPULevel(), thresholdData.cpuWeight) +
           Term("Display", GetDisplayLevel(displayLevel), thresholdData.displayWeight) +
           Term("RAM", ramLevel, thresholdData.ramWeight) + Format("Final: {0}\n", WeightedSum());
}

void Settings::Initialize(const Device::Specification& specification) {
    currentQuality.emplace(specification, Authored<QualityThresholdData>());
    LogInfo(currentQuality->DisplayQualitySettings());
    SetQuality(currentQuality->qualityLevel);
}

QualityLevel Settings::Level() {
    return currentQuality ? currentQuality->qualityLevel : QualityLevel::MEDIUM;
}

void Settings::SetQuality(QualityLevel level) {
    Authored<MT1QualityLevelConfigData>().Apply(level);
}

std::string Settings::Report() {
    return currentQuality.value().DisplayQualitySettings() + "\n" + currentQuality->DisplayQualityLevelCalculation();
}

}  // namespace VNL::Display
