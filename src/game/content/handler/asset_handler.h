#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/content/bundles/asset_bundle.h"
#include "game/content/bundles/stable_priority_queue.h"

namespace VNL::AssetBundleHandler {

class BundleRequest;
class IAssetDeliveryAgent;
class AssetRequest;
class AssetPackRequest;
class BatchBundleRequest;
class BundlePackRequest;

/// One asset held out of a loaded bundle; it keeps its bundle alive.
using BundleAssetPtr = std::shared_ptr<const BundleAsset>;

/// Where a package's bundles come from; the configuration stores it as its number (0, 1, 2).
NAMED_ENUM(Locations, NONE, CLIENT, REMOTE)
/// How bundles reach the device: the content server, the store's asset-pack delivery, or each package by its own
/// kind. The configuration stores it as its number (0, 1, 2).
NAMED_ENUM(AssetDeliveryAgentTypes, CONTENT_DELIVERY, GOOGLE_PLAY_ASSET_DELIVERY, COMBINE_DELIVERY)

/// The handler's settings, from the data asset at the platform folder + "/Configs/AssetHandlerConfig".
struct AssetHandlerConfig {
    static constexpr const char* ResourcePath = "Configs/AssetHandlerConfig";

    std::vector<std::string> bundlePackagePriority;  ///< Package names; the first downloads first.
    Locations manifestLocation = Locations::CLIENT;
    AssetDeliveryAgentTypes assetDeliveryAgentType = AssetDeliveryAgentTypes::CONTENT_DELIVERY;
    std::string clientFolderName = "AssetBundles";

    /// 1 for the first package of the priority list; 0 for one that is not in it.
    int GetPriority(const std::string& package) const;

    /// Puts a listed package first; one that is not listed stays unlisted.
    void SetHighPriority(const std::string& package);

    /// Where the manifest bundle lives: always in the app package under the store's asset-pack delivery.
    Locations ManifestLocation() const {
        return assetDeliveryAgentType == AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY ? Locations::CLIENT
                                                                                             : manifestLocation;
    }
    AssetDeliveryAgentTypes AssetDeliveryAgentType() const { return assetDeliveryAgentType; }
    const std::string& ClientFolderName() const { return clientFolderName; }
};

/// A set of bundles asked for by one name, from the data assets under the platform folder + "/Configs/BundlePackages".
struct BundlePackageConfig {
    static constexpr const char* ResourcePath = "Configs/BundlePackages";
    using Locations = AssetBundleHandler::Locations;

    /// One asset and the bundle that holds it.
    struct AssetNameBundleRef {
        std::string assetName;
        std::string bundleName;
    };

    std::string packageName;
    Locations downloadLocation = Locations::REMOTE;
    AssetDeliveryAgentTypes agentType = AssetDeliveryAgentTypes::CONTENT_DELIVERY;  ///< Under COMBINE_DELIVERY.
    std::vector<std::string> bundleNames;
    std::vector<AssetNameBundleRef> assetNameBundleNamePair;

    const std::string& PackageName() const { return packageName; }
    Locations DownloadLocation() const { return downloadLocation; }
    AssetDeliveryAgentTypes AssetDeliveryAgentType() const { return agentType; }
    /// The assets of the pairs, in their order.
    std::vector<std::string> AssetNames() const;
};

/// The centre of the bundle library: reads the configuration and the manifest of dependencies, hands out requests
/// (one per bundle in flight, whoever asks) and keeps the bundles that have loaded. Its component lives on an object
/// of its own, kept across loads; when it goes away it shuts its delivery agent down.
class AssetHandler : public Component {
public:
    /// A bundle in memory, and how many loads hold it.
    struct BundleContainer {
        AssetBundlePtr assetBundle;
        int references = 1;
        std::vector<std::string> dependencies;
    };

    /// The one handler; made on an object named "AssetHandler" when there is none.
    static AssetHandler& Instance();
    void OnCreate() override;
    /// Asks the agent to quit (every kind), which saves the download cache's index, and lets that save finish.
    void OnDisable() override;

