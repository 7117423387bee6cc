#include "game/debug/register.h"

#include "game/debug/utilities/switch_car.h"
#include "game/level/debug_link.h"
#include "game/level/session/game_manager.h"

void RegisterDebug() {
    // The car switcher is the one tool that players meet: multi-car lessons hand the wheel over with it.
    LevelDebug::addCarSwitcher = [](Object& holder, GameManager& level, const std::vector<Ref<Object>>& cars) {
        SwitchCar& switcher = holder.Add<SwitchCar>();
        switcher.cars = cars;
        level.switchCar = {switcher, &SwitchCar::Switch};
    };
}
