#include "game/content/handler/asset_handler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "engine/scene/routine.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/content/agents/delivery_agents.h"
#include "game/content/bundles/utility.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/handler/bundle_request.h"
#include "game/content/handler/bundle_requests.h"

namespace VNL::AssetBundleHandler {
namespace {

constexpr const char* kManifestAsset = "AssetBundleManifest";

void Log(std::string_view message) {
    LogInfo(std::string("VNL.ASSETBUNDLEHANDLER.ASSETHANDLER:- ") + std::string(message));
}

void Error(std::string_view message) {
    LogError(std::string("VNL.ASSETBUNDLEHANDLER.ASSETHANDLER:- ") + std::string(message));
}

std::optional<Locations> LocationOf(const Json& value) {
    return ParseEnum<Locations>(value.String("REMOTE"));
}

/// Bundle names become file names in the cache; anything but a plain lower-case name is refused.
bool IsBundleName(const std::string& name) {
    return files::IsSafeName(name) && ToLower(name) == name;
}

std::vector<std::string> BundleNamesOf(const Json& list, const std::string& where) {
    std::vector<std::string> names;
    for (const Json& item : list.Items()) {
        const std::string name = item.String();
        if (IsBundleName(name)) {
            names.push_back(name);
        } else {
            Error(Format("{0}: refused the bundle name \"{1}\"", where, name));
        }
    }
    return names;
}

/// The store's packs: those that ship with the app are install-time ones, remote ones come on demand.
std::shared_ptr<IAssetDeliveryAgent> MakeStoreAgent() {
    return std::make_shared<PlayAssetDeliveryAgent>(AssetHandler::AssetPackNames(Locations::CLIENT),
                                                    AssetHandler::AssetPackNames(Locations::REMOTE));
}

/// The dependency lists of the manifest bundle; false when it holds none.
bool ReadManifest(const AssetBundlePtr& bundle, std::map<std::string, std::vector<std::string>>& manifest) {
    const BundleAsset* asset = bundle ? bundle->Find(kManifestAsset, "manifest") : nullptr;
    const std::optional<Json> data = asset ? Json::Parse(asset->bytes) : std::nullopt;
    if (!data) return false;
    manifest.clear();
    for (const auto& [name, entry] : (*data)["bundles"].Members()) {
        if (IsBundleName(name)) manifest[name] = BundleNamesOf(entry["dependencies"], name);
    }
    return true;
}

std::optional<AssetHandlerConfig> ReadConfig(const std::string& platform) {
    const Json settings = assets::ReadJson(platform + "/" + AssetHandlerConfig::ResourcePath + ".json");
    if (!settings.IsObject()) return std::nullopt;
    AssetHandlerConfig read;
    for (const Json& name : settings["bundlePackagePriority"].Items())
        read.bundlePackagePriority.push_back(name.String());
    read.manifestLocation = LocationOf(settings["manifestLocation"]).value_or(Locations::CLIENT);
    read.assetDeliveryAgentType = ParseEnum<AssetDeliveryAgentTypes>(settings["assetDeliveryAgentType"].String())
                                      .value_or(AssetDeliveryAgentTypes::CONTENT_DELIVERY);
    read.clientFolderName = settings["clientFolderName"].String(read.clientFolderName);
    // The folder name joins a path: anything but a plain name is no configuration.
    if (!files::IsSafeName(read.clientFolderName)) return std::nullopt;
    return read;
}

std::vector<BundlePackageConfig> ReadPackages(const std::string& folder) {
    std::vector<BundlePackageConfig> packages;
    for (const std::string& path : assets::List(folder)) {
        const Json data = assets::ReadJson(path);
        BundlePackageConfig& package = packages.emplace_back();
        package.packageName = data["packageName"].String();
        package.downloadLocation = LocationOf(data["downloadLocation"]).value_or(Locations::REMOTE);
        package.agentType = ParseEnum<AssetDeliveryAgentTypes>(data["agentType"].String())
                                .value_or(AssetDeliveryAgentTypes::CONTENT_DELIVERY);
        package.bundleNames = BundleNamesOf(data["bundleNames"], package.packageName);
        for (const Json& pair : data["assetNameBundleNamePair"].Items()) {
            const std::string bundle = pair["bundleName"].String();
            if (IsBundleName(bundle)) package.assetNameBundleNamePair.emplace_back(pair["assetName"].String(), bundle);
        }
    }
    return packages;
}

}  // namespace

int AssetHandlerConfig::GetPriority(const std::string& package) const {
    const auto found = std::ranges::find(bundlePackagePriority, package);
    return found == bundlePackagePriority.end() ? 0 : static_cast<int>(found - bundlePackagePriority.begin()) + 1;
}

void AssetHandler::Initialize(std::string url) {
    if (isInitialising) return;
    isInitialising = true;
    Log("Initializing Started");
    baseUrl = std::move(url);
    StartRoutine(Forever(), InitializeAsync());
}

Routine AssetHandler::LoadBundlePackageConfigsAsync() {
    Log("bundle packages loaded");
    std::vector<BundlePackageConfig> packages = ReadPackages(platform + "/" + BundlePackageConfig::ResourcePath);
    co_await NextFrame();
    bundlePackages = std::move(packages);
    isBundlePackConfigLoaded = true;
}

void AssetHandler::LoadBundlePackageConfigs() {
    bundlePackages = ReadPackages(BundlePackageConfig::ResourcePath);
    isBundlePackConfigLoaded = true;
}

Routine AssetHandler::LoadConfig() {
    Log("LoadConfig");
    // The engine's data assets are read on the main thread only; the load then takes its frame.
    const std::optional<AssetHandlerConfig> loaded = ReadConfig(platform);
    co_await NextFrame();
    isConfigLoaded = loaded.has_value();
    config = loaded.value_or(AssetHandlerConfig{});
}

Routine AssetHandler::InitializeAsync() {
    platform = Utility::GetPlatformName().value_or("");
    co_await LoadBundlePackageConfigsAsync();
    co_await LoadConfig();
    if (platform.empty() || !isConfigLoaded) {
        // Without a configuration no kind of delivery can be chosen.
        isInitialising = false;
        Error("Initialization error: no handler configuration for the platform \"" + platform + "\"");
        co_return OnInitializationFailed("no handler configuration");
    }
    const AssetDeliveryAgentTypes kind = config.assetDeliveryAgentType;
    Log(Format("InitializeDeliveryAgent {0} url = {1}", EnumName(kind), baseUrl));
    Downloader::CacheManager::Setup();
    deliveryAgent = MakeAgent(kind);

    // The manifest: through the content agent under content delivery, else from the app package.
    const bool throughAgent = kind == AssetDeliveryAgentTypes::CONTENT_DELIVERY;
    const std::string line = throughAgent ? "DownloadManifest" : "DownloadManifestFromLocal";
    const std::shared_ptr<BundleRequest> request =
        throughAgent ? deliveryAgent->GetBundleRequest(platform, config.ManifestLocation() == Locations::CLIENT, false)
                     : LocalDeliveryAgent(ClientFolder()).GetBundleRequest(platform, true, false);
    auto fetched = std::make_shared<std::optional<AssetBundlePtr>>();
    request->GetBundleAsync({Forever(), [fetched](const AssetBundlePtr& bundle) { *fetched = bundle; }});
    // The condition sees the answer through a plain pointer; the routine's own variable keeps it alive.
    const std::optional<AssetBundlePtr>* answer = fetched.get();
    co_await Until([answer] { return answer->has_value(); });
    const bool loaded = ReadManifest(**fetched, manifest);
    Log(line + (loaded ? " manifest loaded" : " manifest not loaded"));

    isInitialising = false;
    if (loaded) {
        isInitialised = true;
        Log(kind == AssetDeliveryAgentTypes::COMBINE_DELIVERY ? "CombineDeliveryAgent Initialization done"
                                                              : "Initialization done");
        OnInitialized();
    } else {
        Error(kind == AssetDeliveryAgentTypes::COMBINE_DELIVERY
                  ? Format("CombineDeliveryAgent Initialization error. MANIFEST NULL: {0} isInit: {1}", true, true)
                  : std::string("Initialization error"));
        OnInitializationFailed("manifest not loaded");
    }
}

bool AssetHandler::Load(std::string& error) {
    isInitialising = false;
    isInitialised = false;
    platform = Utility::GetPlatformName().value_or("");
    if (platform.empty()) return error = "no platform folder for this platform", false;
    const std::optional<AssetHandlerConfig> read = ReadConfig(platform);
    if (!read) return error = "no handler configuration", false;
    config = *read;
    isConfigLoaded = true;
    bundlePackages = ReadPackages(platform + "/" + BundlePackageConfig::ResourcePath);
    isBundlePackConfigLoaded = true;
    Log("bundle packages loaded");

    const std::string path = ClientPath(platform);
    if (path.empty()) return error = "manifest not found", false;
    if (!ReadManifest(AssetBundle::Open(path, error), manifest))
        return error = "DownloadManifestFromLocal manifest not loaded " + error, false;
    Log("DownloadManifestFromLocal manifest loaded");
    Downloader::CacheManager::Setup();
    deliveryAgent = MakeAgent(config.assetDeliveryAgentType);
    isInitialised = true;
    return true;
}

std::string AssetHandler::GetBundleName(const std::string& assetName) {
    if (!isBundlePackConfigLoaded) {
        Error("bundle packs not loaded");
        return {};
    }
    const std::string wanted = ToLower(assetName);
    std::string result;
    // A later package overrides an earlier one.
    for (const BundlePackageConfig& package : bundlePackages) {
        for (const auto& [asset, bundle] : package.assetNameBundleNamePair) {
            if (ToLower(asset) == wanted) {
                result = bundle;
                break;
            }
        }
    }
    if (result.empty()) Error("bundle not found for " + assetName);
    return result;
}

std::shared_ptr<IAssetDeliveryAgent> AssetHandler::MakeAgent(AssetDeliveryAgentTypes kind) {
    switch (kind) {
        case AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY: return MakeStoreAgent();
        case AssetDeliveryAgentTypes::COMBINE_DELIVERY: {
            const auto store = MakeStoreAgent();
            return std::make_shared<CombineAssetDeliveryAgent>(
                std::make_unique<ContentDeliveryAgent>(),
                std::make_unique<PlayAssetDeliveryAgent>(static_cast<PlayAssetDeliveryAgent&>(*store)));
        }
        default: return std::make_shared<ContentDeliveryAgent>();
    }
}

IAssetDeliveryAgent& AssetHandler::Agent() {
    // Before the first initialisation the configuration's default kind answers.
    if (!deliveryAgent) deliveryAgent = MakeAgent(config.assetDeliveryAgentType);
    return *deliveryAgent;
}

std::optional<const BundlePackageConfig*> AssetHandler::ListingOf(const std::string& bundleName) {
    for (const BundlePackageConfig& package : bundlePackages) {
        if (std::ranges::count(package.bundleNames, bundleName)) return &package;
        for (const std::string& listed : package.bundleNames) {
            if (std::ranges::count(Dependencies(listed), bundleName)) return nullptr;
        }
    }
    return std::nullopt;
}

AssetDeliveryAgentTypes AssetHandler::GetDeliveryAgentType(const std::string& bundleName) {
    if (const auto listing = ListingOf(bundleName))
        return *listing ? (*listing)->agentType : config.assetDeliveryAgentType;
    Error("GetDeliveryAgentType asset handler not initialised: bundle name - " + bundleName);
    return AssetDeliveryAgentTypes::COMBINE_DELIVERY;
}

Locations AssetHandler::GetBundleLocation(const std::string& bundleName) {
    if (bundleName == platform) return config.ManifestLocation();
    if (const auto listing = ListingOf(bundleName))
        return *listing ? (*listing)->downloadLocation : config.ManifestLocation();
    Error("asset handler not initialised: bundle name - " + bundleName);
    return Locations::REMOTE;
}

int AssetHandler::GetBundlePriority(const std::string& bundleName) {
    if (!isBundlePackConfigLoaded) {
        Error("bundle packs not loaded");
        return 0;
    }
    for (const BundlePackageConfig& package : bundlePackages) {
        if (std::ranges::count(package.bundleNames, bundleName)) return config.GetPriority(package.packageName);
    }
    return 0;
}

std::vector<std::string> AssetHandler::Dependencies(const std::string& bundleName) {
    const auto found = manifest.find(bundleName);
    return found == manifest.end() ? std::vector<std::string>{} : found->second;
}

std::vector<std::string> AssetHandler::GetBundleNamesRequired(const std::string& assetName) {
    if (manifest.empty()) {
        Error("manifest not loaded");
        return {};
    }
    const std::string bundle = GetBundleName(assetName);
    Log("GetBundleNamesRequired for assetName: " + assetName + " is " + bundle);
    if (bundle.empty()) return {};
    std::vector<std::string> names{bundle};
    for (const std::string& dependency : Dependencies(bundle)) names.push_back(dependency);
    return names;
}

std::vector<std::string> AssetHandler::GetBundleNamesRequired(const std::vector<std::string>& assetNames) {
    if (!isInitialised) {
        Error("not initialized");
        return {};
    }
    std::vector<std::string> names;
    for (const std::string& asset : assetNames) {
        const std::string bundle = GetBundleName(asset);
        Log("GetBundleNamesRequired is " + bundle);
        if (bundle.empty()) continue;
        // The bundle itself is not checked against the list: the queue that the list becomes keeps each name once.
        names.push_back(bundle);
        for (const std::string& dependency : Dependencies(bundle)) {
            if (!std::ranges::count(names, dependency)) names.push_back(dependency);
        }
    }
    return names;
}

std::optional<std::vector<std::string>> AssetHandler::GetBundlePriorityQueue(
    const std::vector<std::string>& bundleNames, bool includeDownloaded) {
    if (manifest.empty()) {
        Error("manifest not found");
        return std::nullopt;
    }
    // A stable min-priority queue: lower priorities leave first, equal ones in the order they came; a name that is
    // already queued keeps its first priority and place.
    std::vector<std::pair<int, std::string>> queue;
    const auto enqueue = [&queue](const std::string& name, int priority) {
        if (std::ranges::any_of(queue, [&name](const auto& item) { return item.second == name; })) return;
        queue.emplace_back(priority, name);
    };
    for (const std::string& name : bundleNames) {
        if (IsBundleDownloaded(name) && !includeDownloaded) continue;
        const int priority = GetBundlePriority(name);
        for (const std::string& dependency : Dependencies(name)) enqueue(dependency, 0);
        enqueue(name, priority);
    }
    std::ranges::stable_sort(queue, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> order;
    for (auto& [priority, name] : queue) order.push_back(std::move(name));
    return order;
}

std::shared_ptr<BatchBundleRequest> AssetHandler::LoadBundlePackRequest(const std::vector<std::string>& bundleNames,
                                                                        bool includeDownloaded) {
    std::optional<std::vector<std::string>> queue = GetBundlePriorityQueue(bundleNames, includeDownloaded);
    // Without a manifest there is nothing to order: the pack fails when it is sent.
    if (!queue) return std::make_shared<BatchBundleRequest>(std::vector<std::string>{""});
    return std::make_shared<BatchBundleRequest>(std::move(*queue));
}

const BundlePackageConfig* AssetHandler::Package(const std::string& packageName) {
    for (const BundlePackageConfig& package : bundlePackages) {
        if (package.packageName == packageName) return &package;
    }
    return nullptr;
}

std::vector<std::string> AssetHandler::AssetPackNames(Locations location) {
    std::vector<std::string> names;
    if (location == Locations::NONE) return names;
    for (const BundlePackageConfig& package : bundlePackages) {
        if (package.downloadLocation == location)
            names.insert(names.end(), package.bundleNames.begin(), package.bundleNames.end());
    }
    return names;
}

std::string AssetHandler::ClientFolder() {
    return assets::Folder() + "/" + config.clientFolderName + "/" + platform;
}

std::string AssetHandler::ClientPath(const std::string& bundleName) {
    if (!files::IsSafeName(bundleName)) return {};
    return assets::FindFile(config.clientFolderName + "/" + platform + "/" + bundleName).value_or("");
}

void AssetHandlerConfig::SetHighPriority(const std::string& package) {
    const auto listed = std::ranges::find(bundlePackagePriority, package);
    if (listed == bundlePackagePriority.end()) return;
    std::rotate(bundlePackagePriority.begin(), listed, listed + 1);
}

bool AssetHandler::IsBundleCached(const std::string& bundleName) {
    return cachedAssetBundles.contains(ToLower(bundleName));
}

bool AssetHandler::IsBundleDownloaded(const std::string& bundleName) {
    if (IsBundleCached(bundleName)) return true;
    return deliveryAgent && deliveryAgent->IsDownloaded(bundleName);
}

bool AssetHandler::IsAssetCached(const std::string& assetName) {
    const std::vector<std::string> bundles = GetBundleNamesRequired(assetName);
    return !bundles.empty() && std::ranges::all_of(bundles, &AssetHandler::IsBundleCached);
}

bool AssetHandler::IsAssetDownloaded(const std::string& assetName) {
    const std::vector<std::string> bundles = GetBundleNamesRequired(assetName);
    return !bundles.empty() && std::ranges::all_of(bundles, &AssetHandler::IsBundleDownloaded);
}

AssetBundlePtr AssetHandler::CachedBundle(const std::string& bundleName) {
    const auto found = cachedAssetBundles.find(ToLower(bundleName));
    return found == cachedAssetBundles.end() ? nullptr : found->second.assetBundle;
}

bool AssetHandler::IsDependenciesCached(const BundleContainer& entry) {
    return std::ranges::all_of(entry.dependencies, &AssetHandler::IsBundleCached);
}

void AssetHandler::LoadBundleAsync(const std::string& bundleName, Callback<const AssetBundlePtr&> loaded) {
    if (const auto held = cachedAssetBundles.find(ToLower(bundleName)); held != cachedAssetBundles.end()) {
        Error(bundleName + "bundle Loaded from Cache");
        ++held->second.references;
        return loaded(held->second.assetBundle);
    }
    // Not through the registry: a direct load neither waits for nor joins the requests in flight.
    const std::shared_ptr<BundleRequest> request =
        Agent().GetBundleRequest(bundleName, GetBundleLocation(bundleName) == Locations::CLIENT, false);
    request->GetBundleAsync({Forever(), [bundleName, loaded](const AssetBundlePtr& bundle) {
                                 BundleDownloaded(bundleName, bundle);
                                 loaded(bundle);
                             }});
}

namespace {

/// Loads every named bundle at once and waits for all of them; false when one could not be had.
Routine LoadBundles(std::vector<std::string> names, std::shared_ptr<bool> allLoaded) {
    auto pending = std::make_shared<size_t>(names.size());
    for (const std::string& name : names) {
        AssetHandler::LoadBundleAsync(name, {Forever(), [pending, allLoaded](const AssetBundlePtr& bundle) {
                                                 if (!bundle) *allLoaded = false;
                                                 --*pending;
                                             }});
    }
    while (*pending > 0) co_await NextFrame();
}

Routine LoadAsset(std::string bundleName, std::string assetName, std::string type,
                  Callback<const BundleAssetPtr&> loaded) {
    if (!AssetHandler::IsInitialised()) {
        Log("waiting for initialization");
        co_await NextFrame();
    }
    if (!AssetHandler::IsInitialised()) {
        Error("Failed to load Asset " + assetName + ": not initialised");
        loaded(nullptr);
        co_return;
    }
    Log("Loading Asset: " + assetName);
    std::vector<std::string> names;
    for (const std::string& dependency : AssetHandler::Dependencies(bundleName)) {
        Log(assetName + " dependencies = " + dependency);
        names.push_back(dependency);
    }
    names.push_back(bundleName);
    auto allLoaded = std::make_shared<bool>(true);
    co_await StartRoutine(Forever(), LoadBundles(std::move(names), allLoaded));
    // Once more for the bundle itself: it is in memory by now, unless it could not be had.
    auto bundle = std::make_shared<std::optional<AssetBundlePtr>>();
    AssetHandler::LoadBundleAsync(bundleName, {Forever(), [bundle](const AssetBundlePtr& got) { *bundle = got; }});
    while (!bundle->has_value()) co_await NextFrame();
    const BundleAsset* asset = *allLoaded && **bundle ? (**bundle)->Find(assetName, type) : nullptr;
    if (!asset) Error("Failed to load Asset " + assetName);
    loaded(asset ? BundleAssetPtr(**bundle, asset) : nullptr);
}

}  // namespace

void AssetHandler::LoadAssetAsync(const std::string& assetName, std::string_view type,
                                  Callback<const BundleAssetPtr&> loaded) {
    const std::string bundle = GetBundleName(assetName);
    Log("Loading " + assetName + " from " + bundle);
    LoadAssetAsync(bundle, assetName, type, std::move(loaded));
}

void AssetHandler::LoadAssetAsync(const std::string& bundleName, const std::string& assetName, std::string_view type,
                                  Callback<const BundleAssetPtr&> loaded) {
    StartRoutine(Forever(), LoadAsset(bundleName, assetName, std::string(type), std::move(loaded)));
}

void AssetHandler::LoadBundlesForAssetAsync(const std::string& assetName, Action done) {
    const std::string bundleName = GetBundleName(assetName);
    Log("Loading " + assetName + " from " + bundleName);
    StartRoutine(Forever(), [](std::string bundleName, std::string assetName, Action done) -> Routine {
        if (!IsInitialised()) {
            Log("waiting for initialization");
            co_await NextFrame();
        }
        std::vector<std::string> names;
        for (const std::string& dependency : Dependencies(bundleName)) {
            Log(assetName + " dependencies : " + dependency);
            names.push_back(dependency);
        }
        names.push_back(bundleName);
        co_await StartRoutine(Forever(), LoadBundles(std::move(names), std::make_shared<bool>(true)));
        done();
    }(bundleName, assetName, std::move(done)));
}

void AssetHandler::LoadAssetFromBundle(const AssetBundlePtr& bundle, const std::string& assetName,
                                       std::string_view type, Callback<const BundleAssetPtr&> loaded) {
    const BundleAsset* asset = bundle ? bundle->Find(assetName, type) : nullptr;
    loaded(asset ? BundleAssetPtr(bundle, asset) : nullptr);
}

void AssetBundleObjectReference::Read(const Json& data) {
    BundleName = data["BundleName"].String();
    AssetName = data["AssetName"].String();
    _assetGuid = data["_assetGuid"].String();
}

std::vector<std::string> BundlePackageConfig::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [asset, bundle] : assetNameBundleNamePair) names.push_back(asset);
    return names;
}

