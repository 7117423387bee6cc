/*
 * Brings content bundles onto the device and makes the cars, car pictures, scenes and maps in them
 * usable by the game. A call builds a request through AssetHandler and gives it to a
 * BundleRequestProcessor, along with a popup handler where a dialog should report progress or
 * failure. As a bundle loads, the BundleLoaded listener registers its models and pictures, and the
 * car loads then hand back a path to them rather than the object. The shared isInitialised flag,
 * set by the listeners of AwaitInitialisation, decides whether cars can be looked up and whether a
 * map download must first start the library. The component at the end sets this going through
 * Init, after old files are cleared if an update needs that.
 */
#include "game/content/asset_bundle_download_manager.h"

#include <algorithm>

#include "engine/base/clocks.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "engine/net/network.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/content/agents/delivery_agents.h"
#include "game/content/bundle_request_processor.h"
#include "game/content/car_paths.h"
#include "game/content/content_cleanup.h"
#include "game/content/dialogs/download_popup_handler.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/downloader/download_manager.h"
#include "game/content/handler/asset_handler.h"
#include "game/content/handler/bundle_requests.h"
#include "game/content/links/cars_link.h"
#include "game/content/links/vehicle_link.h"
#include "game/content/show_download_car_popup.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/ui/popup_manager.h"
#include "services/services.h"
#include "world/cars/fleet.h"

using VNL::AssetBundleHandler::AssetBundle;
using VNL::AssetBundleHandler::AssetBundlePtr;
using VNL::AssetBundleHandler::AssetHandler;
using VNL::AssetBundleHandler::AssetPackRequest;
using VNL::AssetBundleHandler::BatchBundleRequest;
using VNL::AssetBundleHandler::Locations;

