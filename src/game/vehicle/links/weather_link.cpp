/*
 * Gives the weather its view of the car: the player's interior, a VehicleControl found in the
 * scene to follow, and the interior point of the car above a given object. Each answer is null
 * without a car.
 */
#include "game/vehicle/links/weather_link.h"

#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"
#include "game/weather/vehicle_link.h"

void JoinVehicleToWeather() {
    WeatherCar::interior.Join([]() -> Object* {
        const Cars* car = Cars::Player();
        return car ? car->interior.Get() : nullptr;
    });
    WeatherCar::followed.Join([]() -> Object* {
        const VehicleControl* car = FindComponent<VehicleControl>();
        return car ? &car->Self() : nullptr;
    });
    WeatherCar::eyesAbove = [](Object& object) -> Object* {
        const Cars* car = object.GetInParents<Cars>();
        return car ? car->interiorPoint.Get() : nullptr;
    };
}