bool AssetHandler::IsAssetPackCached(const std::string& packageName) {
    const BundlePackageConfig* package = Package(packageName);
    return package && IsAssetPackCached(package->AssetNames());
}

bool AssetHandler::IsAssetPackCached(const std::vector<std::string>& assetNames) {
    return std::ranges::all_of(assetNames, [](const std::string& name) { return IsAssetCached(name); });
}

bool AssetHandler::IsAssetPackDownloaded(const std::vector<std::string>& assetNames) {
    return std::ranges::all_of(assetNames, &AssetHandler::IsAssetDownloaded);
}

void AssetHandler::UnloadBundle(const std::string& bundleName, bool unloadLoadedObjects, bool force,
                                bool unloadDependencies) {
    const auto found = cachedAssetBundles.find(bundleName);
    if (found == cachedAssetBundles.end()) return;
    if (!force && --found->second.references > 0) return;
    Log("Unloading bundle " + bundleName);
    // What was built from the bundle is the game's own data by now; it stays whichever way the flag is set.
    const std::vector<std::string> dependencies = std::move(found->second.dependencies);
    cachedAssetBundles.erase(found);
    if (!unloadDependencies) return;
    for (const std::string& dependency : dependencies) {
        if (!dependency.empty()) UnloadBundle(dependency, unloadLoadedObjects, false, force);
    }
}