namespace {

// Has no leading slash, because AssetBundleURL puts one between the host and this path when the
// host lacks it.
constexpr const char* kContentPath = "content/QMZRT/android/1_1/live/";
// Fetched after a successful initialisation whenever it is not on the device yet.
constexpr const char* kWashingtonCar = "ts_suv_006";
constexpr float kInitialiseInterval = 0.5f;  ///< Seconds between checks for a connection.

void Log(std::string_view message) {
    LogInfo(std::string(AssetBundleDownloadManager::DEBUG_TAG) + std::string(message));
}

// The button field is left out when no button is named, so "start" and "completed" go without it,
// while a "tap" carries "yes" or "no".
void ReportWall(const std::string& action, const std::string& button = {}) {
    AnalyticsEvent event("display_assets_download_wall");
    event.Add("action", action);
    if (!button.empty()) event.Add("button_name", button);
    event.Add("source", "catalogue").Add("session_count", VNLGameConstants::SessionCounter.Get()).Send();
}

/// Makes what a loaded bundle carries usable by name: car models become templates, pictures become sprites.
void UseBundle(const AssetBundle& bundle) {
    for (const auto& asset : bundle.Assets()) {
        // The name becomes part of a lookup key, such as "CarsImage/" plus the name, so an asset
        // whose name fails the check is passed over and the rest of the bundle still goes on.
        if (!files::IsSafeName(asset.name)) continue;
        if (asset.type == "car") {
            // Opening the bundle has checked the model already; a reader of it still goes through the intake.
            const intake::Result model = intake::Document("carModel", asset.bytes);
            if (!model) {
                LogError(Format("{0}{1}: the model of {2} is not readable", AssetBundleDownloadManager::DEBUG_TAG,
                                bundle.Name(), asset.name));
                // One unreadable model costs only that car. HandOverAsset later notices the
                // missing template and does not report the car as loaded.
                continue;
            }
            const std::string id = asset.name;
            // Comes before CarArrived, so that anything the announcement sets off can already find
            // the model in the fleet.
            fleet::Add(id, *model.document);
            BundleModels::CarArrived(id);
        } else if (asset.type == "sprite") {
            // A picture the bundle has already decoded is used as it is; otherwise the bytes are
            // decoded here. If that gives nothing, no key is registered.
            TexturePtr picture = asset.picture ? asset.picture : Texture::Decode(asset.bytes);
            if (!picture) continue;
            // The registered function holds its own TexturePtr, so a later lookup by name does not
            // go back to the bundle.
            assets::Register<Texture>("CarsImage/" + asset.name, [picture] { return picture; });
        }
    }
}

/// A dialog made from its template, still hidden, and the component that drives it.
template <class Popup>
Popup* MakePopup(std::string_view templateName) {
    ui::Dialog* dialog = PopupManager::MakeDialog(templateName);
    // The result is null when no dialog could be made for the template. Code here that touches the
    // dialog's members tests for that first, while the popup handlers are given the pointer as it
    // is.
    return dialog ? dialog->Self().Get<Popup>() : nullptr;
}

/// Waits until the bundle library can resolve names, then brings the assets' bundles in.
Routine LoadAssetsWhenReady(std::vector<std::string> names, Action onLoaded, Action onFailed) {
    // The parameters are taken by value because the routine goes on after its caller has returned;
    // a reference to the caller's list could dangle by the end of this wait.
    co_await Until([] { return AssetHandler::IsInitialised(); });
    const std::shared_ptr<AssetPackRequest> request = AssetHandler::LoadAssetPackRequest(names);
    // A request that needs no bundle ends as a failure, so a caller is not told that its assets
    // are loaded when nothing was resolved for them.
    if (request->BundlesRequired().empty()) {
        onFailed();
        co_return;
    }
    BundleRequestProcessor().ProcessBatchDownloadRequest(
        request, {Forever(), [onLoaded](const BundleRequestProcessor::Bundles&) { onLoaded(); }}, onFailed);
}

/// Takes the asset out of its bundle, a frame later, and hands on where the game now finds it: a car's template or a
/// car's picture, which the bundle registered as it loaded. A bundle without the asset hands nothing on.
void HandOverAsset(const AssetBundlePtr& bundle, const std::string& assetName, std::string_view type, std::string path,
                   Callback<const std::string&> onLoaded) {
    AssetHandler::LoadAssetFromBundle(
        bundle, assetName, type, {Forever(), [path, onLoaded](const VNL::AssetBundleHandler::BundleAssetPtr& asset) {
                                      // A car needs more than its asset: its template must exist
                                      // under the path, which is not so when UseBundle skipped an
                                      // unreadable model. A sprite is handed on without such a
                                      // check.
                                      if (asset && (asset->type != "car" || HasTemplate(path))) onLoaded(path);
                                  }});
}

/// The car loads' core: brings the asset's bundles in, downloading what is missing, without a dialog, then hands the
/// asset over. When no bundle comes, neither callback runs.
void LoadCarAssetOf(const std::string& assetName, std::string_view type, std::string path,
                    Callback<const std::string&> onLoaded, Action onFailed) {
    // The bundle's callback can run after this method has returned, so it captures the type as a
    // string of its own; the string_view parameter merely points at characters that belong to the
    // caller.
    BundleRequestProcessor().ProcessDownloadRequest(
        AssetHandler::LoadAssetRequest(assetName),
        {Forever(),
         [assetName, type = std::string(type), path, onLoaded](const BundleRequestProcessor::Bundle& bundle) {
             if (!bundle) return Log(assetName + " Bundle not downloaded");
             HandOverAsset(bundle, assetName, type, path, onLoaded);
         }},
        std::move(onFailed));
}

}  // namespace

// The host from the settings wins, and without one the services' own address is used. A host "h"
// and a host "h/" both give "h/" followed by the content path, with no doubled or missing slash.
std::string AssetBundleDownloadManager::AssetBundleURL() {
    const std::string host = services::Settings()["contentHost"].String();
    if (host.empty()) return services::Url(kContentPath);
    return host + (host.ends_with('/') ? "" : "/") + kContentPath;
}

void AssetBundleDownloadManager::OnCreate() {
    // A second facade destroys itself before it touches any shared state, so the first one stays
    // in charge. OnDestroy relies on this: it compares itself with the instance to tell the two
    // apart.
    if (instance && instance.Get() != this) return Destroy(Self());
    instance = this;
    Self().KeepAcrossLoads();
    timeTaken = static_cast<float>(clocks::UnscaledTime());
    // Has to be in place before a bundle opens, as this listener is what turns a bundle's contents
    // into templates and sprites.
    RegisterBundleContent();
    Log("cache path : " + VNL::Downloader::Cache::CacheManager::CacheFolder());
}

void AssetBundleDownloadManager::OnDestroy() {
    // Only the facade in use stops the downloads: a second one goes as soon as it is made, and the downloads it would
    // stop are the facade's own, ended with no callback, so a map or car download would vanish under its dialog.
    if (instance.Get() == this) StopDownloads();
}

