#pragma once

#include "game/vehicle/surroundings.h"
#include "game/vehicle/vehicle_control.h"

/// Makes a demonstration car: early gear changes, more power, and a set of wheels that nothing drives.
class SetWheelCarForDemo : public Component {
public:
    WheelSet wheels;

    void OnCreate() override {
        VehicleControl* car = Self().Get<VehicleControl>();
        if (!car) return;
        CarSetting& setting = car->carSetting;
        setting.shiftDownRPM = 500;
        setting.shiftUpRPM = 1000;
        setting.carPower = 150;
        setting.shiftPower = 500;
        wheels = BuildWheelSet(Self(), car->carWheels, setting, {.forDriving = false});
    }
};

/// Shows a fine detail of a car, such as its brake calipers, in the garage only.
class DisableCaliberInGame : public Component {
public:
    Ref<Object> CaliberObject;

    void OnEnable() override { vehicle::Show(CaliberObject, vehicle::InGarage()); }
};
