#include "game/level/town/register.h"

#include "game/device/quality/scenery_shadows.h"
#include "game/level/town/parked_cars.h"
#include "game/weather/register.h"
#include "world/roads/road_network.h"
#include "world/town/town.h"

void RegisterTown() {
    scenes::Register("roadsigns", [](Object& root) {
        Object& scenery = root.AddChild("Town");
        town::AddTown(scenery);
        AddShadowSwitches(scenery);
        AddWeather(root);
    });
    scenes::Register("roadsigns_parked_cars_A",
                     [](Object& root) { parked_cars::Build(root, RoadNetwork::Load(), parked_cars::Set::A); });
    scenes::Register("roadsigns_parked_cars_B",
                     [](Object& root) { parked_cars::Build(root, RoadNetwork::Load(), parked_cars::Set::B); });
}