void AssetBundleDownloadManager::RegisterBundleContent() {
    static bool isRegistered = false;
    // The exchange returns the old value: false on the first call, which goes on, and true on
    // later ones, which return. A facade made again therefore adds no second listener that would
    // register each asset twice.
    if (std::exchange(isRegistered, true)) return;
    AssetHandler::BundleLoaded.Add(Forever(), [](const AssetBundle& bundle) { UseBundle(bundle); });
}

// Online, the polling starts at once, and a further Initialise follows when the remote
// configuration has its online value, now or later. Offline, Initialise is tried once without a
// connection and the polling then waits for one. These attempts may overlap, which works because
// each has its own pair of listeners.
void AssetBundleDownloadManager::Init() {
    using State = VNLFirebaseRemoteConfig::FirebaseRemoteConfigState;
    if (network::IsOnline()) {
        InitialiseAfterInternetConnection();
        if (VNLFirebaseRemoteConfig::CurrentState == State::FetchedOnlineValue) {
            Initialise();
        } else {
            VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Add(*this, [] { Initialise(); });
        }
    } else {
        Initialise();
        InitialiseAfterInternetConnection();
    }
}

// Repeats itself every half second until a pass that is online finds the flag set. The outcome of
// Initialise comes through listeners, so the flag may still be false right after the call, and a
// later pass then sees the result. Offline passes ask for nothing and just schedule the next one.
void AssetBundleDownloadManager::InitialiseAfterInternetConnection() {
    if (network::IsOnline()) {
        Initialise();
        if (isInitialised) return;
    }
    // Keeps a repeated Init from adding a second timer beside the one already waiting.
    if (!IsScheduled(&AssetBundleDownloadManager::InitialiseAfterInternetConnection))
        After(kInitialiseInterval, &AssetBundleDownloadManager::InitialiseAfterInternetConnection);
}

void AssetBundleDownloadManager::Initialise() {
    // Every call has its own listeners: calls made while one initialisation runs all hear its outcome, and each runs
    // the work after success, or reports the failure to its own retrying handler.
    const auto handler =
        std::make_shared<DownloadPopupHandlerWithRetry>(nullptr, Action{Forever(), [] { Initialise(); }});
    AwaitInitialisation(handler, {Forever(), [] { OnInitialisationDone(); }}, {});
}

// For callers with a handler and follow-up of their own: OnInitialisationDone is not run for this
// call. A null handler is allowed and leaves a failure without a dialog.
void AssetBundleDownloadManager::Initialise(std::shared_ptr<VNL::Downloader::IDownloadPopupHandler> handler,
                                            Action onInitialised) {
    AwaitInitialisation(std::move(handler), std::move(onInitialised), {});
}

// Shared end of the initialising methods. Callers may pass empty actions, which are called below
// without a test, so the code relies on such a call doing nothing.
void AssetBundleDownloadManager::AwaitInitialisation(std::shared_ptr<VNL::Downloader::IDownloadPopupHandler> handler,
                                                     Action onInitialised, Action onFailed) {
    // The first outcome after the call ends this pair of listeners; they keep what they need alive until then.
    const auto pair = std::make_shared<Owner>();
    const auto end = [pair] {
        AssetHandler::OnInitialized.Remove(*pair);
        AssetHandler::OnInitializationFailed.Remove(*pair);
    };
    // The pair is removed before the callback runs, so an initialisation started from inside the
    // callback cannot reach these listeners again.
    AssetHandler::OnInitialized.Add(*pair, [end, onInitialised] {
        end();
        // Must be set before the callback. DownloadMap, for one, passes itself as the callback and
        // tests this flag first; if it were still false, the map flow would ask for initialisation
        // again instead of going on.
        isInitialised = true;
        onInitialised();
    });
    AssetHandler::OnInitializationFailed.Add(*pair, [end, handler, onFailed] {
        end();
        // Cleared before the handler hears of the failure, so a retry started from there begins
        // with the flag down.
        isInitialised = false;
        onFailed();
        if (handler) handler->OnDownloadRequestFailed("Error");
    });
    // Comes last, after both listeners are added, so that an outcome reported during this very
    // call is heard too.
    AssetHandler::Initialize(AssetBundleURL());
}

