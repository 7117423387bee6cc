/*
 * Answers questions about car models and reacts to what is done with them. The lookups read Cars
 * or the character settings and give an empty answer when the component is absent. The handlers
 * prepare a model placed on show, remove the camera system or switch its view.
 */
#include "game/vehicle/links/cars_link.h"

#include "game/cars/links/vehicle_link.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/spawning/display_parts.h"
#include "game/vehicle/vehicle_control.h"

void JoinVehicleToCars() {
    CarModels::nameOf.Join([](const Object& model) -> std::optional<std::string> {
        const Cars* car = model.Get<Cars>();
        return car ? std::optional(car->carName) : std::nullopt;
    });
    CarModels::driverOf.Join([](const Object& model) -> Object* {
        const Cars* car = model.Get<Cars>();
        return car ? car->character.Get() : nullptr;
    });
    CarModels::bodyBounds.Join([](const Object* model) -> std::optional<Bounds> {
        // A null model means the current settings instance; a given model is searched itself, with
        // no fall back to that instance.
        const VehicleCharacterSettings* measured =
            model ? model->GetInChildren<VehicleCharacterSettings>() : VehicleCharacterSettings::instance.Get();
        return measured ? std::optional(measured->vehicleBound) : std::nullopt;
    });
    CarModels::anyInScene.Join([] { return FindComponent<Cars>() != nullptr; });

    // The car on show is the one the player is sold: a demonstration car, which stands still.
    CarModels::placedOnShow.Add(Forever(), [](Object& model) {
        VehicleControl* control = model.Get<VehicleControl>();
        // A model without a VehicleControl is left untouched, and gets no demo component either.
        if (!control) return;
        model.GetOrAdd<SetWheelCarForDemo>();
        control->StopVehicle();
    });
    CarModels::putAway.Add(Forever(), [] {
        if (CarCameraSystem::instance) Destroy(CarCameraSystem::instance->Self());
    });
    CarModels::framed.Add(Forever(), [](bool classic) {
        const Ref<CarCameraSystem> cameras = CarCameraSystem::instance;
        if (cameras) classic ? cameras->EnableClassicCam() : cameras->EnableDefaultCamera();
    });
}
