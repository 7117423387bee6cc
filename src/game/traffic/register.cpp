#include "game/traffic/register.h"

#include "engine/storage/assets.h"
#include "game/traffic/ai/ai_name_data_manager.h"
#include "game/traffic/lanes/traffic_config.h"
#include "game/traffic/lanes/traffic_handler.h"
#include "game/traffic/signals/junction_signals.h"
#include "world/town/city.h"

namespace {

void BuildTrafficScene(Object& root) {
    root.AddChild("TrafficHandler").Add<TrafficHandler>();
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
    scenes::Register("VUR", BuildTrafficScene);
    // TODO(freedrive): its spawner needs `city` set to the second city, which does not exist yet.
    scenes::Register("Traffic_Washington", BuildTrafficScene);
    scenes::Register("TrafficLight", [](Object& root) { BuildJunctionSignals(root, HoldShownCity(root).Roads()); });
    assets::Register<AINameDataManager>("AINameData", ReadDriverNames);
    RegisterTrafficConfigs();
}
