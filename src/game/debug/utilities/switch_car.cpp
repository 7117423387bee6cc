#include "game/debug/utilities/switch_car.h"

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"

namespace {

constexpr size_t kSwappedPlace = 4;  // The fifth entry, which J fills with the first.

void Park(Object& car) {
    if (auto* body = car.Get<Body>()) body->SetKinematic(true);
    if (auto* control = car.Get<VehicleControl>()) control->SetEnabled(false);
    if (auto* model = car.Get<Cars>()) {
        model->SetEnabled(false);
        model->SetCurrentCamPos(Cars::allCamPos::normal);
    }
}

/// The pedals and the wheel are the player's, not the car's: what is held down as the wheel passes drives the new car.
/// The lessons of several cars hand the wheel over in motion, and a car that started from pedals of its own would stand
/// still under the player's pressed pedal.
void CarryControls(const VehicleControl& from, VehicleControl& to) {
    to.accelFwd = to.slowSpeedValue = from.accelFwd;
    to.isGasOn = from.isGasOn;
    to.accelBack = from.accelBack;
    to.steerAmount = from.steerAmount;
}

void Drive(Object& car, CarCameras* cam) {
    if (GameManager* level = GameManager::Current()) {
        auto* next = car.Get<MyCarControl>();
        if (const MyCarControl* before = level->myCar.Get(); before && next && before != next)
            CarryControls(*before, *next);
        level->myCar = next;
        level->myCarRigidbody = car.Get<Body>();
    }
    if (auto* body = car.Get<Body>()) body->SetKinematic(false);
    if (cam) cam->target = car;
    if (auto* control = car.Get<VehicleControl>()) control->SetEnabled(true);
    if (auto* model = car.Get<Cars>()) model->SetEnabled(true);
}

}  // namespace

void SwitchCar::OnStart() {
    carsContainer = FindComponent<AllCarsContainer>();
    const Camera* main = Camera::Main();
    cam = main ? main->Self().Get<CarCameras>() : nullptr;
    Switch();
}

void SwitchCar::Switch() {
    ++counter;
    for (int i = 0; i < std::ssize(cars); ++i) {
        if (!cars[i]) continue;
        Object& car = *cars[i];
        if (carsContainer) car.SetParent(&carsContainer->Self());
        car.SetActive(true);
        car.SetLocalScale(Vec3(1));
        Park(car);
        if (i == counter) Drive(car, cam.Get());
    }
    LogInfo(Format("Counter  {0}", counter));
}

void SwitchCar::Update() {
    // On a keyboard these would skip cars until none is driven and the lesson could not be finished.
    if (!platform::IsDeveloper()) return;
    if (input::KeyDown(Key::H)) Switch();
    if (input::KeyDown(Key::J) && cars.size() > kSwappedPlace) cars[kSwappedPlace] = cars.front();
}