void AssetHandler::UnloadBundle(const std::string& bundleName, bool unloadLoadedObjects, bool unloadDependencies) {
    if (!bundleName.empty()) UnloadBundle(bundleName, unloadLoadedObjects, false, unloadDependencies);
}

void AssetHandler::UnloadAllBundles(const std::string& packageName, bool unloadDependencies) {
    const BundlePackageConfig* package = Package(packageName);
    if (!package) return;
    for (const std::string& bundle : package->bundleNames) {
        if (!bundle.empty()) UnloadBundle(bundle, false, unloadDependencies);
    }
}

std::shared_ptr<BundleRequest> AssetHandler::LoadBundleRequest(const std::string& bundleName, bool isCaching) {
    std::shared_ptr<BundleRequest> request;
    if (const auto registered = activeBundleRequests.find(bundleName); registered != activeBundleRequests.end()) {
        Error(bundleName + "bundle request active");
        request = registered->second;
    } else {
        request = Agent().GetBundleRequest(bundleName, GetBundleLocation(bundleName) == Locations::CLIENT, isCaching);
        activeBundleRequests[bundleName] = request;
    }
    // The newest requester alone hears this request from now on.
    request->Clear();
    BundleRequest* raw = request.get();
    const auto leave = [bundleName, raw] {
        if (const auto found = activeBundleRequests.find(bundleName);
            found != activeBundleRequests.end() && found->second.get() == raw) {
            const std::shared_ptr<BundleRequest> keep = found->second;
            activeBundleRequests.erase(found);
            keep->Clear();
        }
    };
    request->OnCompleted.Add(*request, [bundleName, isCaching, leave](const AssetBundlePtr& bundle) {
        if (isCaching) BundleDownloaded(bundleName, bundle);
        leave();
    });
    request->OnFailed.Add(*request, [leave](const std::string&) { leave(); });
    return request;
}

