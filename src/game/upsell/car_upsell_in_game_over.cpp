#include "game/upsell/car_upsell_in_game_over.h"

#include "engine/animation/camera/virtual_camera.h"
#include "engine/base/enum_names.h"
#include "engine/ui/graphics.h"
#include "game/cars/car_dynamic_data.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/spawning/instantiate_vehicle.h"
#include "game/vehicle/vehicle_control.h"

void CarUpsellInGameOver::ShowRightSideCarUpsell() {
    // TODO(upsell): choose the car from the upsell orders and their counters. Until that decision exists nothing is
    // offered: the stage stays bare and the panel hidden.
    DestroyShownCar();
}

void CarUpsellInGameOver::InstantiateCar(const std::string& carName) {
    const CarRecord record = CarDynamicData::Find(carName);
    if (!record || !CarSpawner) return;
    DestroyShownCar();
    // TODO(upsell): a downloaded car's model, once the offer can pick cars that are not built in.
    if (record->isAssetBundle) return;
    Object* car = CarSpawner->InstantiateVehiclePrefab(carName);
    if (!car) return;
    CarToDisplay = car;
    shownCarName = carName;
    shownCarCategory = EnumName(record->_CarCategory);
    Frame(*car);
    if (offerCarName) offerCarName->text = record->title;
    if (offerPanel) offerPanel->SetActive(true);
}

void CarUpsellInGameOver::Frame(Object& car) {
    if (Object* interior = car.FindDescendant("Interior")) interior->SetActive(false);
    // An open car stands empty, as in the showroom.
    if (const Cars* model = car.Get<Cars>(); model && model->character) model->character->SetActive(false);
    if (VehicleControl* control = car.Get<VehicleControl>()) {
        control->SetCarForUpsell();
        control->StopVehicle();
    }
    // Framed beside whatever stands over the rest of the screen.
    // TODO(upsell): the panel's own camera framing, with its buttons below the car.
    if (CarCameraSystem* cameras = car.GetInChildren<CarCameraSystem>(true); cameras && cameras->UpsellCam) {
        if (cameras->UpsellCam->aim) cameras->UpsellCam->aim->screen.x = carScreenX;
    }
}

void CarUpsellInGameOver::DestroyShownCar() {
    if (CarToDisplay) Destroy(*CarToDisplay);
    CarToDisplay = nullptr;
    shownCarName.clear();
    shownCarCategory.clear();
    if (offerPanel) offerPanel->SetActive(false);
}