    /// Lines of the handler's log, each starting with its full type name.
    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    static inline Signal<> OnInitialized;
    static inline Signal<> OnInitializationFailed;
    /// Raised once for every bundle that loads, before the request that loaded it completes.
    static inline Signal<const AssetBundle&> BundleLoaded;

    /// Reads the configuration and the manifest; raises one of the two events next frame. A call while one runs
    /// does nothing: its outcome is the running one's.
    static void Initialize(std::string baseUrl = {});
    static bool IsInitialised() { return isInitialised; }
    static bool IsInitialising() { return isInitialising; }
    static bool HasManifest() { return assetBundleManifest.has_value(); }
    static const std::string& BaseUrl() { return baseUrl; }
    static const AssetHandlerConfig& Config() { return config; }

    // Lookups; misses are logged and answered with a default.
    static std::string GetBundleName(const std::string& assetName);
    static Locations GetBundleLocation(const std::string& bundleName);
    static int GetBundlePriority(const std::string& bundleName);
    /// The kind of the package that lists the bundle; the configuration's for a dependency; COMBINE_DELIVERY for a
    /// bundle that no package knows.
    static AssetDeliveryAgentTypes GetDeliveryAgentType(const std::string& bundleName);
    /// The source that the configuration chose.
    static IAssetDeliveryAgent& Agent();
    static IAssetDeliveryAgent* DeliveryAgent() { return deliveryAgent.get(); }
    /// New agents from the configuration: the content server at that address, the store with the install-time and
    /// on-demand packs of the packages, and the bundles beside the app's data folder.
    static std::shared_ptr<IAssetDeliveryAgent> GetContentDeliveryAgent(const std::string& url);
    static std::shared_ptr<IAssetDeliveryAgent> GetPlayAssetDeliveryAgent();
    static std::shared_ptr<IAssetDeliveryAgent> GetLocalDeliveryAgent();
    /// Takes the source that a configuration of that kind would choose.
    static void SetDeliveryAgent(AssetDeliveryAgentTypes kind) { deliveryAgent = MakeAgent(kind); }
    static std::vector<std::string> Dependencies(const std::string& bundleName);
    /// The asset's bundle, then all it depends on.
    static std::vector<std::string> GetBundleNamesRequired(const std::string& assetName);
    /// One list for several assets: each asset's bundle, then those of its dependencies that are not listed yet.
    static std::vector<std::string> GetBundleNamesRequired(const std::vector<std::string>& assetNames);
    static const BundlePackageConfig* Package(const std::string& packageName);
    static bool IsBundleInClient(const std::string& bundleName) {
        return GetBundleLocation(bundleName) == Locations::CLIENT;
    }
    static bool IsInAssetBundle(const std::string& assetName) { return !GetBundleName(assetName).empty(); }

    /// Where a bundle's file is read from when it ships with the app.
    static std::string ClientPath(const std::string& bundleName);
    /// The folder of the bundles that ship with the app: the client folder, then the platform folder.
    static std::string ClientFolder();

    /// Loaded in memory; the name is lower-cased first. `entry`, when given, receives the cache entry or null.
    static bool IsBundleCached(const std::string& bundleName, BundleContainer** entry = nullptr);
    /// On the device: in the app package, or as the agent reports it.
    static bool isBundleDownloaded(const std::string& bundleName);
    /// The asset's bundle is in memory with every bundle it depends on; `bundle`, when given, receives it.
    static bool IsAssetCached(const std::string& assetName, AssetBundlePtr* bundle = nullptr);
    /// Every bundle the asset needs is on the device; false for an asset of no bundle.
    static bool IsAssetDownloaded(const std::string& assetName);
    static AssetBundlePtr CachedBundle(const std::string& bundleName);
    /// The bundles of the first package of that exact name are all in memory with their dependencies; false for an
    /// unknown package.
    static bool IsAssetPackCached(const std::string& packageName);
    static bool IsAssetPackCached(const std::vector<std::string>& assetNames);
    static bool IsAssetPackDownloaded(const std::vector<std::string>& assetNames);