bool AssetHandler::IsRequestActive(const BundleRequest* request) {
    const auto found = request ? activeBundleRequests.find(request->BundleName()) : activeBundleRequests.end();
    return found != activeBundleRequests.end() && found->second.get() == request;
}

Routine AssetHandler::WaitForDownloadToStop() {
    while (!activeBundleRequests.empty()) co_await NextFrame();
}

std::shared_ptr<AssetRequest> AssetHandler::LoadAssetRequest(const std::string& assetName) {
    Log("Creating asset request " + assetName);
    return std::make_shared<AssetRequest>(assetName);
}

std::shared_ptr<BatchBundleRequest> AssetHandler::LoadAssetPackRequest(const std::vector<std::string>& assetNames) {
    return LoadBundlePackRequest(GetBundleNamesRequired(assetNames), true);
}

std::shared_ptr<BatchBundleRequest> AssetHandler::LoadBundlePackRequest(const std::string& packageName) {
    const BundlePackageConfig* package = Package(packageName);
    if (!package) Error("No Bundle pack found with name " + packageName);
    // A package download leaves out what is on the device already, but not what the rest needs.
    return LoadBundlePackRequest(package ? package->bundleNames : std::vector<std::string>{}, false);
}

std::shared_ptr<BatchBundleRequest> AssetHandler::LoadMultipleBundlePackRequest(
    const std::vector<std::string>& packages) {
    std::vector<std::string> names;
    for (const std::string& packageName : packages) {
        const BundlePackageConfig* package = Package(packageName);
        if (!package) {
            Error("No Bundle pack found with name " + packageName);
            continue;
        }
        names.insert(names.end(), package->bundleNames.begin(), package->bundleNames.end());
    }
    return LoadBundlePackRequest(names, false);
}

