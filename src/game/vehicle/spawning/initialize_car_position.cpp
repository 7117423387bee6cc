/*
 * Moves the player's car to the spawn point in a coroutine: it switches the camera states off,
 * stops the car, waits a second, sets the pose, and a frame later starts the car and calls back.
 */
#include "game/vehicle/spawning/initialize_car_position.h"

#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"
#include "game/weather/world/time_of_day_object_changer.h"

using VNL::WaToD::TimeOfDayObjectChanger;

void InitializeCarPosition::AttemptToSetCarPosition(Action placed) {
    Start(Place(std::move(placed)));
}

Routine InitializeCarPosition::Place(Action placed) {
    const Ref<MyCarControl> car = vehicle::PlayerCar();
    if (!car) co_return;
    if (const auto rig = MyCarCamera::instance) {
        rig->ToggleCameraStates(false);
        rig->ChangeCamera(CarViews::TOP);
    }
    car->StopVehicle();
    car->ResetCar();
    co_await RealSeconds(1);

    // Other code runs during each wait, so the car is tested again after resuming; if it is gone,
    // `placed` is not called.
    if (car) car->Self().SetPose({SpawnPoint->Position(), SpawnPoint->LocalRotation()});
    if (MyCarCamera::instance) MyCarCamera::instance->ToggleCameraStates(true);
    co_await NextFrame();

    if (!car) co_return;
    car->StartVehicle();
    car->ResetCar();
    car->OnNightTime(TimeOfDayObjectChanger::isNightTime);
    if (CarHud::Hud* hud = CarHud::current()) hud->UpdateUpperDipperButtonForNight(TimeOfDayObjectChanger::isNightTime);
    placed();
}
