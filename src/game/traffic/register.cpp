#include "game/traffic/register.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "game/core/constants/scene_names.h"
#include "game/traffic/ai/ai_name_data_manager.h"
#include "game/traffic/lanes/traffic_config.h"
#include "game/traffic/lanes/traffic_handler.h"
#include "game/traffic/links/device_link.h"
#include "game/traffic/signals/junction_signals.h"
#include "world/town/city.h"

namespace {

/// A traffic scene holds the city that its cars and people move in.
Builder TrafficSceneOf(const char* city) {
    return [city](Object& root) {
        HoldCity(root, city);
        root.AddChild("TrafficHandler").Add<TrafficHandler>();
    };
}

/// The signals are those of the city that the traffic scene, loaded before them, holds.
void BuildSignals(Object& root) {
    for (const char* scene : {"VUR", "Traffic_Washington"}) {
        Object* traffic = scenes::RootOf(scene);
        if (const CityHolder* held = traffic ? traffic->Get<CityHolder>() : nullptr) {
            root.Add<CityHolder>().city = held->city;
            return BuildJunctionSignals(root, held->city->Roads());
        }
    }
    // The level that asked for its signals was left while they loaded: there is no city to signal, so they go too.
    LogWarning("The traffic signals came after their level was left; they are not made");
    scenes::Unload("TrafficLight");
}

AINameDataManager ReadDriverNames() {
    AINameDataManager data;
    const Json countries = assets::ReadJson("traffic/driver_names.json");
    for (const Json& country : countries.Items()) {
        auto& group = data.aiNameDataManagerHelperData.emplace_back();
        group.countryName = country["country"].String();
        group.flagImage = country["flag"].String();
        for (const Json& name : country["names"].Items()) group.aiNames.push_back(name.String());
    }
    return data;
}

}  // namespace

void RegisterTraffic() {
    scenes::Register("VUR", TrafficSceneOf(VNLGameConstants::cityNameLA));
    scenes::Register("Traffic_Washington", TrafficSceneOf(VNLGameConstants::cityNameWashington));
    scenes::Register("TrafficLight", BuildSignals);
    assets::Register<AINameDataManager>("AINameData", ReadDriverNames);
    RegisterTrafficConfigs();
    JoinTrafficToDevice();
}