// Runs once for each parameterless Initialise that succeeds. The car check below depends on
// isInitialised, which AwaitInitialisation has set by this point.
void AssetBundleDownloadManager::OnInitialisationDone() {
    if (!IsCarDownloaded(kWashingtonCar)) DownloadCar(kWashingtonCar);
    if (!ISWASINGTON_Cached) {
        // A map bundle is kept only once the map has been entered.
        const std::string path = VNL::Downloader::Cache::CacheManager::CacheFolder() + "/washington";
        Log("Washington File Path " + path);
        // Without the file, the map has to be fetched again before it can be entered.
        if (files::Exists(path)) files::Remove(path);
    } else {
        // The map's scenes are brought in before free drive asks for them.
        LoadScenes({"Washington_Scene", "MiniMapScene_Washington"}, {}, {});
    }
}

// For a caller with a dialog of its own. Success sets the flag and does nothing more: neither the
// car download nor the map work of OnInitialisationDone follows.
void AssetBundleDownloadManager::InitialiseAssetHandler(VNL::Downloader::IDownloadPopup* popup) {
    const auto handler = std::make_shared<DownloadPopupHandlerWithRetry>(
        popup, Action{Forever(), [popup] { InitialiseAssetHandler(popup); }});
    AwaitInitialisation(handler, {}, {});
}

// The size goes to the callback and nothing is downloaded here. A retry runs the whole method
// again with the same arguments, so it makes a new request and a new dialog.
void AssetBundleDownloadManager::GetSizeOfDownloadContent(const std::string& package,
                                                          Callback<int64_t> OnContentSizeReceived, Action onFailed) {
    const std::shared_ptr<BatchBundleRequest> request = AssetHandler::LoadBundlePackRequest(package);
    ShowFetchDownloadSizePopup* popup = MakePopup<ShowFetchDownloadSizePopup>("FetchDownloadSizePopup");
    ShowFetchDownloadSizePopup::Instance() = popup;
    const auto handler = std::make_shared<DownloadPopupHandlerWithRetry>(
        popup, Action{Forever(), [package, OnContentSizeReceived, onFailed] {
                          GetSizeOfDownloadContent(package, OnContentSizeReceived, onFailed);
                      }});
    BundleRequestProcessor(handler).ProcessContentLengthRequest(request, OnContentSizeReceived, onFailed);
}

// The size, found beforehand, is passed on to the processor as the total. It is captured for the
// retry as well, so a second attempt does not ask for it again.
void AssetBundleDownloadManager::StartDownloadingContent(const std::string& package, Action OnDownloadComplete,
                                                         Action OnDownloadFailed, int64_t totalDownloadSize) {
    const std::shared_ptr<BatchBundleRequest> request = AssetHandler::LoadBundlePackRequest(package);
    ShowDownloadWallPopup* popup = MakePopup<ShowDownloadWallPopup>("DownloadWallPopup");
    ShowDownloadWallPopup::Instance() = popup;
    const auto handler = std::make_shared<DownloadPopupHandlerWithRetry>(
        popup, Action{Forever(), [package, OnDownloadComplete, OnDownloadFailed, totalDownloadSize] {
                          StartDownloadingContent(package, OnDownloadComplete, OnDownloadFailed, totalDownloadSize);
                      }});
    BundleRequestProcessor(handler).ProcessBatchDownloadRequest(
        request, {Forever(), [OnDownloadComplete](const BundleRequestProcessor::Bundles&) { OnDownloadComplete(); }},
        OnDownloadFailed, totalDownloadSize);
}

void AssetBundleDownloadManager::AttemptToStartDownloadingContent(Action OnDownloadComplete, Action OnDownloadFailed) {
    using VNL::AssetBundleHandler::Locations;
    if (AssetHandler::Config().ManifestLocation() == Locations::CLIENT) {
        LoadFTUEContent();
    } else {
        // The size has to be known first, since its callback is what starts the download and
        // supplies the total.
        GetSizeOfDownloadContent(DOWNLOAD_CONTENT_PACKAGE,
                                 {Forever(),
                                  [OnDownloadComplete, OnDownloadFailed](int64_t size) {
                                      StartDownloadingContent(DOWNLOAD_CONTENT_PACKAGE, OnDownloadComplete,
                                                              OnDownloadFailed, size);
                                  }},
                                 {});
        LoadSharedCarBundle("car_shared4");
    }
    OnDownloadComplete();
}

void AssetBundleDownloadManager::LoadFTUEContent() {
    // This lambda must stay without captures. It is a temporary that is gone after this statement,
    // while the routine it started goes on; captured values would live in the temporary and not in
    // the routine.
    StartRoutine(Forever(), []() -> Routine {
        // Loaded only if it is already on the device, so this step does not set off a download of
        // the car.
        if (IsCarDownloaded(VNLGameConstants::DefaultCar)) LoadCarAsset(VNLGameConstants::DefaultCar, {});
        co_await NextFrame();
        LoadFTUEScenes();
    }());
}

