// The offered cars' models on the panel's stage, and the cameras that frame them.

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_template_path.h"
#include "game/cars/garage/garage_state.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/upsell_stage.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/spawning/instantiate_vehicle.h"
#include "game/vehicle/vehicle_control.h"

using namespace VNLGameConstants;
using Status = GameOverCarUpsellStatusEnum;

namespace {

/// The list in which a car's number is found: SPORTS to SUV stand for themselves, any other the MUSCLE list.
VehicleCategory ListFor(VehicleCategory category) {
    // The test compares enumerator numbers, so it relies on SPORTS to SUV being declared as one
    // unbroken run; a value inserted between them would count as having its own list.
    const int index = static_cast<int>(category);
    return index >= static_cast<int>(VehicleCategory::SPORTS) && index <= static_cast<int>(VehicleCategory::SUV)
               ? category
               : VehicleCategory::MUSCLE;
}

/// Holds a model still and quiet, as a showroom shows it. A view of its own (any layer but the default) is narrower
/// than the screen, so its cameras see wider, with the car a little below the middle, clear of the title.
void Display(Object& model, int layer, float screenX, float fieldOfView) {
    // Each part is looked up and skipped when absent, so a model lacking an interior, a driver or
    // cameras can still be displayed.
    if (Object* interior = model.FindDescendant("Interior")) interior->SetActive(false);
    if (!model.FindDescendant("Wheels")) LogInfo(model.name + " : Dont have collider");
    if (const Cars* cars = model.Get<Cars>(); cars && cars->character) cars->character->SetActive(false);
    if (VehicleControl* control = model.Get<VehicleControl>()) {
        control->SetCarForUpsell();
        control->StopVehicle();
        control->Headlights(false);
    }
    for (AudioSource* source : model.GetAllInChildren<AudioSource>(true)) source->SetEnabled(false);
    model.SetLayer(layer, true);
    if (CarCameraSystem* cameras = model.GetInChildren<CarCameraSystem>(true)) {
        for (const Ref<VirtualCamera>& camera : {cameras->UpsellCam, cameras->UpsellCamLeftSide}) {
            if (!camera || !camera->aim) continue;
            // The horizontal position applies on every layer; on layer 0 the loop stops here, and
            // the camera keeps its own field of view and vertical position.
            camera->aim->screen.x = screenX;
            if (layer == 0) continue;
            camera->fieldOfView = fieldOfView;
            camera->aim->screen.y = 0.42f;
        }
    }
}

}  // namespace

// Shows the named car, either at once from a local template or after its asset bundle has loaded.
// An unknown name changes nothing. The car's index in its category list is worked out right after
// the request, without waiting for a bundle to arrive.
void CarUpsellInGameOver::InstantiateCar(const std::string& carName, std::function<void()> placed) {
    const CarRecord record = CarDynamicData::Find(carName);
    if (!record) return;
    if (record->isAssetBundle) {
        // Marks a load begun by the level end; ShowTheCar clears the mark when the load reports
        // back, even if it brought no usable template.
        cacheingType = CacheingType::LevelEnd;
        // The callback is copied into the closure because the bundle may arrive after this method
        // has returned.
        const auto arrived = [this, placed](const std::string& templatePath) { ShowTheCar(templatePath, placed); };
        AssetBundleDownloadManager::LoadCarAsset(record->_CarName, {*this, arrived});
    } else {
        ShowTheCar(CarTemplatePath(record->_CarName), std::move(placed));
    }
    try {
        const std::vector<CarRecord>& list = CarDynamicData::carDynamicData->CarsOf(ListFor(currentCarCategory));
        const auto found = std::ranges::find_if(list, [&](const CarRecord& car) { return car->_CarName == carName; });
        // The index counts from zero, so the third car in the list gives 2. A name that is not in
        // the list leaves the earlier index in place.
        if (found != list.end()) currentCarPositionInThatCategory = static_cast<int>(found - list.begin());
        isCarSpawned = true;
    } catch (const std::exception&) {
        LogError(
            "Error, Hey Programmer error, car position is not set in the gameover screen there might me some "
            "issue car name : " +
            carName + " , Category : " + EnumName(currentCarCategory));
    }
}

void CarUpsellInGameOver::ShowTheCar(const std::string& templatePath, std::function<void()> placed) {
    if (cacheingType == CacheingType::LevelEnd) cacheingType = CacheingType::None;
    // Checked before the old model is destroyed, so a failed load leaves the present car on the
    // stage.
    if (templatePath.empty() || !HasTemplate(templatePath)) return;
    if (CarToDisplay) Destroy(*CarToDisplay);
    // Without a spawn point the model is placed under the panel's own object.
    Object* model = Instantiate(templatePath, carSpawnPoint ? carSpawnPoint.Get() : &Self());
    if (!model) return;
    CarToDisplay = model;
    PlaceModel(*model);
    // The callback runs once the model is in place but before the camera is picked, so a status it
    // sets still counts in SetCamera.
    if (placed) placed();
    SetCamera();
}

