/*
 * Copies the state of the VehicleControl on the same object to the gauges at every Update, and
 * writes nothing back to the car.
 */
#include "game/vehicle/controls/vehicle_gui.h"

#include "game/vehicle/vehicle_control.h"

namespace {

std::pair<std::string, Color> GearLabel(int gear, float speed) {
    if (speed <= 1) return {"N", {1, 1, 1, 1}};
    if (gear > 0) return {std::to_string(gear), {0, 1, 0, 1}};
    return {"R", {1, 0, 0, 1}};
}

}  // namespace

void VehicleGUI::Update() {
    const VehicleControl& car = Self().Require<VehicleControl>();
    gearst = car.currentGear;
    speedText->text = std::to_string(static_cast<int>(car.speed));
    std::tie(GearText->text, GearText->color) = GearLabel(gearst, car.speed);
    // 1000 rpm gives 1000 / 20 - 175 = -125 degrees, and from 5300 rpm the needle rests at 90.
    thisAngle = Clamp(car.motorRPM / 20 - 175, -180, 90);
    tachometerNeedle->SetLocalEuler({0, 0, -thisAngle});
    barShiftGUI->SetLocalScale({car.powerShift / 100, 1, 1});
}