void AssetBundleDownloadManager::LoadFTUEScenes() {
    LoadScenes({"roadsigns", "Level_1_1"}, {}, {});
}

void AssetBundleDownloadManager::LoadSharedCarBundle(const std::string& bundleName) {
    // Asked of the source directly and without caching, the bundle is fetched into the download cache and opened,
    // but the handler does not keep it: it is let go of as soon as it comes, while whatever was made from it stays.
    const bool fromClient = AssetHandler::Config().ManifestLocation() == Locations::CLIENT;
    const std::shared_ptr<VNL::AssetBundleHandler::BundleRequest> request =
        AssetHandler::Agent().GetBundleRequest(bundleName, fromClient, false);
    // The callback does nothing but log, and a missing bundle is passed over without a message.
    request->GetBundleAsync({Forever(), [bundleName](const AssetBundlePtr& bundle) {
                                 if (bundle) Log(bundleName + " is on the device");
                             }});
}

// Ends only when the flag turns true; a failed initialisation does not end the wait. The flag is
// read about every 0.1 real seconds, so one set 0.25 seconds in is noticed at roughly 0.3.
Routine AssetBundleDownloadManager::WaitForInitialization() {
    if (isInitialised) co_return;
    LogInfo("ASSET_BUNDLE_DOWNLOAD_MANAGER: Waiting for initialization");
    while (!isInitialised) co_await RealSeconds(0.1f);
    LogInfo("ASSET_BUNDLE_DOWNLOAD_MANAGER: initialization done!!!");
}

// Returns at once and opens no scene: it brings in the bundles that hold the scenes. It may be
// called before the library is ready, because the routine waits for that.
void AssetBundleDownloadManager::LoadScenes(const std::vector<std::string>& scenes, Action OnSceneBundleLoaded,
                                            Action OnSceneBundleLoadFailed) {
    StartRoutine(Forever(),
                 LoadScenesAsync(scenes, std::move(OnSceneBundleLoaded), std::move(OnSceneBundleLoadFailed)));
}

Routine AssetBundleDownloadManager::LoadScenesAsync(std::vector<std::string> scenes, Action OnSceneBundleLoaded,
                                                    Action OnSceneBundleLoadFailed) {
    // The await covers the wait for the library and the handing over of the request. The bundles'
    // arrival is reported through the two actions, so code that needs the scenes belongs there and
    // not after an await of this routine.
    co_await LoadAssetsWhenReady(std::move(scenes), std::move(OnSceneBundleLoaded), std::move(OnSceneBundleLoadFailed));
}

void AssetBundleDownloadManager::LoadScene(const std::string& scene, scenes::Mode mode) {
    StartRoutine(Forever(), LoadSceneAsync(scene, mode));
}

Routine AssetBundleDownloadManager::LoadSceneAsync(std::string scene, [[maybe_unused]] scenes::Mode mode) {
    co_await Until([] { return AssetHandler::IsInitialised(); });
    BundleRequestProcessor().ProcessDownloadRequest(
        AssetHandler::LoadAssetRequest(scene),
        {Forever(),
         [scene](const BundleRequestProcessor::Bundle& bundle) {
             LogError(bundle ? "Loaded : " + scene : scene + "Bundle not downloaded");
         }},
        {});
}

Routine AssetBundleDownloadManager::LoadIntro() {
    co_await RealSeconds(4);
    scenes::Load(VNLGameConstants::sceneNameIntro);
}

// False before initialisation even for a car that is on the device, so it can also mean "not known
// yet". The flag is tested first, which keeps the library from being asked too early.
bool AssetBundleDownloadManager::IsCarDownloaded(const std::string& car) {
    return isInitialised && AssetHandler::IsAssetDownloaded(car);
}

void AssetBundleDownloadManager::LoadCarAsset(const std::string& car, ModelLoaded OnCarAssetLoaded,
                                              Action OnLoadFailed) {
    LoadCarAssetOf(car, "car", CarTemplatePath(car), std::move(OnCarAssetLoaded), std::move(OnLoadFailed));
}

