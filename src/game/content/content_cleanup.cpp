#include "game/content/content_cleanup.h"

#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "game/cars/car_dynamic_data.h"
#include "game/content/handler/asset_handler.h"
#include "game/core/constants/cars.h"

namespace {

constexpr const char* kOldSharedFiles[] = {"VNLCacheInfo", "car_vintage",    "car_common",
                                           "wheel_common", "spoiler_common", "car_shared1",
                                           "car_shared2",  "car_shared3",    "car_shared4"};

}  // namespace

bool DeleteOldCars::CheckAndDeleteFile(const std::string& name) {
    if (!files::IsSafeName(name)) return false;
    for (const std::string& path : {files::DataPath(name), files::DataPath("VNL/" + name)}) {
        if (files::Exists(path)) return files::Remove(path);
    }
    return false;
}

void DeleteOldCars::Delete_OldCars() {
    LogInfo("DeleteOldCars==> clean-up started");
    const std::string platform = VNL::AssetBundleHandler::AssetHandler::PlatformName();
    if (CheckAndDeleteFile(platform + ".bytes") || CheckAndDeleteFile(platform))
        LogInfo("DeleteOldCars==> " + platform);
    VNLGameConstants::CarBeforeTestDrive = std::string(VNLGameConstants::DefaultCar);
    if (CarDynamicData::carDynamicData) {
        for (const auto& car : CarDynamicData::carDynamicData->DynamicCars) {
            if (CheckAndDeleteFile(car->_CarName)) LogInfo("DeleteOldCars==> Deleted Car " + car->_CarName);
        }
    }
    for (const char* name : kOldSharedFiles) {
        if (CheckAndDeleteFile(name)) LogInfo(std::string("DeleteOldCars==> Deleted Car dependencies ") + name);
    }
}
