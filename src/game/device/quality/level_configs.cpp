#include "game/device/quality/level_configs.h"

#include "engine/base/json.h"
#include "engine/render/quality.h"
#include "game/device/quality/scenery_shadows.h"
#include "game/vehicle/cameras/car_views.h"

namespace {

Traffic::Level DensityFrom(const Json& json) {
    static const std::map<std::string, Traffic::Level> kDensities{{"NONE", Traffic::Level::NONE},
                                                                  {"LOW", Traffic::Level::LOW},
                                                                  {"MEDIUM", Traffic::Level::MEDIUM},
                                                                  {"HIGH", Traffic::Level::HIGH}};
    return kDensities.at(json.String());
}

int ShadowFlagsFrom(const Json& json) {
    int flags = 0;
    for (const Json& kind : json.Items()) flags |= static_cast<int>(ParseEnum<ShadowOptions>(kind.String()).value());
    return flags;
}

}  // namespace

void MT1QualityLevelConfig::ApplyConfig() const {
    LogInfo("Setting Quality " + qualityLevel);
    if (!render::SetQualityLevel(qualityLevel)) LogError("There is no quality level named " + qualityLevel);
    Traffic::Initialise([this] {
        Traffic::SetVehicleTrafficLevel(vehicleTrafficLevel);
        Traffic::SetPedestrianTrafficLevel(pedestrianTrafficLevel);
    });
    CameraSettings::FarClipDistance = farClipDistance;
    ShadowHandler::shadowOptions = shadowOptions;
}

MT1QualityLevelConfigData MT1QualityLevelConfigData::From(const Json& json) {
    MT1QualityLevelConfigData data;
    for (const Json& config : json.Items()) {
        data.QualityLevelConfigs.push_back({ParseEnum<VNL::Display::QualityLevel>(config["level"].String()).value(),
                                            config["qualityLevel"].String(), DensityFrom(config["vehicles"]),
                                            DensityFrom(config["pedestrians"]), config["farClipDistance"].Float(),
                                            ShadowFlagsFrom(config["shadows"])});
    }
    return data;
}

void MT1QualityLevelConfigData::Apply(VNL::Display::QualityLevel level) const {
    const auto nearest = std::ranges::min_element(QualityLevelConfigs, {}, [=](const MT1QualityLevelConfig& config) {
        return std::abs(static_cast<int>(config.level) - static_cast<int>(level));
    });
    if (nearest != QualityLevelConfigs.end()) nearest->ApplyConfig();
}