    static bool IsDependenciesCached(const BundleContainer& entry);
    /// The bundle from memory, with one more hold on it, or else loaded; none when it cannot be had.
    static void LoadBundleAsync(const std::string& bundleName, Callback<const AssetBundlePtr&> loaded);
    /// The asset of that name and type (empty for any) from its bundle, which is loaded after every bundle it needs;
    /// none when a bundle cannot be had or holds no such asset. Before initialisation it waits one frame first.
    static void LoadAssetAsync(const std::string& assetName, std::string_view type,
                               Callback<const BundleAssetPtr&> loaded);
    static void LoadAssetAsync(const std::string& bundleName, const std::string& assetName, std::string_view type,
                               Callback<const BundleAssetPtr&> loaded);
    /// Loads the asset's bundle and its dependencies, without taking the asset out.
    static void LoadBundlesForAssetAsync(const std::string& assetName, Action done = {});
    /// The asset out of a bundle already in hand, a frame later; none when it holds no such asset.
    static void LoadAssetFromBundle(const AssetBundlePtr& bundle, const std::string& assetName, std::string_view type,
                                    Callback<const BundleAssetPtr&> loaded);
    /// Lets go of one hold on the bundle, or of all when forced; it leaves memory once none is left, and then lets go
    /// of its dependencies too when asked. Names not in memory are ignored.
    static void UnloadBundle(const std::string& bundleName, bool unloadLoadedObjects, bool force,
                             bool unloadDependencies);
    static void UnloadBundle(const std::string& bundleName, bool unloadLoadedObjects = false,
                             bool unloadDependencies = false);
    /// The same by the bundle's own name; nothing for no bundle.
    static void UnloadBundle(const AssetBundlePtr& bundle, bool unloadDependencies = false);
    static void UnloadBundle(const AssetBundlePtr& bundle, bool unloadLoadedObjects, bool unloadDependencies);
    /// Forgets every bundle in memory; what was built from them stays.
    static void UnloadEveryBundle() { cachedAssetBundles.clear(); }
    /// Lets go of one hold on each bundle of the first package of that exact name.
    static void UnloadAllBundles(const std::string& packageName, bool unloadDependencies = false);

    /// The one request for that bundle while it is in flight: the registered one, stripped of the callbacks that its
    /// earlier requesters attached, or a new one from the agent, registered. It leaves the registry when it ends; on
    /// success a caching request's bundle is recorded in memory first.
    static std::shared_ptr<BundleRequest> LoadBundleRequest(const std::string& bundleName, bool isCaching = true);
    /// Records a loaded bundle in memory with one hold, or one more hold on the one already there.
    static void BundleDownloaded(const std::string& bundleName, const AssetBundlePtr& bundle);
    /// Runs until no bundle request is in flight.
    static Routine WaitForDownloadToStop();
    /// A request for the bundle of that asset and what it depends on.
    static std::shared_ptr<AssetRequest> LoadAssetRequest(const std::string& assetName);
    /// One request for the bundles of several assets and what they depend on.
    static std::shared_ptr<AssetPackRequest> LoadAssetPackRequest(const std::vector<std::string>& assetNames);
    /// The bundles in the order a pack brings them: for each name, its dependencies at priority 0, then the name at
    /// its package's priority, each once; bundles on the device left out unless asked for. None without a manifest.
    static std::optional<StablePriorityQueue<std::string>> GetBundlePriorityQueue(
        const std::vector<std::string>& bundleNames, bool includeDownloaded = true);
    /// A pack over those bundles in their queue's order; every pack caches what it loads, whatever the flag says.
    static std::shared_ptr<BundlePackRequest> LoadBundlePackRequest(const std::vector<std::string>& bundleNames,
                                                                    bool isCaching = true,
                                                                    bool includeDownloaded = true);
    /// A pack over the package's bundles that are not on the device; an empty one for a package that no
    /// configuration names.
    static std::shared_ptr<BundlePackRequest> LoadBundlePackRequest(const std::string& packageName);
    /// One pack over the bundles of several packages, or of all of them.
    static std::shared_ptr<BundlePackRequest> LoadMultipleBundlePackRequest(const std::vector<std::string>& packages);
    static std::shared_ptr<BundlePackRequest> LoadAllBundlePackRequest();
    /// Forgets that it was initialised, and empties the caches of every kind of delivery.
    static void ClearAllCacheandData();
    /// Stops every bundle request in flight.
    static void StopDownload();
    /// The registry: the request in flight for each bundle.
    static const std::map<std::string, std::shared_ptr<BundleRequest>>& ActiveBundleRequests() {
        return activeBundleRequests;
    }
    static int activeBundleRequestCount() { return static_cast<int>(activeBundleRequests.size()); }