void AssetBundleDownloadManager::LoadCarInGarage(const std::string& car, ModelLoaded OnCarAssetLoaded,
                                                 Action OnLoadFailed) {
    // The background batch is stopped before the car is asked for, and nothing here starts it
    // again afterwards.
    StopBackgroundDownloadingDLCCars();
    LoadCarAsset(car, std::move(OnCarAssetLoaded), std::move(OnLoadFailed));
}

void AssetBundleDownloadManager::LoadCarImage(const std::string& car, ImageLoaded OnCarImageLoaded,
                                              Action OnLoadFailed) {
    // The car "ts_suv_006" asks for the asset "ts_suv_006_Image", and UseBundle registers a sprite
    // of that name as "CarsImage/ts_suv_006_Image". CarImagePath has to lead to the same key,
    // since HandOverAsset does not check the path of a sprite.
    LoadCarAssetOf(car + "_Image", "sprite", CarImagePath(car), std::move(OnCarImageLoaded), std::move(OnLoadFailed));
}

void AssetBundleDownloadManager::LoadNextCarsInBatch(const std::string& car, int count, ModelLoaded OnCarsLoaded,
                                                     Action OnLoadFailed) {
    StopBackgroundDownloadingDLCCars();
    // The caller's callback is wrapped so that the hand-over of the first car also reports
    // "completed". If the player taps "no" in the cancel question, LoadCars restarts with this
    // same wrapper, so completion is still reported but "start" is not sent a second time.
    LoadCars(BundleCars::nextBatch(car, count),
             {Forever(),
              [OnCarsLoaded](const std::string& model) {
                  OnCarsLoaded(model);
                  ReportWall("completed");
              }},
             OnLoadFailed);
    ReportWall("start");
}

void AssetBundleDownloadManager::LoadCars(const std::vector<std::string>& cars, ModelLoaded OnCarsLoaded,
                                          Action OnLoadFailed) {
    ShowDownloadCarPopup* popup = MakePopup<ShowDownloadCarPopup>("DownloadCarPopup");
    ShowDownloadCarPopup::Instance() = popup;
    if (popup) {
        // "No" means that the player does not want to cancel, so the load starts over with the
        // same cars, a new dialog and a new request.
        popup->OnDownloadCancelNoPressed = {Forever(), [cars, OnCarsLoaded, OnLoadFailed] {
                                                ReportWall("tap", "no");
                                                LoadCars(cars, OnCarsLoaded, OnLoadFailed);
                                            }};
        // A confirmed cancel reaches the caller as a failed load.
        popup->OnDownloadCancelYesPressed = {Forever(), [OnLoadFailed] {
                                                 ReportWall("tap", "yes");
                                                 OnLoadFailed();
                                             }};
    }
    const auto handler = std::make_shared<DownloadPopupHandler>(popup);
    // Calling front on an empty list would be undefined, so an empty name stands in for it and is
    // tested again before the hand-over.
    const std::string first = cars.empty() ? std::string() : cars.front();
    BundleRequestProcessor(handler).ProcessBatchDownloadRequest(
        AssetHandler::LoadAssetPackRequest(cars),
        {Forever(),
         [first, OnCarsLoaded](const BundleRequestProcessor::Bundles& bundles) {
             // Only the first car is handed over; the others wait on the device until the garage reaches them.
             const std::string bundleName = AssetHandler::GetBundleName(first);
             // The wanted bundle is looked up by name instead of by position, and null entries are
             // skipped. If it is not among the bundles, the callback returns without handing
             // anything over.
             const auto found = std::ranges::find_if(bundles, [&bundleName](const AssetBundlePtr& bundle) {
                 return bundle && bundle->Name() == bundleName;
             });
             if (first.empty() || found == bundles.end()) return;
             HandOverAsset(*found, first, "car", CarTemplatePath(first), OnCarsLoaded);
         }},
        OnLoadFailed);
}

// Brings in the bundles of all the cars without a dialog. Unlike LoadCars it hands over no model
// path: the action just says that the batch has come.
void AssetBundleDownloadManager::LoadCarsAsync(const std::vector<std::string>& cars, Action OnSceneBundleLoaded,
                                               Action OnSceneBundleLoadFailed) {
    StartRoutine(Forever(),
                 LoadAssetsWhenReady(cars, std::move(OnSceneBundleLoaded), std::move(OnSceneBundleLoadFailed)));
}

