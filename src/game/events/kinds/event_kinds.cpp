#include "game/events/kinds/event_kinds.h"

#include <memory>

#include "game/events/kinds/event_world.h"
#include "game/events/kinds/speed_control_steps.h"
#include "game/events/kinds/stunt_steps.h"
#include "game/events/kinds/valet_parking_steps.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_point_manager.h"

namespace {

/// The player's own car again in place of the event's, and free drive as it was.
void ReturnToFreeDrive() {
    GameManager* level = event_world::Level();
    if (!level) return;
    // The new car is handed to free drive as a respawn by its spawn, now for a built-in model, on arrival for a
    // downloaded one.
    if (const CarRecord car = event_world::CurrentCarRecord()) level->InstantiateCar(*car);
    level->OpenworldEventCameraAction();
    if (const auto points = FreeDrivePointManager::Instance) points->ShowPickupPoints();
    if (const auto hud = UIManager::ui()) {
        hud->ShowOnScreenUI();
        hud->UpdateDamage();
    }
    event_world::StartCar();
}

}  // namespace

void JoinEventKinds() {
    SpeedControlEvent::steps = std::make_shared<SpeedControlSteps>();
    ValetParkingEvent::steps = std::make_shared<ValetParkingSteps>();
    StuntEvent::steps = std::make_shared<StuntSteps>();
    EventHandler::abortSteps = ReturnToFreeDrive;
    EventHandler::afterAbort = [] { event_world::ShowMap(2); };
}
