/*
 * Copies the player car's speed; without a car, the last value stays.
 */
#include "game/vehicle/controls/speed.h"

#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

void Speed::Update() {
    if (const MyCarControl* car = vehicle::PlayerCar()) currentSpeed = car->speed;
}
