/*
 * Compares the stored app version with two constants to decide whether leftovers of the old
 * content layout must go, and signals oldCarsDeleted when waiting code may go on. Init leads to
 * Delete_OldCars, which either signals directly or starts CleanUp, which signals after its
 * deletions. CleanUp removes named files one by one but the bundle cache as a whole folder.
 * DeleteCars is a separate routine that sends no signal and stores the new version itself.
 */
#include "game/content/content_cleanup.h"

#include <exception>

#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "game/content/bundles/utility.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/links/cars_link.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/lasting.h"

using namespace VNLGameConstants;

namespace {

constexpr const char* kOldSharedFiles[] = {"VNLCacheInfo", "car_vintage", "car_common", "wheel_common",
                                           "spoiler_common"};
constexpr int kOldSharedCarFiles = 4;  ///< "car_shared1" to "car_shared4".

}  // namespace

void DeleteOldCars::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void DeleteOldCars::Init() {
    LogInfo(Format("DeleteOldCars==> Start called of the delete old cars {0} < {1}", CurrentAppVersion.Get(),
                   ApplicationVersion));
    Delete_OldCars();
}

void DeleteOldCars::Delete_OldCars() {
    try {
        // Without a stored version key this test cannot pass, so the comparison below decides
        // alone.
        if (HasCurrentAppVersionKey() && !(CurrentAppVersion < ApplicationVersion)) return oldCarsDeleted();
        // CleanUp sends the signal itself; sending it here as well could let listeners run before
        // the old files are gone.
        if (CurrentAppVersion < ApplicationVersionWhenAssetBundleChange) return void(Start(CleanUp()));
        oldCarsDeleted();
    } catch (const std::exception& error) {
        LogError(std::string("Error in the delete old car asset") + error.what());
        // Listeners are released after an error caught here too, so they are not left waiting.
        oldCarsDeleted();
    }
}

std::string DeleteOldCars::GetFilePath(const std::string& name, bool inCacheFolder) {
    return files::DataPath(inCacheFolder ? "VNL/" + name : name);
}

bool DeleteOldCars::CheckAndDeleteFile(const std::string& name) {
    if (!files::IsSafeName(name)) return false;
    for (const bool inCacheFolder : {false, true}) {
        // The first match ends the search: if "car_common" exists in both folders, one call
        // removes just the copy in the data folder.
        if (const std::string path = GetFilePath(name, inCacheFolder); files::Exists(path)) return files::Remove(path);
    }
    return false;
}

std::string DeleteOldCars::GetPlatformName() {
    return VNL::AssetBundleHandler::Utility::GetPlatformName().value_or("");
}

Routine DeleteOldCars::CleanUp() {
    LogInfo("DeleteOldCars==> clean-up started");
    DeleteOldFiles();
    ClearBundleCache();
    // Must follow ClearBundleCache, or bundles fetched by a listener could be deleted along with
    // the folder.
    oldCarsDeleted();
    co_await NextFrame();
}

void DeleteOldCars::DeleteOldFiles() {
    const std::string platform = GetPlatformName();
    // With the platform set to Android this tries "Android.bytes", and "Android" only if the first
    // was not deleted.
    if (CheckAndDeleteFile(platform + ".bytes") || CheckAndDeleteFile(platform))
        LogInfo("DeleteOldCars==> " + platform);
    CarBeforeTestDrive = std::string(DefaultCar);
    for (const std::string& car : BundleCars::catalogue()) {
        // Caught per car, so one failure does not keep the remaining cars from being deleted.
        try {
            if (CheckAndDeleteFile(car)) LogInfo("DeleteOldCars==> Deleted Car " + car);
        } catch (const std::exception& error) {
            LogError(std::string("DeleteOldCars==> Exception ") + error.what());
        }
    }
    std::vector<std::string> shared(std::begin(kOldSharedFiles), std::end(kOldSharedFiles));
    for (int number = 1; number <= kOldSharedCarFiles; ++number) shared.push_back(Format("car_shared{0}", number));
    for (const std::string& name : shared) {
        if (CheckAndDeleteFile(name)) LogInfo("DeleteOldCars==> Deleted Car dependencies " + name);
    }
}

void DeleteOldCars::ClearBundleCache() {
    // The downloaded bundles of the old layout go with their folder; the downloader makes it anew when it starts.
    const std::string folder = VNL::Downloader::Cache::CacheManager::CacheFolder();
    if (files::Exists(folder) && !files::Remove(folder)) LogError("DeleteOldCars==> cannot clear " + folder);
}

Routine DeleteOldCars::DeleteCars() {
    files::Remove(GetFilePath(GetPlatformName() + ".bytes"));
    co_await Seconds(2);
    LogInfo("FOR THE VERSION 1.7 only");
    CurrentAppVersion = ApplicationVersion;
    LogInfo(Format("currentAppVersion {0}", CurrentAppVersion.Get()));
    // The loop below may delete this car's file, so the selection falls back to the default first.
    if (BundleCars::isDownloadable(CurrentCar.Get())) CurrentCar = std::string(DefaultCar);
    CarBeforeTestDrive = std::string(DefaultCar);
    for (const char* name : {"car_vintage", "car_common"}) files::Remove(GetFilePath(name));
    for (const std::string& car : BundleCars::catalogue()) {
        try {
            // This loop calls files::Remove directly, without the name check in
            // CheckAndDeleteFile, so it checks here.
            if (!files::IsSafeName(car)) continue;
            if (files::Exists(GetFilePath(car)) && files::Remove(GetFilePath(car))) LogInfo("Deleted Car " + car);
        } catch (const std::exception& error) {
            LogError(std::string("Exception ") + error.what());
        }
    }
}
