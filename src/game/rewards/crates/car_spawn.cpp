// The car stage's turntable: the won car's model, shown and not driven.

#include "game/rewards/crates/car_spawn.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "game/cars/car_dynamic_data.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/car_paths.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"

// Puts a won car on the popup's stage as a still, silent exhibit. SpawnCar wakes the stage and
// starts its entrance at once, without waiting for the model. The template path then comes either
// straight from the car's name or, for a car kept in an asset bundle, through the loader's
// callback. Both ways end in ShowTemplate, which swaps the old model for the new one and switches
// off what belongs to driving.
void CarSpawn::SpawnCar(const std::string& carName, CrateSystemUIHandler* popup) {
    Self().SetActive(true);
    if (carStageAnimationEventHandler) {
        carStageAnimationEventHandler->Init(popup);
        carStageAnimationEventHandler->Play();
    }
    try {
        const CarRecord record = CarDynamicData::Find(carName);
        // A name without a catalogue record also takes the direct path below, so only a record
        // that says so starts a bundle load.
        if (record && record->isAssetBundle) {
            AssetBundleDownloadManager::LoadCarAsset(
                carName, {*this, [this, carName](const std::string& path) { ShowTemplate(carName, path); }});
        } else {
            ShowTemplate(carName, CarTemplatePath(carName));
        }
    } catch (const std::exception& e) {
        LogError("Spawn Car have some error : " + carName + " , e: " + e.what());
    }
}

void CarSpawn::ShowTemplate(const std::string& carName, const std::string& templatePath) {
    // This check stands before the old car is destroyed, so a path that is empty or names no
    // template leaves the turntable as it was.
    if (templatePath.empty() || !HasTemplate(templatePath)) {
        LogError("Spawn Car is null: ");
        return;
    }
    DestoryOldCar();
    Object* parent = spwanPoint ? spwanPoint.Get() : &Self();
    Object* model = Instantiate(templatePath, parent);
    if (!model) return;
    CarToDisplay = model;
    // Position and turn are zeroed in the parent's space, so the car stands exactly on the spawn
    // point whatever offsets its template carries.
    model->SetLocalPosition({0, 0, 0});
    model->SetLocalEuler({0, 0, 0});
    if (Object* interior = model->FindDescendant("Interior")) interior->SetActive(false);
    model->SetLocalScale(Vec3(1.8f));
    if (!model->FindDescendant("Wheels")) LogError(carName + " : Dont have collider");
    if (VehicleControl* control = model->Get<VehicleControl>()) {
        control->SetWheelColliderSize();
        // Shown, not driven: still, quiet and with its lights off.
        control->SetCarForUpsell();
        control->StopVehicle();
        control->Headlights(false);
    }
    if (const Cars* cars = model->Get<Cars>(); cars && cars->character) cars->character->SetActive(false);
    for (AudioSource* source : model->GetAllInChildren<AudioSource>(true)) source->SetEnabled(false);
    // The car's own cameras would take the screen's view: the stage has its own.
    if (CarCameraSystem* cameras = model->GetInChildren<CarCameraSystem>(true)) cameras->Self().SetActive(false);
    // The layer is set after the model is built, since the stage's camera draws by layer.
    model->SetLayer(modelLayer, true);
}

void CarSpawn::DestoryOldCar() {
    Object* parent = spwanPoint ? spwanPoint.Get() : nullptr;
    if (!parent) return;
    // The loop walks its own copy of the list, so destroying a child cannot disturb the iteration.
    const std::vector<Object*> children = parent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) Destroy(**child);
    CarToDisplay = nullptr;
}

void CarSpawn::TurnOff() {
    DestoryOldCar();
    Self().SetActive(false);
}
