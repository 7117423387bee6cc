#include "game/debug/register.h"

#include "engine/platform/platform.h"
#include "game/chapters/store_link.h"
#include "game/debug/automation/test_models.h"
#include "game/debug/cheats/cheat_entry_points.h"
#include "game/debug/scenes/developer_scenes.h"
#include "game/debug/utilities/developer_tools.h"
#include "game/debug/utilities/switch_car.h"
#include "game/device/register.h"
#include "game/level/debug_link.h"
#include "game/level/session/game_manager.h"
#include "game/traffic/lanes/traffic.h"
#include "game/traffic/lanes/traffic_spawner.h"

void RegisterDebug() {
    // The car switcher is the one tool that players meet: multi-car lessons hand the wheel over with it.
    LevelDebug::addCarSwitcher = [](Object& holder, GameManager& level, const std::vector<Ref<Object>>& cars) {
        SwitchCar& switcher = holder.Add<SwitchCar>();
        switcher.cars = cars;
        level.switchCar = {switcher, &SwitchCar::Switch};
    };
    ChaptersStore::hubBuilt.Add(Forever(), AddCheatEntryPoints);
    LevelDebug::addHudCheats = AddHudCheatEntryPoints;
    if (!platform::IsDeveloper()) return;
    developer_scenes::Register();
    test_models::Register();
    // Once the developer asks for it, W and S change how far the traffic reaches in every scene that has traffic.
    Traffic::spawnerMade.Add(Forever(), [](TrafficSpawner& spawner) {
        if (DynamicRange::armed) spawner.Self().Add<DynamicRange>();
    });
    AddBesideDeviceServices([](Object& root) { root.AddChild("DeveloperKey").Add<DeveloperKey>(); });
}
