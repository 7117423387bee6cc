#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/storage/stored.h"

/// The game's way to downloadable cars and cities.
/// TODO(content): bundles and their download. Until then every car is read from the game's own data, at once.
class AssetBundleDownloadManager {
public:
    /// Gets the path of the car's template.
    using ModelLoaded = Callback<const std::string&>;

    static inline bool isInitialised = true;
    static inline constexpr Stored<bool> ISWASINGTON_Cached{"is_w_cached", false};

    static void InitialiseAssetHandler() {}
    static void LoadScenes(const std::vector<std::string>& /*scenes*/, Callback<> /*onLoaded*/,
                           Callback<> onFailed = {}) {
        onFailed();
    }

    static bool IsCarDownloaded(const std::string& /*car*/) { return true; }
    /// Downloads without a dialog when it has to.
    static void LoadCarInGarage(const std::string& car, ModelLoaded onLoaded, Callback<> /*onFailed*/) {
        onLoaded("CarsPrefab/" + car);
    }
    /// Downloads `count` cars behind a dialog, and loads the first.
    static void LoadNextCarsInBatch(const std::string& car, int /*count*/, ModelLoaded onLoaded, Callback<> onFailed) {
        LoadCarInGarage(car, onLoaded, onFailed);
    }
    static void LoadCarsAsync(const std::vector<std::string>& /*cars*/, Callback<> onLoaded = {},
                              Callback<> /*onFailed*/ = {}) {
        onLoaded();
    }

    static void StartBackgroundDownloadingDLCCars() {}
    static void StopBackgroundDownloadingDLCCars() {}
    static void StopDownloads() {}
};