void AssetBundleDownloadManager::DownloadCar(const std::string& car, [[maybe_unused]] ModelLoaded OnCarsLoaded,
                                             Action OnLoadFailed) {
    // No progress is shown; a failure shows the error dialog. Only the bundle's name is looked up on success.
    BundleRequestProcessor(std::make_shared<DownloadPopupHandler>(nullptr))
        .ProcessDownloadRequest(
            AssetHandler::LoadAssetRequest(car),
            {Forever(),
             [car](const BundleRequestProcessor::Bundle&) { Log(car + " in " + AssetHandler::GetBundleName(car)); }},
            OnLoadFailed);
}

namespace {

/// A map's package is named after the map.
std::string PackageOf(FreeDriveCity map) {
    return map == FreeDriveCity::NONE ? "" : FreeDriveCityName(map);
}

}  // namespace

// Works in two steps: the size is asked for behind a wait dialog, then StartDownloadingMap fetches
// the package behind a dialog of its own.
void AssetBundleDownloadManager::DownloadMap(Map map, Action OnDownloadComplete) {
    Log(Format("Getting download size of Map: {0}", PackageOf(map)));
    ShowFetchDownloadSizePopup* wait = MakePopup<ShowFetchDownloadSizePopup>("MapDownloadWaitPopup");
    // One action serves three cases: a "no" to cancelling, a retry after a failure, and going on
    // once the library is ready.
    const Action again{Forever(), [map, OnDownloadComplete] { DownloadMap(map, OnDownloadComplete); }};
    if (wait) wait->OnDownloadCancelNoPressed = again;
    const auto handler = std::make_shared<MapExtension::UI::Popups::MapDownloadPopupHandler>(wait, again);
    if (!isInitialised) {
        // MakePopup leaves the dialog hidden, and in this branch no size request has been made
        // yet, so it is shown here for the length of the initialisation.
        if (wait) wait->Show();
        // The flow starts again from the top once the library is ready; this wait dialog has done its part.
        const Ref<ShowFetchDownloadSizePopup> shown = wait;
        // The callback holds a Ref and tests it, as the dialog may be gone by then. Starting again
        // does not loop: isInitialised is set before the callback runs, so the second pass skips
        // this branch and asks for the size.
        return Initialise(handler, {Forever(), [shown, again] {
                                        if (shown) shown->Close();
                                        again();
                                    }});
    }
    BundleRequestProcessor(handler).ProcessContentLengthRequest(
        AssetHandler::LoadBundlePackRequest(PackageOf(map)),
        {Forever(), [map, OnDownloadComplete](int64_t size) { StartDownloadingMap(map, OnDownloadComplete, size); }},
        {});
}

bool AssetBundleDownloadManager::IsBundleCacheReady() {
    const bool isReady = VNL::Downloader::Cache::CacheManager::IsReady();
    Log(isReady ? "MT1 Caching Ready" : "MT1 Caching Not Ready");
    return isReady;
}

void AssetBundleDownloadManager::StartDownloadingMap(Map map, Action OnDownloadComplete, int64_t size) {
    // With the cache not ready the method ends here, and OnDownloadComplete is not called.
    if (!IsBundleCacheReady()) return;
    Log(Format("Start download of Map of Size {0}", size));
    const std::shared_ptr<BatchBundleRequest> request = AssetHandler::LoadBundlePackRequest(PackageOf(map));
    MapExtension::UI::Popups::MapDownloadPopup* popup =
        MakePopup<MapExtension::UI::Popups::MapDownloadPopup>("MapDownloadPopup");
    // Here a "no" to cancelling has no action, unlike in LoadCars and DownloadMap, where it starts
    // the flow again.
    if (popup) popup->OnDownloadCancelNoPressed = {};
    const auto handler = std::make_shared<MapExtension::UI::Popups::MapDownloadPopupHandler>(
        popup,
        Action{Forever(), [map, OnDownloadComplete, size] { StartDownloadingMap(map, OnDownloadComplete, size); }});
    BundleRequestProcessor(handler).ProcessBatchDownloadRequest(
        request, {Forever(), [OnDownloadComplete](const BundleRequestProcessor::Bundles&) { OnDownloadComplete(); }},
        {}, size);
}

