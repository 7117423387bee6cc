/*
 * Chooses the graphics quality from the device's traits and applies it. Settings::Initialize makes
 * the one GraphicsQuality of the run and has it score the traits against the loaded thresholds.
 * The scores are merged into processor, graphics, memory and display levels, whose weighted sum is
 * rounded to the final level. The Settings functions forward to that object and fall back to a
 * default while there is none.
 */
#include "game/device/quality/graphics_quality.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "engine/storage/assets.h"

namespace VNL::Display {
namespace {

using Parameter = QualityThresholdData::Parameter;

float Number(QualityLevel level) {
    return static_cast<float>(level);
}

QualityLevel Rounded(float level) {
    return static_cast<QualityLevel>(RoundToInt(level));
}

QualityThresholdData AuthoredThresholds() {
    return QualityThresholdData::From(
        assets::ReadJson(Format("{0}/{1}.json", platform::kFolder, QualityThresholdData::ResourcePath)));
}

// Writes one line of the calculation: the level's name, its weight, their product and a line
// break, in the order of the format's places.
std::string Term(const char* format, QualityLevel level, float weight) {
    return Format(format, EnumName(level), weight, Number(level) * weight, GraphicsQuality::NewLine());
}

}  // namespace

GraphicsQuality::GraphicsQuality(const Device::Specification& specification)
    : detectedSpec(specification), thresholdData(AuthoredThresholds()) {}

// All six scores must be stored before the sum, which reads them from the members, and the level
// before the log, which prints it.
void GraphicsQuality::AutoDetect() {
    const auto score = [&](Parameter parameter) { return thresholdData.GetLevel(parameter, detectedSpec); };
    ramLevel = score(Parameter::RAM);
    displayLevel = score(Parameter::SCREEN_SIZE);
    cpuCountLevel = score(Parameter::CPU_COUNT);
    cpuFreqLevel = score(Parameter::CPU_FREQ);
    gpuLevel = score(Parameter::SHADER_MODEL);
    graphicMemoryLevel = score(Parameter::GRAPHIC_MEMORY);
    qualityLevel = Rounded(WeightedSum());
    LogInfo(DisplayQualitySettings());
    displaySettings.SetQualityLevel(qualityLevel);
}

void GraphicsQuality::ForceSetQuality(Level level) const {
    displaySettings.SetQualityLevel(level);
}

// The mean of the shader and graphics memory scores: levels numbered 2 and 0 give 1.
QualityLevel GraphicsQuality::GetGPULevel() const {
    return Rounded((Number(gpuLevel) + Number(graphicMemoryLevel)) * 0.5f);
}

// An unknown frequency is left out, since its number would distort the mean; the core count then
// decides alone.
QualityLevel GraphicsQuality::GetCPULevel() const {
    return cpuFreqLevel == kUnknownLevel ? cpuCountLevel
                                         : Rounded((Number(cpuCountLevel) + Number(cpuFreqLevel)) * 0.5f);
}

// Turns the scale round, so a screen score numbered 2 counts as 0 towards quality. A score outside
// LOW to HIGH counts as MEDIUM.
QualityLevel GraphicsQuality::GetDisplayLevel(Level level) {
    return level >= Level::LOW && level <= Level::HIGH ? Rounded(2 - Number(level)) : Level::MEDIUM;
}

// Nothing divides by the total weight, so this is an average only if the weights add up to 1. With
// four weights of 0.25, levels of 2, 1, 1 and 0 would give 1.
float GraphicsQuality::WeightedSum() const {
    return thresholdData.cpuWeight * Number(GetCPULevel()) + thresholdData.gpuWeight * Number(GetGPULevel()) +
           thresholdData.ramWeight * Number(ramLevel) +
           Number(GetDisplayLevel(displayLevel)) * thresholdData.displayWeight;
}

// Lists the scores as they were measured, so the display level here is the one before it is turned
// round.
std::string GraphicsQuality::DisplayQualitySettings() const {
    const std::string nl = NewLine();
    return Format("Quality: {0}{1}", EnumName(qualityLevel), nl) +
           Format("gpuShaderLevel: {0}{1}", EnumName(gpuLevel), nl) +
           Format("graphicMemoryLevel: {0}{1}", EnumName(graphicMemoryLevel), nl) +
           Format("cpuCountLevel: {0}{1}", EnumName(cpuCountLevel), nl) +
           Format("cpuFreqLevel: {0}{1}", EnumName(cpuFreqLevel), nl) +
           Format("displayLevel: {0}{1}", EnumName(displayLevel), nl) +
           Format("ramLevel: {0}{1}", EnumName(ramLevel), nl);
}

// Uses the same merged levels and weights as WeightedSum, so the printed products add up to the
// final figure, which is shown before rounding.
std::string GraphicsQuality::DisplayQualityLevelCalculation() const {
    return "Quality Level:" + NewLine() + Term("GPU({0} *{1}) = {2}{3}", GetGPULevel(), thresholdData.gpuWeight) +
           Term("CPU({0} *{1}) = {2}{3}", GetCPULevel(), thresholdData.cpuWeight) +
           Term("Display({0} *{1}) = {2}{3}", GetDisplayLevel(displayLevel), thresholdData.displayWeight) +
           Term("RAM({0} *{1}) = {2}{3}", ramLevel, thresholdData.ramWeight) +
           Format("Final: {0}{1}", WeightedSum(), NewLine());
}

using Settings::currentQuality;

void Settings::Initialize(int screenWidth, int screenHeight, float screenDPI, bool isTablet) {
    // A second call replaces the earlier object, and with it its scores and chosen level.
    currentQuality.emplace(Device::Specification{screenWidth, screenHeight, screenDPI, isTablet});
    currentQuality->AutoDetect();
}

QualityLevel Settings::Level() {
    return currentQuality ? currentQuality->qualityLevel : QualityLevel::MEDIUM;
}

// Before Initialize the request is dropped, not kept for later.
void Settings::SetQuality(QualityLevel level) {
    if (currentQuality) currentQuality->ForceSetQuality(level);
}

std::string Settings::DisplayQualitySettings() {
    return currentQuality ? currentQuality->DisplayQualitySettings() : "";
}

std::string Settings::DisplayQualityLevelCalculation() {
    return currentQuality ? currentQuality->DisplayQualityLevelCalculation() : "";
}

}  // namespace VNL::Display