std::shared_ptr<BatchBundleRequest> AssetHandler::LoadAllBundlePackRequest() {
    std::vector<std::string> names;
    for (const BundlePackageConfig& package : bundlePackages)
        names.insert(names.end(), package.bundleNames.begin(), package.bundleNames.end());
    return LoadBundlePackRequest(names, false);
}

void AssetHandler::ClearAllCacheandData() {
    isInitialised = false;
    if (deliveryAgent) deliveryAgent->ClearCache();
}

void AssetHandler::StopDownload() {
    if (!isInitialised) return;
    std::vector<std::shared_ptr<BundleRequest>> running;
    for (const auto& [name, request] : activeBundleRequests) running.push_back(request);
    for (const auto& request : running) {
        Log("Stopping download : " + request->BundleName());
        request->Stop();
    }
}

void AssetHandler::BundleDownloaded(const std::string& bundleName, const AssetBundlePtr& bundle) {
    if (!bundle) return Error(bundleName + " bundle not Loaded");
    if (const auto held = cachedAssetBundles.find(bundleName); held != cachedAssetBundles.end()) {
        Error(bundleName + " bundle already in cache => an entry with the same key already exists");
        ++held->second.references;
        return;
    }
    cachedAssetBundles[bundleName] = {.assetBundle = bundle, .dependencies = Dependencies(bundleName)};
    Log(bundleName + " bundle added in cache ");
    BundleLoaded(*bundle);
}

void AssetHandler::Reset() {
    isInitialised = isInitialising = isBundlePackConfigLoaded = isConfigLoaded = false;
    bundlePackages.clear();
    manifest.clear();
    cachedAssetBundles.clear();
    activeBundleRequests.clear();
}

}  // namespace VNL::AssetBundleHandler