void CarUpsellInGameOver::PlaceModel(Object& model) {
    Display(model, modelLayer, carScreenX, viewFieldOfView);
    UpsellCustomisation::Model* options = UpsellCustomisation::modelOf(model);
    if (!options) return;
    // The offered option is previewed only while a customisation offer is showing and its data
    // names a car; in every other case the car wears the upsell materials.
    if (!isShowingCarCustomisation || !carCustomisationSelectedCarData.NamesACar())
        return options->UseUpsellMaterials();
    const auto& offer = carCustomisationSelectedCarData;
    options->Preview(offer.customiseOptions, offer.customiseOptionsIndex, offer.finishType, firebaseEventSource);
}

// Picks the view in order of priority: wheels for a rims offer, the spoiler view for a spoiler
// offer, the second upsell camera once the options are shown, and the plain upsell camera
// otherwise.
void CarUpsellInGameOver::SetCamera() {
    CarCameraSystem* cameras = CarToDisplay ? CarToDisplay->GetInChildren<CarCameraSystem>(true) : nullptr;
    if (!cameras) return;
    // The set stays where the car was placed while the car turns beneath it.
    if (Object* stage = carSpawnPoint ? carSpawnPoint->Parent() : nullptr) cameras->Self().SetParent(stage, true);
    carCamera = cameras->Self();
    const auto& offer = carCustomisationSelectedCarData;
    // NamesACar is tested along with the kind, so a kind left in offer data without a car does not
    // bring on a close-up.
    const bool closeUp = offer.NamesACar() && (offer.customiseOptions == CustomiseOptions::RIMS ||
                                               offer.customiseOptions == CustomiseOptions::SPOILERS);
    // Written on every call, so the turntable stops for a close-up and starts again when the next
    // car or offer needs none.
    if (UpsellTurntable* table = carSpawnPoint ? carSpawnPoint->GetInParents<UpsellTurntable>() : nullptr)
        table->turning = !closeUp;
    if (offer.NamesACar() && offer.customiseOptions == CustomiseOptions::RIMS)
        return cameras->EnableWheelCamForUpsell();
    if (offer.NamesACar() && offer.customiseOptions == CustomiseOptions::SPOILERS)
        return cameras->EnableSpoilerCamForUpsell();
    if (eGameOverCarUpsellStatus == Status::UpsellOptionShown) return cameras->EnableSecondUpsellCam();
    cameras->EnableUpsellCam();
}

void CarUpsellInGameOver::DestroyShownCar() {
    if (CarToDisplay) Destroy(*CarToDisplay);
    // SetCamera may have moved the camera set out of the model, in which case it does not go with
    // the car and needs its own Destroy. The comparison needs CarToDisplay, so the references are
    // cleared only afterwards.
    if (carCamera && carCamera->Parent() != CarToDisplay.Get()) Destroy(*carCamera);
    CarToDisplay = nullptr;
    carCamera = nullptr;
    if (offerPanel) offerPanel->SetActive(false);
}

// Does nothing while a second model exists, so repeated calls do not spawn duplicates. The model
// is handed to PlaceSecondModel when the spawner delivers it.
void CarUpsellInGameOver::SetupCarPanel(const _DynamicCarProperties& car) {
    if (Car || !CarSpawner) return;
    CarSpawner->InstantiateVehiclePrefab(car._CarName, {*this, [this](Object& model) { PlaceSecondModel(model); }});
}

// The second model has its own layer and sits at the horizontal centre, 0.5, where the first uses
// carScreenX.
void CarUpsellInGameOver::PlaceSecondModel(Object& model) {
    Car = model;
    Display(model, kSecondModelLayer, 0.5f, viewFieldOfView);
    Start(SetUpsellCamera());
    if (UpsellCustomisation::Model* options = UpsellCustomisation::modelOf(model)) options->UseUpsellMaterials();
}

Routine CarUpsellInGameOver::SetUpsellCamera() {
    co_await EndOfFrame();
    // The routine resumes at the end of the frame, and the car may have been removed in the
    // meantime, so it is tested again.
    if (!Car) co_return;
    CarCameraSystem* cameras = Car->GetInChildren<CarCameraSystem>(true);
    if (!cameras) co_return;
    // Moved to the spawn point's parent, as in SetCamera, so the cameras do not follow the car's
    // own movement.
    if (Object* stage = CarSpawner && CarSpawner->spawnpoint ? CarSpawner->spawnpoint->Parent() : nullptr)
        cameras->Self().SetParent(stage, true);
    secondCarCamera = cameras->Self();
    cameras->EnableUpsellCam();
    for (const Ref<VirtualCamera>& camera : {cameras->UpsellCam, cameras->UpsellCamLeftSide}) {
        if (camera) camera->Self().SetLayer(kSecondModelLayer, true);
    }
}
