#include "game/level/town/register.h"

#include "game/device/quality/scenery_shadows.h"
#include "game/level/town/parked_cars.h"
#include "game/weather/register.h"
#include "world/roads/road_network.h"
#include "world/town/town.h"

void RegisterTown() {
    // The town takes a good part of a second to make: it is made behind the splash screen, while the game starts.
    static Owner preparer;
    scenes::loaded.Bind(preparer, [](const std::string&, scenes::Mode) { town::Prepare(); });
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