// The silent form of the map download: no dialog, and a null handler, so a failed initialisation
// shows nothing. Before the library is ready it passes itself as the follow-up and then takes the
// second path.
void AssetBundleDownloadManager::DownloadMap(Map map) {
    Log(Format("Getting download size of Map: {0}", PackageOf(map)));
    if (!isInitialised) return Initialise(nullptr, {Forever(), [map] { DownloadMap(map); }});
    // The fourth argument in the callback picks the StartDownloadingMap overload that works
    // without a dialog.
    BundleRequestProcessor().ProcessContentLengthRequest(
        AssetHandler::LoadBundlePackRequest(PackageOf(map)),
        {Forever(), [map](int64_t size) { StartDownloadingMap(map, {}, size, false); }}, {});
}

void AssetBundleDownloadManager::StartDownloadingMap(Map map, Action OnDownloadComplete, int64_t size,
                                                     [[maybe_unused]] bool isbackground) {
    if (!IsBundleCacheReady()) return;
    Log(Format("Start download of Map of Size {0}", size));
    BundleRequestProcessor().ProcessBatchDownloadRequest(
        AssetHandler::LoadBundlePackRequest(PackageOf(map)),
        {Forever(), [OnDownloadComplete](const BundleRequestProcessor::Bundles&) { OnDownloadComplete(); }}, {}, size);
}

// Asks the library directly, without the isInitialised test that IsCarDownloaded makes.
bool AssetBundleDownloadManager::IsMapDownloaded(const std::string& assetName) {
    return AssetHandler::IsAssetDownloaded(assetName);
}

void AssetBundleDownloadManager::StartBackgroundDownloadingDLCCars() {
    // Kept in a member so that StopBackgroundDownloadingDLCCars can reach the running request
    // later.
    garageBackgroundDownloadRequest = AssetHandler::LoadBundlePackRequest(DLC_CARS_PACKAGE);
    // The dialog is made and becomes the current one, but no handler drives it: the download runs silently.
    ShowDownloadWallPopup::Instance() = MakePopup<ShowDownloadWallPopup>("DownloadWallPopup");
    BundleRequestProcessor().ProcessBatchDownloadRequest(garageBackgroundDownloadRequest, {}, {});
}

void AssetBundleDownloadManager::StopBackgroundDownloadingDLCCars() {
    // Does nothing if no background download was ever started. The request stays stored after the
    // stop, so each later garage load calls Stop on it again.
    if (garageBackgroundDownloadRequest) garageBackgroundDownloadRequest->Stop();
}

void AssetBundleDownloadManager::StopDownloads() {
    // Asks the library for its own state instead of reading isInitialised, so a facade that goes
    // away before the library is up stops nothing.
    if (AssetHandler::IsInitialised()) AssetHandler::StopDownload();
}

Routine AssetBundleDownloadManager::ClearCache() {
    co_await Until([] { return VNL::Downloader::DownloadManager::Instance().IsInitialized(); });
    // With no kind given, the interface's default of COMBINE_DELIVERY applies.
    AssetHandler::Agent().ClearCache();
}

void AssetBundleDownloadManager::DeleteAssetBundleCache() {
    // Bundles are let go of first, so that none is still held when its file is removed.
    AssetHandler::UnloadEveryBundle();
    // The removal runs as a routine that first waits for the downloader, so files may still be
    // there when this method returns.
    StartRoutine(Forever(), ClearCache());
    Log("cache cleared ");
}

// Paired with the removal in OnDisable, so the end of the old-file clearing starts delivery only
// while this component is enabled.
void UpdateScenarioAssetBundleHandler::OnEnable() {
    DeleteOldCars::oldCarsDeleted.Add(*this, &UpdateScenarioAssetBundleHandler::AssetBundleDownloadInit);
}

void UpdateScenarioAssetBundleHandler::OnDisable() {
    DeleteOldCars::oldCarsDeleted.Remove(*this, &UpdateScenarioAssetBundleHandler::AssetBundleDownloadInit);
}

void UpdateScenarioAssetBundleHandler::OnStart() {
    // Looked up before the version check, because both ways on need it: the direct call below and
    // the later one through oldCarsDeleted.
    assetBundleDownloadManager = FindComponent<AssetBundleDownloadManager>();
    using namespace VNLGameConstants;
    // An update may have files of an older layout to clear first; it starts delivery itself when it is done.
    if (CurrentAppVersion < ApplicationVersion && deleteOldCars) return deleteOldCars->Init();
    // Reached when the versions match or when there is no deleteOldCars to run.
    AssetBundleDownloadInit();
}

void UpdateScenarioAssetBundleHandler::AssetBundleDownloadInit() {
    if (!assetBundleDownloadManager) return LogError("There is no content facade");
    assetBundleDownloadManager->Init();
}
