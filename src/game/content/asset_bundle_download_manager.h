#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game/content/maps/city_map.h"

namespace VNL::Downloader {
class IDownloadPopup;
class IDownloadPopupHandler;
}  // namespace VNL::Downloader
namespace VNL::AssetBundleHandler {
class BatchBundleRequest;
}

/// The game's one way to downloadable content: cars, car pictures and scenes that come in bundles, from the app or
/// from the content server. Each operation turns a need into a bundle request, and where the player must see
/// progress, gives it a dialog. It lives on a lasting object of the first scene.
class AssetBundleDownloadManager : public Component {
public:
    /// Gets the path of the car's template.
    using ModelLoaded = Callback<const std::string&>;
    /// Gets the path of the picture.
    using ImageLoaded = Callback<const std::string&>;

    static constexpr const char* DEBUG_TAG = "[AssetBundle_DM]: ";
    static constexpr const char* DOWNLOAD_CONTENT_PACKAGE = "INSTALL_TIME";
    static constexpr const char* DLC_CARS_PACKAGE = "DLC_CARS";
    static constexpr const char* WASHINGTON_PACKAGE = "WASHINGTON";

    static inline Ref<AssetBundleDownloadManager> instance;
    /// The garage's silent download of the downloadable cars; replaced by each new one, never cleared.
    static inline std::shared_ptr<VNL::AssetBundleHandler::BatchBundleRequest> garageBackgroundDownloadRequest;
    static inline bool isInitialised = false;
    static inline float timeTaken = 0;  ///< Real seconds from start-up to the facade's creation.
    static inline constexpr Stored<bool> ISWASINGTON_Cached{"is_w_cached", false};

    /// The content server's base: the content host joined with "content/QMZRT/android/1_1/live/".
    static std::string AssetBundleURL();
    static bool IsInitialised() { return isInitialised; }

    void OnCreate() override;
    void OnDestroy() override;
    /// Called once at start-up.
    void Init();
    void InitialiseAfterInternetConnection();

    static void Initialise();
    /// The garage's on-demand initialiser; `popup` may be null.
    static void InitialiseAssetHandler(VNL::Downloader::IDownloadPopup* popup = nullptr);

    // Content that the first start fetches before play; nothing asks for it while the manifest ships with the app.
    static void GetSizeOfDownloadContent(const std::string& package, Callback<int64_t> OnContentSizeReceived,
                                         Action onFailed);
    static void StartDownloadingContent(const std::string& package, Action OnDownloadComplete, Action OnDownloadFailed,
                                        int64_t totalDownloadSize = 0);
    static void AttemptToStartDownloadingContent(Action OnDownloadComplete, Action OnDownloadFailed);
    static void LoadFTUEContent();
    static void LoadFTUEScenes();
    /// Fetches a bundle into the cache without keeping it loaded.
    static void LoadSharedCarBundle(const std::string& bundleName);
    /// Completes once the facade is initialised.
    static Routine WaitForInitialization();

    /// Brings the scenes' bundles in, so that the scenes can then be loaded by name.
    static void LoadScenes(const std::vector<std::string>& scenes, Action OnSceneBundleLoaded,
                           Action OnSceneBundleLoadFailed = {});
    /// Waits until bundle names can be resolved, then brings in the bundles that hold the scenes.
    static Routine LoadScenesAsync(std::vector<std::string> scenes, Action OnSceneBundleLoaded,
                                   Action OnSceneBundleLoadFailed);
    /// Brings in the bundle of one scene, without loading the scene; the mode is not used.
    static void LoadScene(const std::string& scene, scenes::Mode mode = scenes::Mode::Single);
    static Routine LoadSceneAsync(std::string scene, scenes::Mode mode);
    /// The intro after the splash's four seconds.
    static Routine LoadIntro();
    /// Scenes from bundles draw with the game's own shaders, so nothing is to be reconnected.
    static Routine ReconnectShaders() { co_return; }

    // Cars.
    static bool IsCarDownloaded(const std::string& car);
    /// Loads a car's model from its bundle, downloading what is missing, without a dialog.
    static void LoadCarAsset(const std::string& car, ModelLoaded OnCarAssetLoaded, Action OnLoadFailed = {});
    static void LoadCarInGarage(const std::string& car, ModelLoaded OnCarAssetLoaded, Action OnLoadFailed);
    static void LoadCarImage(const std::string& car, ImageLoaded OnCarImageLoaded, Action OnLoadFailed = {});
    /// Downloads the next `count` downloadable cars from `car` on behind a dialog, and hands over the first.
    static void LoadNextCarsInBatch(const std::string& car, int count, ModelLoaded OnCarsLoaded, Action OnLoadFailed);
    static void LoadCars(const std::vector<std::string>& cars, ModelLoaded OnCarsLoaded, Action OnLoadFailed);
    static void LoadCarsAsync(const std::vector<std::string>& cars, Action OnSceneBundleLoaded = {},
                              Action OnSceneBundleLoadFailed = {});
    /// Downloads and loads a car's bundles; it hands nothing over, so `OnCarsLoaded` is never called.
    static void DownloadCar(const std::string& car, ModelLoaded OnCarsLoaded = {}, Action OnLoadFailed = {});

    // The downloadable city map.
    using Map = FreeDriveCity;
    /// Fetches the map's size behind a wait dialog, then downloads it behind a progress dialog with cancel and retry.
    static void DownloadMap(Map map, Action OnDownloadComplete);
    static void StartDownloadingMap(Map map, Action OnDownloadComplete, int64_t size = 0);
    /// The same flow without any dialog.
    static void DownloadMap(Map map);
    static void StartDownloadingMap(Map map, Action OnDownloadComplete, int64_t size, bool isbackground);
    /// Asked of the bundle library directly, also before the facade has initialised.
    static bool IsMapDownloaded(const std::string& assetName);
    /// The initialiser of the map flow: `handler` hears of a failure, `onInitialised` of success.
    static void Initialise(std::shared_ptr<VNL::Downloader::IDownloadPopupHandler> handler, Action onInitialised);

    static void StartBackgroundDownloadingDLCCars();
    static void StopBackgroundDownloadingDLCCars();
    static void StopDownloads();
    /// Empties the download cache once content delivery is set up.
    static Routine ClearCache();
    /// Lets go of every bundle in memory and empties the download cache: every car and map is fetched again.
    static void DeleteAssetBundleCache();

private:
    /// A map's download starts only where its files can be kept; says which in the log.
    static bool IsBundleCacheReady();
    static void OnInitialisationDone();
    static void AwaitInitialisation(std::shared_ptr<VNL::Downloader::IDownloadPopupHandler> handler,
                                    Action onInitialised, Action onFailed);
    static void RegisterBundleContent();
};

/// Starts the content facade at every start, after clearing out what an install from before bundles left.
class DeleteOldCars;

class UpdateScenarioAssetBundleHandler : public Component {
public:
    Ref<DeleteOldCars> deleteOldCars;
    Ref<AssetBundleDownloadManager> assetBundleDownloadManager;

    void OnCreate() override { Self().KeepAcrossLoads(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// Starts content delivery once the old files are gone.
    void AssetBundleDownloadInit();
};
