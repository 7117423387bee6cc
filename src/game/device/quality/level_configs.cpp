/*
 * Loads the configuration of each quality level from a JSON asset and puts a chosen one in force.
 * Constructing DisplaySettings fills a static pointer that its instances share; SetQualityLevel
 * then goes through Apply, which asks the virtual GetConfigFromLevel for a configuration and has
 * it run its five parameters in turn. These write to the renderer, two traffic signals and two
 * static fields, for the camera distance and the scenery shadows. An instance must therefore have
 * been constructed with the asset present before a level has any effect.
 */
#include "game/device/quality/level_configs.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "engine/render/quality.h"
#include "engine/storage/assets.h"
#include "game/device/quality/camera_settings.h"

namespace {

// Names must match in full and in capitals: "LOW" is found, while "Low" makes `at` throw
// std::out_of_range.
Traffic::Level DensityFrom(const Json& json) {
    static const std::map<std::string, Traffic::Level> kDensities{{"NONE", Traffic::Level::NONE},
                                                                  {"LOW", Traffic::Level::LOW},
                                                                  {"MEDIUM", Traffic::Level::MEDIUM},
                                                                  {"HIGH", Traffic::Level::HIGH}};
    return kDensities.at(json.String());
}

// Joins the listed kinds bit by bit: TREE and BUILDING give 1 | 4 = 5. An empty list gives 0, no
// shadows at all, and a kind listed twice changes nothing.
int ShadowFlagsFrom(const Json& json) {
    int flags = 0;
    for (const Json& kind : json.Items()) flags |= static_cast<int>(ParseEnum<ShadowOptions>(kind.String()).value());
    return flags;
}

}  // namespace

namespace VNL::Display {

void QualityLevelConfigData::Apply(QualityLevel level) const {
    // The base class has no configurations and answers null, so a level takes effect only through
    // a derived class that overrides the lookup.
    if (const IQualityLevelConfig* config = GetConfigFromLevel(level)) config->ApplyConfig();
}

const IQualityLevelConfig* QualityLevelConfigData::GetConfigFromLevel(QualityLevel) const {
    return nullptr;
}

std::vector<std::string> QualitySettingsConfigParameter::GetLevelsFromQualitySettings() {
    return {"Low", "Medium", "High", "Max"};
}

void QualitySettingsConfigParameter::Apply() const {
    LogInfo("Setting Quality " + qualityLevel);
    if (!render::SetQualityLevel(qualityLevel)) LogError("There is no quality level named " + qualityLevel);
}

DisplaySettings::DisplaySettings() {
    const Json asset =
        assets::ReadJson(Format("{0}/{1}.json", platform::kFolder, QualityLevelConfigData::ResourcePath));
    if (asset.IsNull()) {
        LogError("The quality levels have no configuration");
        return;
    }
    qualityLevelConfigData = MT1QualityLevelConfigData::From(asset);
}

void DisplaySettings::SetQualityLevel(QualityLevel level) const {
    if (qualityLevelConfigData) qualityLevelConfigData->Apply(level);
}

}  // namespace VNL::Display

namespace QualityConfigParameters {

void VehicleTrafficConfigParameter::Apply() const {
    QualityTraffic::vehiclesChosen.Raise(vehicleTrafficLevel);
}

void PedestrianTrafficConfigParameter::Apply() const {
    QualityTraffic::pedestriansChosen.Raise(pedestrianTrafficLevel);
}

void CameraSettingConfigParameter::Apply() const {
    CameraSettings::FarClipDistance = farClipDistance;
}

void ShadowSettingConfigParameter::Apply() const {
    // The value may be a union of flags, such as 5, that equals no single option, so readers have
    // to test bits instead of comparing.
    ShadowHandler::shadowOptions = static_cast<ShadowOptions>(shadowOptions);
}

}  // namespace QualityConfigParameters

void MT1QualityLevelConfig::ApplyConfig() const {
    const VNL::Display::IQualityConfigParameter* parameters[] = {
        &qualitySettingsConfigParameter, &vehicleTrafficConfigParameter, &pedestrianTrafficConfigParameter,
        &cameraSettingConfigParameter, &shadowSettingConfigParameter};
    for (const VNL::Display::IQualityConfigParameter* parameter : parameters) parameter->Apply();
}

std::shared_ptr<MT1QualityLevelConfigData> MT1QualityLevelConfigData::From(const Json& json) {
    auto data = std::make_shared<MT1QualityLevelConfigData>();
    for (const Json& entry : json.Items()) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements, so each entry is filled completely within its own pass.
        MT1QualityLevelConfig& config = data->QualityLevelConfigs.emplace_back(
            ParseEnum<VNL::Display::QualityLevel>(entry["level"].String()).value());
        config.qualitySettingsConfigParameter.qualityLevel = entry["qualityLevel"].String();
        config.vehicleTrafficConfigParameter.vehicleTrafficLevel = DensityFrom(entry["vehicles"]);
        config.pedestrianTrafficConfigParameter.pedestrianTrafficLevel = DensityFrom(entry["pedestrians"]);
        config.cameraSettingConfigParameter.farClipDistance = entry["farClipDistance"].Float();
        config.shadowSettingConfigParameter.shadowOptions = ShadowFlagsFrom(entry["shadows"]);
    }
    return data;
}

// Prefers an exact match, and the first one if a level is listed twice. Otherwise the smallest
// distance between the enum values wins: with only LOW and HIGH listed, MAX gets HIGH, and MEDIUM,
// one step from both, gets whichever stands first. An unknown level, -1, lands on the lowest level
// listed. The result points into the vector, so it must not outlive a change to it; an empty
// vector gives null.
const VNL::Display::IQualityLevelConfig* MT1QualityLevelConfigData::GetConfigFromLevel(
    VNL::Display::QualityLevel level) const {
    const auto exact = std::ranges::find(QualityLevelConfigs, level, &MT1QualityLevelConfig::level);
    if (exact != QualityLevelConfigs.end()) return &*exact;
    const auto nearest = std::ranges::min_element(QualityLevelConfigs, {}, [=](const MT1QualityLevelConfig& config) {
        return std::abs(static_cast<int>(config.level) - static_cast<int>(level));
    });
    return nearest != QualityLevelConfigs.end() ? &*nearest : nullptr;
}
