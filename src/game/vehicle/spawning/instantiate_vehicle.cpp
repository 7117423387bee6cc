/*
 * Looks a car up by name and builds it from its template, at once for a built-in car or after
 * loading for one from an asset bundle. Both paths end in `Create`, which makes the car a child of
 * the display spot and starts the routine that turns on the upsell camera.
 */
#include "game/vehicle/spawning/instantiate_vehicle.h"

#include "engine/scene/templates.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/garage_state.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/spawning/car_template.h"

namespace {

constexpr float kDisplayScale = 1.8f;
constexpr std::array<std::string_view, 3> kShownAtOwnSize{"ts_trk_013", "cg_911_001", "ts_bus_010"};

}  // namespace

void InstantiateVehicle::InstantiateVehiclePrefab(const std::string& name, Callback<Object&> created) {
    const CarRecord record = CarDynamicData::Find(name);
    if (!record) return;
    if (record->isAssetBundle) return GetVehiclePrefabAssetbundle(name, std::move(created));
    Object* car = Create(CarTemplatePath(name));
    if (!car) return;
    // Without a spawnpoint the car is a child of the spawner, so scaling the spawner enlarges the
    // car. The scale is set, not multiplied, so repeated calls do not add up.
    if (!spawnpoint) Self().SetLocalScale(Vec3(std::ranges::count(kShownAtOwnSize, name) ? 1 : kDisplayScale));
    created(*car);
}

Object* InstantiateVehicle::InstantiateVehiclePrefab(const std::string& name) {
    const CarRecord record = CarDynamicData::Find(name);
    if (!record) return nullptr;
    if (!record->isAssetBundle) return (carToDisplay = Create(CarTemplatePath(name))).Get();
    GetVehiclePrefabAssetbundle(name, {});
    return nullptr;
}

void InstantiateVehicle::GetVehiclePrefabAssetbundle(const std::string& name, Callback<Object&> created) {
    LogInfo("ASSETBUNDLE-->  GetVehiclePrefabAssetbundle Car " + name);
    VNLGameConstants::cacheingType = VNLGameConstants::CacheingType::Revive;
    // `created` is captured by copy because the load may finish after this call has returned.
    const auto arrived = [this, created](const std::string& templatePath) {
        if (Object* car = InstantiateVehicleObject(templatePath)) created(*car);
    };
    AssetBundleDownloadManager::LoadCarAsset(name, {*this, arrived});
}

Object* InstantiateVehicle::InstantiateVehicleObject(const std::string& templatePath) {
    // An empty path gives null, and `arrived` then leaves `created` uncalled.
    if (templatePath.empty()) return nullptr;
    LogInfo("ASSETBUNDLE-->  InstantiateVehicleObject Car " + templatePath);
    return (carToDisplay = Create(templatePath)).Get();
}

Object* InstantiateVehicle::Create(const std::string& templatePath) {
    Object* car = Instantiate(templatePath, spawnpoint ? spawnpoint.Get() : &Self());
    if (car) Start(ShowUpsellCamera());
    return car;
}

Routine InstantiateVehicle::ShowUpsellCamera() {
    co_await EndOfFrame();
    if (CarCameraSystem::instance) CarCameraSystem::instance->EnableUpsellCam();
}