    /// Loads every package configuration of the platform, a frame later.
    static Routine LoadBundlePackageConfigsAsync();
    /// The same at once, from the package folder without the platform folder.
    static void LoadBundlePackageConfigs();
    /// Loads the platform's handler configuration, a frame later.
    static Routine LoadConfig();
    /// The bundles of every package of that location, in package order, then bundle order: the install-time asset
    /// packs for CLIENT and the on-demand ones for REMOTE.
    static std::vector<std::string> AssetPackNames(Locations location);

    /// The work of `Initialize`, done at once; false with `error` set when it fails.
    static bool Load(std::string& error);
    /// For tests: forgets configuration, manifest and loaded bundles.
    static void Reset();

private:
    friend class BundleRequest;
    static std::shared_ptr<IAssetDeliveryAgent> MakeAgent(AssetDeliveryAgentTypes kind);
    /// The first package that lists the bundle, or that lists one which depends on it; null for a dependency, which
    /// takes the configuration's settings; none for a bundle that no package knows.
    static std::optional<const BundlePackageConfig*> ListingOf(const std::string& bundleName);
    static Routine InitializeAsync();
    /// Loads the manifest out of the platform's bundle of that request; false when it holds none.
    static Routine LoadManifest(std::shared_ptr<BundleRequest> request, std::string line, std::shared_ptr<bool> loaded);

    static inline Ref<AssetHandler> instance;
    static inline bool isInitialised = false, isInitialising = false;
    static inline bool isBundlePackConfigLoaded = false, isConfigLoaded = false;
    static inline std::string _currentPlatform = "Android", baseUrl;
    static inline AssetHandlerConfig config;
    static inline std::vector<BundlePackageConfig> bundlePackages;
    /// Bundle -> all its dependencies; none until loaded.
    static inline std::optional<std::map<std::string, std::vector<std::string>>> assetBundleManifest;
    static inline std::map<std::string, BundleContainer> cachedAssetBundles;
    static inline std::shared_ptr<IAssetDeliveryAgent> deliveryAgent;
    static inline std::map<std::string, std::shared_ptr<BundleRequest>> activeBundleRequests;
};

/// Names an asset in a bundle, so that authored data can point at downloadable content and load it when needed.
class AssetBundleObjectReference {
public:
    std::string BundleName;
    std::string AssetName;
    std::string _assetGuid;  ///< Identifies the asset where it was authored; not read while playing.

    virtual ~AssetBundleObjectReference() = default;
    /// The kind of asset the reference holds; empty for any.
    virtual std::string_view AssetType() const { return {}; }
    /// Reads "BundleName", "AssetName" and "_assetGuid".
    void Read(const Json& data);
    void LoadAssetFromBundle(Callback<const BundleAssetPtr&> loaded) const {
        AssetHandler::LoadAssetAsync(BundleName, AssetName, AssetType(), std::move(loaded));
    }
};

/// A car model in a bundle.
class ObjectTemplateBundleReference : public AssetBundleObjectReference {
public:
    std::string_view AssetType() const override { return "car"; }
};

/// A picture in a bundle.
class SpriteBundleReference : public AssetBundleObjectReference {
public:
    std::string_view AssetType() const override { return "sprite"; }
};

}  // namespace VNL::AssetBundleHandler
