#include "game/events/kinds/event_kinds.h"

#include "engine/base/log.h"
#include "game/events/kinds/event_world.h"
#include "game/events/kinds/kind_steps.h"
#include "game/freedrive/free_drive_game_manager.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/vehicle/my_car_control.h"

namespace {

/// The player's own car again in place of the event's, and free drive as it was.
void ReturnToFreeDrive() {
    GameManager* level = event_world::Level();
    if (!level) return;
    // A built-in model is on the road at once, and free drive places it as a respawn. A downloaded one arrives later,
    // through the spawn's own notice.
    if (const CarRecord car = event_world::CurrentCarRecord()) level->InstantiateCar(*car);
    const auto freeDrive = FreeDriveGameManager::Instance;
    if (freeDrive && level->myCar) freeDrive->OnCarSpawned(level->myCar->Self(), true);
    level->OpenworldEventCameraAction();
    if (const auto points = FreeDrivePointManager::Instance) points->ShowPickupPoints();
    if (const auto hud = UIManager::ui()) {
        hud->ShowOnScreenUI();
        hud->UpdateDamage();
    }
    LogInfo("Event aborted");
    event_world::StartCar();
}

}  // namespace

void JoinEventKinds() {
    SpeedControlEvent::steps = SpeedControlSteps();
    ValetParkingEvent::steps = ValetParkingSteps();
    StuntEvent::steps = StuntSteps();
    EventHandler::abortSteps = ReturnToFreeDrive;
    EventHandler::afterAbort = [] { event_world::ShowMap(2); };
}
