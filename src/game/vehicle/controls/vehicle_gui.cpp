#include "game/vehicle/controls/vehicle_gui.h"

#include "game/vehicle/vehicle_control.h"

namespace {

std::pair<std::string, Color> GearLabel(const VehicleControl& car) {
    if (car.speed <= 1) return {"N", {1, 1, 1, 1}};
    if (car.currentGear > 0) return {std::to_string(car.currentGear), {0, 1, 0, 1}};
    return {"R", {1, 0, 0, 1}};
}

}  // namespace

void VehicleGUI::Update() {
    const VehicleControl& car = Self().Require<VehicleControl>();
    speedText->text = std::to_string(static_cast<int>(car.speed));
    std::tie(GearText->text, GearText->color) = GearLabel(car);
    tachometerNeedle->SetLocalEuler({0, 0, -Clamp(car.motorRPM / 20 - 175, -180, 90)});
    barShiftGUI->SetLocalScale({car.powerShift / 100, 1, 1});
}
