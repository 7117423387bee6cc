/*
 * Turns asset names into loaded bundles and keeps count of who uses them. Initialisation reads the
 * package lists and the configuration of the platform, chooses a delivery agent and reads the
 * manifest of bundle dependencies; the lookups further down rest on that state, so it has to come
 * first. A load goes from asset name to bundle name through the package lists, from there to the
 * dependencies through the manifest, and then to the agent, whose bundle lands in a
 * reference-counted cache. Direct loads go straight to the agent, while requests handed to callers
 * are registered by bundle name until they complete or fail. The state is shared by all calls and
 * is not locked here, so the calls belong on one thread.
 */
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
constexpr const char* kLogPrefix = "VNL.ASSETBUNDLEHANDLER.ASSETHANDLER:- ";

/// An enumeration as the configuration stores it: its number.
template <class Enum>
std::optional<Enum> EnumOf(const Json& value, Enum fallback) {
    // Null takes the fallback, while a value of the wrong type or an unlisted number gives
    // nullopt, so that each caller can choose another default for bad data. For manifestLocation,
    // null gives REMOTE here, but the text "1" gives nullopt, which ReadConfig turns into CLIENT.
    if (value.IsNull()) return fallback;
    if (!value.IsInteger()) return std::nullopt;
    const int number = value.Int(-1);
    // A cast alone would accept a number that no enumerator has, and the switch statements and
    // comparisons further on would then meet a value nobody named.
    if (!std::ranges::count(EnumValues<Enum>(), static_cast<Enum>(number))) return std::nullopt;
    return static_cast<Enum>(number);
}

std::optional<Locations> LocationOf(const Json& value) {
    return EnumOf(value, Locations::REMOTE);
}

std::optional<AssetDeliveryAgentTypes> KindOf(const Json& value) {
    return EnumOf(value, AssetDeliveryAgentTypes::CONTENT_DELIVERY);
}

const char* Word(bool value) {
    return value ? "True" : "False";
}

/// Bundle names become file names in the cache; anything but a plain lower-case name is refused.
bool IsBundleName(const std::string& name) {
    // Lower case matters beyond the file name: IsBundleCached looks a name up in lower case, while
    // BundleDownloaded and UnloadBundle use the name as it is given. The two agree only when the
    // name has no capitals.
    return files::IsSafeName(name) && ToLower(name) == name;
}

// Refused names are logged and left out, and the others keep their order. The text in "where" only
// tells the log whose list it was: a package name or, for dependencies, a bundle name.
std::vector<std::string> BundleNamesOf(const Json& list, const std::string& where) {
    std::vector<std::string> names;
    for (const Json& item : list.Items()) {
        const std::string name = item.String();
        if (IsBundleName(name)) {
            names.push_back(name);
        } else {
            AssetHandler::LogError(Format("{0}: refused the bundle name \"{1}\"", where, name));
        }
    }
    return names;
}

/// The dependency lists of the manifest bundle; false when it holds none.
bool ReadManifest(const AssetBundlePtr& bundle, std::map<std::string, std::vector<std::string>>& manifest) {
    // A null bundle is accepted and counts as one without a manifest, so callers can pass the
    // result of a failed open straight in. The map is cleared only after the data has parsed; on
    // false it is as the caller left it.
    const BundleAsset* asset = bundle ? bundle->Find(kManifestAsset, "manifest") : nullptr;
    const std::optional<Json> data = asset ? Json::Parse(asset->bytes) : std::nullopt;
    if (!data) return false;
    manifest.clear();
    for (const auto& [name, entry] : (*data)["bundles"].Members()) {
        // The name check covers both sides, the bundle and its dependencies. A refused dependency
        // is dropped while its bundle stays in the manifest with a shorter list.
        if (IsBundleName(name)) manifest[name] = BundleNamesOf(entry["dependencies"], name);
    }
    return true;
}

// Gives nullopt when there is no settings object or the folder name is refused. InitializeAsync
// and Load both stop on that, since neither the agent nor the manifest path can be chosen without
// it.
std::optional<AssetHandlerConfig> ReadConfig(const std::string& platform) {
    const std::string path = platform + "/" + AssetHandlerConfig::ResourcePath;
    // A configuration made by code at that path comes first; else the data file.
    if (const std::shared_ptr<AssetHandlerConfig> made = assets::Load<AssetHandlerConfig>(path))
        return files::IsSafeName(made->clientFolderName) ? std::optional(*made) : std::nullopt;
    const Json settings = assets::ReadJson(path + ".json");
    if (!settings.IsObject()) return std::nullopt;
    AssetHandlerConfig read;
    // The order of this list is the priority itself: GetPriority numbers the packages by their
    // position in it.
    for (const Json& name : settings["bundlePackagePriority"].Items())
        read.bundlePackagePriority.push_back(name.String());
    // An unusable number falls back to CLIENT here, unlike the REMOTE that a null value gets
    // inside LocationOf.
    read.manifestLocation = LocationOf(settings["manifestLocation"]).value_or(Locations::CLIENT);
    read.assetDeliveryAgentType = KindOf(settings["assetDeliveryAgentType"]).value_or(read.assetDeliveryAgentType);
    read.clientFolderName = settings["clientFolderName"].String(read.clientFolderName);
    // The folder name joins a path: anything but a plain name is no configuration.
    if (!files::IsSafeName(read.clientFolderName)) return std::nullopt;
    return read;
}

// The order of the returned packages follows the folder listing and has meaning: GetBundleName
// lets a later package override an earlier one, while ListingOf, Package and GetBundlePriority
// take the first match.
std::vector<BundlePackageConfig> ReadPackages(const std::string& folder) {
    std::vector<BundlePackageConfig> packages;
    for (const std::string& path : assets::List(folder)) {
        // A package made by code at that path comes first, as for the handler's configuration; its names are checked
        // all the same.
        if (const std::shared_ptr<BundlePackageConfig> made = assets::Load<BundlePackageConfig>(path)) {
            // The package is copied, so the removals that follow leave the shared object as its
            // maker built it.
            BundlePackageConfig& package = packages.emplace_back(*made);
            std::erase_if(package.bundleNames, [](const std::string& name) { return !IsBundleName(name); });
            std::erase_if(package.assetNameBundleNamePair, [](const BundlePackageConfig::AssetNameBundleRef& pair) {
                return !IsBundleName(pair.bundleName);
            });
            continue;
        }
        const Json data = assets::ReadJson(path);
        BundlePackageConfig& package = packages.emplace_back();
        package.packageName = data["packageName"].String();
        package.downloadLocation = LocationOf(data["downloadLocation"]).value_or(Locations::REMOTE);
        package.agentType = KindOf(data["agentType"]).value_or(AssetDeliveryAgentTypes::CONTENT_DELIVERY);
        package.bundleNames = BundleNamesOf(data["bundleNames"], package.packageName);
        // A pair whose bundle name is refused is left out without a log line. Its asset name then
        // stays unknown to GetBundleName unless another pair has it.
        for (const Json& pair : data["assetNameBundleNamePair"].Items()) {
            const std::string bundle = pair["bundleName"].String();
            if (IsBundleName(bundle)) package.assetNameBundleNamePair.push_back({pair["assetName"].String(), bundle});
        }
    }
    return packages;
}

}  // namespace

void AssetHandler::Log(std::string_view message) {
    ::LogInfo(std::string(kLogPrefix) + std::string(message));
}

// The leading colons matter: without them the name would be found in the class first, and this
// method would call itself without end.
void AssetHandler::LogError(std::string_view message) {
    ::LogError(std::string(kLogPrefix) + std::string(message));
}

// Positions count from 1 so that 0 can mean "not listed". With the list {"base", "events"}, "base"
// gives 1, "events" gives 2 and "shop" gives 0.
int AssetHandlerConfig::GetPriority(const std::string& package) const {
    const auto found = std::ranges::find(bundlePackagePriority, package);
    return found == bundlePackagePriority.end() ? 0 : static_cast<int>(found - bundlePackagePriority.begin()) + 1;
}

// Creates the handler object on first use. The return relies on OnCreate having set the instance
// by the time Add comes back.
AssetHandler& AssetHandler::Instance() {
    if (!instance) Object::Create("AssetHandler").Add<AssetHandler>();
    return *instance.Get();
}

// The first handler wins. A second one destroys itself before it touches the shared pointer, so
// references obtained through Instance stay good; the winner is kept when scenes change.
void AssetHandler::OnCreate() {
    if (instance && instance.Get() != this) return Destroy(Self());
    instance = this;
    Self().KeepAcrossLoads();
}

void AssetHandler::OnDisable() {
    // A duplicate that OnCreate turned away must not end the delivery that the real handler still
    // runs.
    if (instance.Get() != this) return;
    Log("AssetHandler disabled: shutting the delivery down");
    if (deliveryAgent) deliveryAgent->Quit(AssetDeliveryAgentTypes::COMBINE_DELIVERY);
    StopHearingPacks();
    // The index save that the quit starts must reach the file before the app goes.
    Downloader::Cache::CacheManager::WaitForBackgroundWork();
}

// Returns at once, and the work goes on in InitializeAsync over several frames. A call made while
// another is under way is dropped together with its address, because the check comes before
// baseUrl is set. The flag is raised before the routine starts, so even a call from its first
// steps is caught.
void AssetHandler::Initialize(std::string url) {
    Instance();
    if (isInitialising) return;
    isInitialising = true;
    Log("Initializing Started");
    baseUrl = std::move(url);
    StartRoutine(Forever(), InitializeAsync());
}

Routine AssetHandler::LoadBundlePackageConfigsAsync() {
    Log("bundle packages loaded");
    std::vector<BundlePackageConfig> packages =
        ReadPackages(_currentPlatform + "/" + BundlePackageConfig::ResourcePath);
    // The new list is read into a local variable and put in place after the frame, so lookups made
    // during the wait still see the former list as a whole.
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
    const std::optional<AssetHandlerConfig> loaded = ReadConfig(_currentPlatform);
    co_await NextFrame();
    // On failure the configuration goes back to its defaults instead of keeping the values of an
    // earlier load; the flag is what tells InitializeAsync to stop.
    isConfigLoaded = loaded.has_value();
    config = loaded.value_or(AssetHandlerConfig{});
}

Routine AssetHandler::LoadManifest(std::shared_ptr<BundleRequest> request, std::string line,
                                   std::shared_ptr<bool> loaded) {
    // Two levels of "nothing" are needed here. An empty optional means that no answer has come
    // yet; an optional holding a null bundle is an answer without a bundle, which ends the wait
    // and makes ReadManifest return false.
    auto fetched = std::make_shared<std::optional<AssetBundlePtr>>();
    request->GetBundleAsync({Forever(), [fetched](const AssetBundlePtr& bundle) { *fetched = bundle; }});
    // The condition sees the answer through a plain pointer; the routine's own variable keeps it alive.
    const std::optional<AssetBundlePtr>* answer = fetched.get();
    co_await Until([answer] { return answer->has_value(); });
    // Read into a local map first, so a failed reload leaves the manifest already in use as it
    // was.
    std::map<std::string, std::vector<std::string>> read;
    *loaded = ReadManifest(**fetched, read);
    if (*loaded) assetBundleManifest = std::move(read);
    Log(line + (*loaded ? " manifest loaded" : " manifest not loaded"));
}

Routine AssetHandler::InitializeAsync() {
    // The platform name comes first because the paths of the packages, the configuration and the
    // manifest are built from it. An unknown platform becomes an empty name, which the check below
    // turns into a failure.
    _currentPlatform = Utility::GetPlatformName().value_or("");
    // Packages and configuration must both be in place before an agent is made: the store agent
    // takes its pack names from the packages, and other agents take their folder from the
    // configuration.
    co_await LoadBundlePackageConfigsAsync();
    co_await LoadConfig();
    if (_currentPlatform.empty() || !isConfigLoaded) {
        // Without a configuration no kind of delivery can be chosen.
        isInitialising = false;
        LogError("Initialization error: no handler configuration for the platform \"" + _currentPlatform + "\"");
        co_return OnInitializationFailed();
    }
    AssetDeliveryAgentTypes kind = config.assetDeliveryAgentType;
    Log(Format("InitializeDeliveryAgent {0} url = {1}", EnumName(kind), baseUrl));
    // Inside the development editor the store's packs are read from the bundles beside the app's data folder.
    const bool local = kind == AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY && Utility::InDesktopEditor();

    // Held by shared pointer because the LoadManifest routine writes the result while this routine
    // waits for it.
    auto manifestLoaded = std::make_shared<bool>(false);
    // Empty until the agent answers, so "not answered yet" differs from "answered no".
    auto agentReady = std::make_shared<std::optional<bool>>();
    // Starts the agent and returns the condition to wait on, so deliveryAgent has to be set before
    // this is called. An agent that answers within the call is covered too: the condition already
    // holds when the wait begins.
    const auto initialiseAgent = [agentReady] {
        deliveryAgent->Initialise({Forever(), [agentReady](bool ready) { *agentReady = ready; }});
        const std::optional<bool>* answer = agentReady.get();
        return Until([answer] { return answer->has_value(); });
    };
    // The manifest of the app package: the bundle named after the platform folder, without caching.
    const auto manifestFromLocal = [manifestLoaded] {
        // The agent exists only for this one expression, while the request is kept by the shared
        // pointer that LoadManifest receives. Caching is off, as the manifest is parsed once and
        // the bundle itself is not needed afterwards.
        const std::shared_ptr<BundleRequest> request =
            LocalDeliveryAgent(ClientFolder()).GetBundleRequest(_currentPlatform, true, false);
        return LoadManifest(request, "DownloadManifestFromLocal", manifestLoaded);
    };

    bool succeeded = false;
    if (local) {
        Log("InitializeLocalDeliveryAgent");
        deliveryAgent = GetLocalDeliveryAgent();
        co_await initialiseAgent();  // Its answer is not used: the manifest alone decides.
        co_await manifestFromLocal();
        succeeded = *manifestLoaded;
    } else if (kind == AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY) {
        Log("InitializePlayAssetDeliveryAgent");
        deliveryAgent = GetPlayAssetDeliveryAgent();
        // The manifest does not come through the agent on this path, so it can be read before the
        // agent is ready. Both results are waited for even when the first is a failure, which
        // makes the double dereference below valid.
        co_await manifestFromLocal();
        co_await initialiseAgent();
        succeeded = *manifestLoaded && **agentReady;
    } else if (kind == AssetDeliveryAgentTypes::COMBINE_DELIVERY) {
        deliveryAgent = MakeAgent(kind);
        co_await manifestFromLocal();
        co_await initialiseAgent();
        succeeded = *manifestLoaded && **agentReady;
    } else {
        // Whatever kind was not matched above ends up here, and the variable is set to say so,
        // because it is read again after the branches.
        kind = AssetDeliveryAgentTypes::CONTENT_DELIVERY;
        Log("InitializeContentDeliveryAgent");
        deliveryAgent = GetContentDeliveryAgent(baseUrl);
        // The order is the reverse of the store and combined paths: here the manifest itself is
        // fetched through the agent, which has to be ready first.
        co_await initialiseAgent();
        // The manifest through the agent, from the app package when the configuration puts it there.
        co_await LoadManifest(
            deliveryAgent->GetBundleRequest(_currentPlatform, config.ManifestLocation() == Locations::CLIENT, false),
            "DownloadManifest", manifestLoaded);
        succeeded = **agentReady && *manifestLoaded;
    }

    // The download cache reads its index once the downloader is ready.
    Downloader::Cache::CacheManager::Setup();
    const bool combined = kind == AssetDeliveryAgentTypes::COMBINE_DELIVERY;
    if (succeeded) {
        // Set before the event goes out, so that a listener can already call methods that check
        // the flag, such as the GetBundleNamesRequired that takes a list.
        isInitialised = true;
        OnInitialized();
        Log(combined ? "CombineDeliveryAgent Initialization done" : "Initialization done");
    } else {
        OnInitializationFailed();
        LogError(combined ? Format("CombineDeliveryAgent Initialization error. MANIFEST NULL: {0} isInit: {1}",
                                   Word(!*manifestLoaded), Word(agentReady->value_or(false)))
                          : std::string("Initialization error"));
    }
    isInitialising = false;
}

// Does the set-up in one call, without waiting for frames and without raising the initialisation
// events. The result and the error text take their place. The flag isInitialised is cleared at the
// start and set only after the last step, so it stays false after a failure at any point.
bool AssetHandler::Load(std::string& error) {
    isInitialising = false;
    isInitialised = false;
    _currentPlatform = Utility::GetPlatformName().value_or("");
    // The comma expression stores the message and then returns false; the other early exits work
    // the same way.
    if (_currentPlatform.empty()) return error = "no platform folder for this platform", false;
    const std::optional<AssetHandlerConfig> read = ReadConfig(_currentPlatform);
    if (!read) return error = "no handler configuration", false;
    config = *read;
    isConfigLoaded = true;
    bundlePackages = ReadPackages(_currentPlatform + "/" + BundlePackageConfig::ResourcePath);
    isBundlePackConfigLoaded = true;
    Log("bundle packages loaded");

    // ClientPath needs both the platform name and the client folder name, so it can be asked only
    // after the configuration has been stored above.
    const std::string path = ClientPath(_currentPlatform);
    if (path.empty()) return error = "manifest not found", false;
    std::map<std::string, std::vector<std::string>> dependencies;
    // A bundle that fails to open arrives as null and is reported like one without a manifest; the
    // reason that Open may have left in the error text is appended to the message.
    if (!ReadManifest(AssetBundle::Open(path, error), dependencies))
        return error = "DownloadManifestFromLocal manifest not loaded " + error, false;
    assetBundleManifest = std::move(dependencies);
    Log("DownloadManifestFromLocal manifest loaded");
    deliveryAgent = MakeAgent(config.assetDeliveryAgentType);
    Downloader::Cache::CacheManager::Setup();
    isInitialised = true;
    return true;
}

// The search ignores case and goes through every package. The break leaves only the inner loop, so
// the first match inside a package counts and a match in a later package replaces it. If package A
// maps "Hero" to "chars" and a later package B maps "hero" to "chars_new", the answer is
// "chars_new". An empty string means unknown, or that the packages are not loaded.
std::string AssetHandler::GetBundleName(const std::string& assetName) {
    if (!isBundlePackConfigLoaded) {
        LogError("bundle packs not loaded");
        return {};
    }
    const std::string wanted = ToLower(assetName);
    std::string result;
    // A later package overrides an earlier one.
    for (const BundlePackageConfig& package : bundlePackages) {
        for (const BundlePackageConfig::AssetNameBundleRef& pair : package.assetNameBundleNamePair) {
            if (ToLower(pair.assetName) == wanted) {
                result = pair.bundleName;
                break;
            }
        }
    }
    if (result.empty()) LogError("bundle not found for " + assetName);
    return result;
}

std::shared_ptr<IAssetDeliveryAgent> AssetHandler::GetContentDeliveryAgent(const std::string& url) {
    // A given address replaces baseUrl for good, so agents made later use it too; an empty one
    // means keeping the current address.
    if (!url.empty()) baseUrl = url;
    return std::make_shared<ContentDeliveryAgent>(baseUrl, _currentPlatform,
                                                  assets::Folder() + "/" + config.clientFolderName);
}

std::shared_ptr<IAssetDeliveryAgent> AssetHandler::GetPlayAssetDeliveryAgent() {
    // The packs that ship with the app are install-time ones; remote ones come on demand.
    return std::make_shared<PlayAssetDeliveryAgent>(AssetPackNames(Locations::CLIENT),
                                                    AssetPackNames(Locations::REMOTE));
}

std::shared_ptr<IAssetDeliveryAgent> AssetHandler::GetLocalDeliveryAgent() {
    // The path climbs out of the data folder to the bundles beside it, as in
    // "Data/../Bundles/Android" for a client folder called "Bundles". ClientFolder, in contrast,
    // starts from the folder of the packaged assets.
    return std::make_shared<LocalDeliveryAgent>(files::DataFolder() + "/../" + config.clientFolderName + "/" +
                                                _currentPlatform);
}

std::shared_ptr<IAssetDeliveryAgent> AssetHandler::MakeAgent(AssetDeliveryAgentTypes kind) {
    switch (kind) {
        case AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY: return GetPlayAssetDeliveryAgent();
        case AssetDeliveryAgentTypes::COMBINE_DELIVERY: return std::make_shared<CombineAssetDeliveryAgent>(baseUrl);
        default: return GetContentDeliveryAgent(baseUrl);
    }
}

// The reference is good only while this agent stays in place: initialisation puts a new one in
// deliveryAgent, so callers use the result at once and do not keep it.
IAssetDeliveryAgent& AssetHandler::Agent() {
    // Before the first initialisation the configuration's default kind answers.
    if (!deliveryAgent) deliveryAgent = MakeAgent(config.assetDeliveryAgentType);
    return *deliveryAgent;
}

// There are three answers. A package pointer means that the package lists the bundle, a null
// pointer means that a listed bundle depends on it, and nullopt means that neither holds. Packages
// are tried in order, and the first that lists or needs the bundle decides. The pointer leads into
// bundlePackages and ends with that list.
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
    // The outer test asks whether the bundle is known at all, the inner one whether a package
    // lists it itself. A bundle known only as a dependency has no package settings of its own and
    // takes those of the handler.
    if (const auto listing = ListingOf(bundleName))
        return *listing ? (*listing)->agentType : config.assetDeliveryAgentType;
    LogError("GetDeliveryAgentType asset handler not initialised: bundle name - " + bundleName);
    return AssetDeliveryAgentTypes::COMBINE_DELIVERY;
}

Locations AssetHandler::GetBundleLocation(const std::string& bundleName) {
    // A bundle known only as a dependency is looked for where the manifest is. An unknown one
    // counts as REMOTE, which means isBundleDownloaded has to ask the agent about it.
    if (const auto listing = ListingOf(bundleName))
        return *listing ? (*listing)->downloadLocation : config.ManifestLocation();
    LogError("asset handler not initialised: bundle name - " + bundleName);
    return Locations::REMOTE;
}

// The priority belongs to the first package that lists the bundle. Bundles that are only
// dependencies get 0, the same as bundles of a package missing from the priority list.
int AssetHandler::GetBundlePriority(const std::string& bundleName) {
    if (!isBundlePackConfigLoaded) {
        LogError("bundle packs not loaded");
        return 0;
    }
    for (const BundlePackageConfig& package : bundlePackages) {
        if (std::ranges::count(package.bundleNames, bundleName)) return config.GetPriority(package.packageName);
    }
    return 0;
}

// Gives the list exactly as the manifest has it, without following the dependencies of
// dependencies. An empty result can mean none, an unknown bundle or no manifest; callers that must
// tell these apart check the manifest first.
std::vector<std::string> AssetHandler::Dependencies(const std::string& bundleName) {
    if (!assetBundleManifest) return {};
    const auto found = assetBundleManifest->find(bundleName);
    return found == assetBundleManifest->end() ? std::vector<std::string>{} : found->second;
}

std::vector<std::string> AssetHandler::GetBundleNamesRequired(const std::string& assetName) {
    if (!assetBundleManifest) {
        LogError("manifest not loaded");
        return {};
    }
    const std::string bundle = GetBundleName(assetName);
    Log("GetBundleNamesRequired for assetName: " + assetName + " is " + bundle);
    if (bundle.empty()) return {};
    // The asset's own bundle comes first and its dependencies follow; an empty list is kept for
    // the failures above.
    std::vector<std::string> names{bundle};
    for (const std::string& dependency : Dependencies(bundle)) names.push_back(dependency);
    return names;
}

// Unknown assets are skipped, so the list can cover fewer assets than were asked for. For two
// assets in "chars" and "maps" that both need "shared", the result is "chars", "shared", "maps".
std::vector<std::string> AssetHandler::GetBundleNamesRequired(const std::vector<std::string>& assetNames) {
    if (!isInitialised) {
        LogError("not initialized");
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

std::optional<StablePriorityQueue<std::string>> AssetHandler::GetBundlePriorityQueue(
    const std::vector<std::string>& bundleNames, bool includeDownloaded) {
    StablePriorityQueue<std::string> queue;
    // No manifest gives nullopt, which makes the pack fail, while an empty queue is a valid answer
    // that means nothing is left to fetch.
    if (!assetBundleManifest) {
        LogError("manifest not found");
        return std::nullopt;
    }
    for (const std::string& name : bundleNames) {
        // Skipping a bundle skips its dependencies with it. The dependencies of a bundle that
        // stays are queued without this check, even when they are on the device already.
        if (isBundleDownloaded(name) && !includeDownloaded) continue;
        const int priority = GetBundlePriority(name);
        // Dependencies go in ahead of the bundle that needs them and with priority 0, whatever
        // priority the package of that bundle has.
        for (const std::string& dependency : Dependencies(name)) queue.EnqueueWithoutDuplicates(dependency, 0);
        queue.EnqueueWithoutDuplicates(name, priority);
    }
    return queue;
}

std::shared_ptr<BundlePackRequest> AssetHandler::LoadBundlePackRequest(const std::vector<std::string>& bundleNames,
                                                                       [[maybe_unused]] bool isCaching,
                                                                       bool includeDownloaded) {
    // Without a manifest there is no queue: the pack fails when it is sent.
    return std::make_shared<BundlePackRequest>(GetBundlePriorityQueue(bundleNames, includeDownloaded));
}

// The pointer leads into bundlePackages, so it must not be kept across a reload of the packages or
// a Reset. Null means no package has that name.
const BundlePackageConfig* AssetHandler::Package(const std::string& packageName) {
    for (const BundlePackageConfig& package : bundlePackages) {
        if (package.packageName == packageName) return &package;
    }
    return nullptr;
}

std::vector<std::string> AssetHandler::AssetPackNames(Locations location) {
    std::vector<std::string> names;
    // NONE asks for nothing, so packages that carry this location themselves are not collected
    // either.
    if (location == Locations::NONE) return names;
    for (const BundlePackageConfig& package : bundlePackages) {
        if (package.downloadLocation == location)
            names.insert(names.end(), package.bundleNames.begin(), package.bundleNames.end());
    }
    return names;
}

std::string AssetHandler::ClientFolder() {
    return assets::Folder() + "/" + config.clientFolderName + "/" + _currentPlatform;
}

// Unlike ClientFolder, this checks that the file is there: the result is the path of an existing
// file, or empty for a missing file or a refused name.
std::string AssetHandler::ClientPath(const std::string& bundleName) {
    if (!files::IsSafeName(bundleName)) return {};
    return assets::FindFile(config.clientFolderName + "/" + _currentPlatform + "/" + bundleName).value_or("");
}

void AssetHandlerConfig::SetHighPriority(const std::string& package) {
    const auto listed = std::ranges::find(bundlePackagePriority, package);
    if (listed == bundlePackagePriority.end()) return;
    // Moves the package to the front and keeps the order of the others: raising "c" in {a, b, c}
    // gives {c, a, b}, after which GetPriority returns 1 for "c", 2 for "a" and 3 for "b".
    std::rotate(bundlePackagePriority.begin(), listed, listed + 1);
}

// The entry pointer is optional for the caller and is set to null on a miss. It leads into the
// cache itself, so it must not be used after the bundle is unloaded or the handler is reset.
bool AssetHandler::IsBundleCached(const std::string& bundleName, BundleContainer** entry) {
    const auto found = cachedAssetBundles.find(ToLower(bundleName));
    if (entry) *entry = found == cachedAssetBundles.end() ? nullptr : &found->second;
    return found != cachedAssetBundles.end();
}

bool AssetHandler::isBundleDownloaded(const std::string& bundleName) {
    // What ships with the app counts as present without asking the agent.
    if (GetBundleLocation(bundleName) == Locations::CLIENT) {
        Log("isBundleDownloaded " + bundleName + " is CLIENT");
        return true;
    }
    const bool downloaded = Agent().IsDownloaded(bundleName);
    Log(Format("isBundleDownloaded {0} = {1}", bundleName, Word(downloaded)));
    return downloaded;
}

bool AssetHandler::IsAssetCached(const std::string& assetName, AssetBundlePtr* bundle) {
    BundleContainer* held = nullptr;
    // The right side runs only after a hit, so the pointer is valid there. A bundle whose
    // dependencies are not all in memory counts as not cached, and the caller then gets a null
    // bundle as well.
    const bool cached = IsBundleCached(GetBundleName(assetName), &held) && IsDependenciesCached(*held);
    if (bundle) *bundle = cached ? held->assetBundle : nullptr;
    return cached;
}

bool AssetHandler::IsAssetDownloaded(const std::string& assetName) {
    const std::vector<std::string> bundles = GetBundleNamesRequired(assetName);
    // The check for an empty list is needed because all_of is true for no elements; without it an
    // unknown asset would count as downloaded.
    return !bundles.empty() && std::ranges::all_of(bundles, &AssetHandler::isBundleDownloaded);
}

// Looking a bundle up this way does not raise its reference count, so no UnloadBundle call should
// be paired with it.
AssetBundlePtr AssetHandler::CachedBundle(const std::string& bundleName) {
    BundleContainer* held = nullptr;
    return IsBundleCached(bundleName, &held) ? held->assetBundle : nullptr;
}

bool AssetHandler::IsDependenciesCached(const BundleContainer& entry) {
    return std::ranges::all_of(entry.dependencies, [](const std::string& name) { return IsBundleCached(name); });
}

// When the bundle is in memory the callback runs before this method returns; otherwise it runs
// when the request ends. Callers must have their own state ready before the call. Each hit counts
// as one more user of the bundle.
void AssetHandler::LoadBundleAsync(const std::string& bundleName, Callback<const AssetBundlePtr&> loaded) {
    if (BundleContainer* held = nullptr; IsBundleCached(bundleName, &held)) {
        LogError(bundleName + "bundle Loaded from Cache");
        ++held->references;
        return loaded(held->assetBundle);
    }
    // Not through the registry: a direct load neither waits for nor joins the requests in flight.
    const std::shared_ptr<BundleRequest> request =
        Agent().GetBundleRequest(bundleName, GetBundleLocation(bundleName) == Locations::CLIENT, false);
    // The bundle goes into the cache before the caller hears of it, so the callback can already
    // look it up. A null bundle is logged, not stored, and still passed on, which keeps waiting
    // callers from hanging.
    request->GetBundleAsync({Forever(), [bundleName, loaded](const AssetBundlePtr& bundle) {
                                 BundleDownloaded(bundleName, bundle);
                                 loaded(bundle);
                             }});
}

namespace {

/// Loads every named bundle at once and waits for all of them; false when one could not be had.
Routine LoadBundles(std::vector<std::string> names, std::shared_ptr<bool> allLoaded) {
    // The count is set to the full number before the first load, because a cached bundle answers
    // inside the loop. Counting up instead could reach zero early and end the wait too soon. The
    // flag is only ever lowered here, so the caller has to pass it in as true.
    auto pending = std::make_shared<size_t>(names.size());
    for (const std::string& name : names) {
        AssetHandler::LoadBundleAsync(name, {Forever(), [pending, allLoaded](const AssetBundlePtr& bundle) {
                                                 if (!bundle) *allLoaded = false;
                                                 --*pending;
                                             }});
    }
    while (*pending > 0) co_await NextFrame();
}

// The parameters are taken by value because the routine goes on after its starter has returned,
// when references to the caller's strings could be gone.
Routine LoadAsset(std::string bundleName, std::string assetName, std::string type,
                  Callback<const BundleAssetPtr&> loaded) {
    if (!AssetHandler::IsInitialised()) {
        AssetHandler::Log("waiting for initialization");
        co_await NextFrame();
    }
    // Initialised or not by now, it goes on; only a handler without its manifest cannot tell what the bundle needs.
    if (!AssetHandler::HasManifest()) {
        AssetHandler::LogError("Failed to load Asset " + assetName + ": manifest not loaded");
        loaded(nullptr);
        co_return;
    }
    AssetHandler::Log("Loading Asset: " + assetName);
    std::vector<std::string> names;
    for (const std::string& dependency : AssetHandler::Dependencies(bundleName)) {
        AssetHandler::Log(assetName + " dependencies = " + dependency);
        names.push_back(dependency);
    }
    // The bundle itself goes last, so that the loads of its dependencies are started before its
    // own.
    names.push_back(bundleName);
    auto allLoaded = std::make_shared<bool>(true);
    co_await StartRoutine(Forever(), LoadBundles(std::move(names), allLoaded));
    // Once more for the bundle itself: it is in memory by now, unless it could not be had.
    auto bundle = std::make_shared<std::optional<AssetBundlePtr>>();
    AssetHandler::LoadBundleAsync(bundleName, {Forever(), [bundle](const AssetBundlePtr& got) { *bundle = got; }});
    while (!bundle->has_value()) co_await NextFrame();
    // One missing dependency is enough to refuse the asset, even if its own bundle opened, since
    // the asset may refer to things that are not there.
    const BundleAsset* asset = *allLoaded && **bundle ? (**bundle)->Find(assetName, type) : nullptr;
    if (!asset) AssetHandler::LogError("Failed to load Asset " + assetName);
    // The callback is called on failure too, with null. The result is made from the bundle pointer
    // as well as the asset, because the asset was found inside that bundle.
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
    // The type arrives as a view and is copied into a string here; the view might not outlast the
    // frames that the routine waits.
    StartRoutine(Forever(), LoadAsset(bundleName, assetName, std::string(type), std::move(loaded)));
}

void AssetHandler::LoadBundlesForAssetAsync(const std::string& assetName, Action done) {
    const std::string bundleName = GetBundleName(assetName);
    Log("Loading " + assetName + " from " + bundleName);
    // The lambda captures nothing and gets its data as parameters. Parameters are copied into the
    // routine's own state, whereas captures would vanish with the lambda object at the end of this
    // statement.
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
        // The success flag is a throwaway, so the callback tells only that every load has ended,
        // not that every bundle was had. Callers who need to know can ask IsAssetCached.
        co_await StartRoutine(Forever(), LoadBundles(std::move(names), std::make_shared<bool>(true)));
        done();
    }(bundleName, assetName, std::move(done)));
}

void AssetHandler::LoadAssetFromBundle(const AssetBundlePtr& bundle, const std::string& assetName,
                                       std::string_view type, Callback<const BundleAssetPtr&> loaded) {
    // An asset load out of a bundle takes its frame, like any asynchronous load.
    StartRoutine(Forever(),
                 [](AssetBundlePtr bundle, std::string assetName, std::string type,
                    Callback<const BundleAssetPtr&> loaded) -> Routine {
                     co_await NextFrame();
                     // A null bundle is allowed and gives a null asset, also after the frame, so
                     // the callback does not run inside the call in either case.
                     const BundleAsset* asset = bundle ? bundle->Find(assetName, type) : nullptr;
                     loaded(asset ? BundleAssetPtr(bundle, asset) : nullptr);
                 }(bundle, assetName, std::string(type), std::move(loaded)));
}

void AssetBundleObjectReference::Read(const Json& data) {
    BundleName = data["BundleName"].String();
    AssetName = data["AssetName"].String();
    _assetGuid = data["_assetGuid"].String();
}

std::vector<std::string> BundlePackageConfig::AssetNames() const {
    std::vector<std::string> names;
    for (const AssetNameBundleRef& pair : assetNameBundleNamePair) names.push_back(pair.assetName);
    return names;
}

bool AssetHandler::IsAssetPackCached(const std::string& packageName) {
    const BundlePackageConfig* package = Package(packageName);
    // An unknown package is not cached, whereas a known one without any asset names is, because
    // there is nothing left to miss.
    return package && IsAssetPackCached(package->AssetNames());
}

bool AssetHandler::IsAssetPackCached(const std::vector<std::string>& assetNames) {
    // The lambda fills in the defaulted second parameter of IsAssetCached, which a plain function
    // pointer would leave open.
    return std::ranges::all_of(assetNames, [](const std::string& name) { return IsAssetCached(name); });
}

bool AssetHandler::IsAssetPackDownloaded(const std::vector<std::string>& assetNames) {
    return std::ranges::all_of(assetNames, &AssetHandler::IsAssetDownloaded);
}

// Takes the name exactly as given, without the lower-casing of IsBundleCached. Names that are not
// in the cache are ignored, so unloading twice does no harm to other entries.
void AssetHandler::UnloadBundle(const std::string& bundleName, bool unloadLoadedObjects, bool force,
                                bool unloadDependencies) {
    const auto found = cachedAssetBundles.find(bundleName);
    if (found == cachedAssetBundles.end()) return;
    // Each call gives back one reference, and only the last one removes the entry: with 2
    // references the first call leaves 1 and returns, and the second reaches 0 and goes on. With
    // force the count is not looked at.
    if (!force && --found->second.references > 0) return;
    Log("Unloading bundle " + bundleName);
    // What was built from the bundle is the game's own data by now; it stays whichever way the flag is set.
    const std::vector<std::string> dependencies = std::move(found->second.dependencies);
    cachedAssetBundles.erase(found);
    if (!unloadDependencies) return;
    for (const std::string& dependency : dependencies) {
        // Dependencies are released without force, so one that others still use merely loses a
        // reference. Their own dependencies are followed only when this call was forced. The list
        // was moved out of the entry beforehand because the erase destroys it.
        if (!dependency.empty()) UnloadBundle(dependency, unloadLoadedObjects, false, force);
    }
}

// Gives back one reference without force, so the bundle stays while others hold it.
void AssetHandler::UnloadBundle(const std::string& bundleName, bool unloadLoadedObjects, bool unloadDependencies) {
    if (!bundleName.empty()) UnloadBundle(bundleName, unloadLoadedObjects, false, unloadDependencies);
}

void AssetHandler::UnloadBundle(const AssetBundlePtr& bundle, bool unloadDependencies) {
    UnloadBundle(bundle, false, unloadDependencies);
}

void AssetHandler::UnloadBundle(const AssetBundlePtr& bundle, bool unloadLoadedObjects, bool unloadDependencies) {
    // The entry is found by the bundle's own name, which therefore has to be the name it was
    // cached under. Null bundles and bundles without a name are ignored.
    if (bundle && !bundle->Name().empty()) UnloadBundle(bundle->Name(), unloadLoadedObjects, false, unloadDependencies);
}

// Gives back one reference for each bundle of the package; those still in use elsewhere stay in
// memory, and those not loaded are passed over.
void AssetHandler::UnloadAllBundles(const std::string& packageName, bool unloadDependencies) {
    const BundlePackageConfig* package = Package(packageName);
    if (!package) return;
    for (const std::string& bundle : package->bundleNames) {
        if (!bundle.empty()) UnloadBundle(bundle, false, unloadDependencies);
    }
}

std::shared_ptr<BundleRequest> AssetHandler::LoadBundleRequest(const std::string& bundleName, bool isCaching) {
    std::shared_ptr<BundleRequest> request;
    // A bundle asked for again while its request is registered gets the same request, so it is not
    // fetched twice. The request is only prepared here and has to be started by its user; it stays
    // registered until it completes or fails.
    if (const auto registered = activeBundleRequests.find(bundleName); registered != activeBundleRequests.end()) {
        LogError(bundleName + "bundle request active");
        request = registered->second;
    } else {
        request = Agent().GetBundleRequest(bundleName, GetBundleLocation(bundleName) == Locations::CLIENT, isCaching);
        activeBundleRequests[bundleName] = request;
    }
    // The newest requester alone hears this request from now on.
    request->Clear();
    // The plain pointer serves only for comparison and is not followed. A shared pointer in the
    // request's own handlers would make the request keep itself alive.
    BundleRequest* raw = request.get();
    const auto leave = [bundleName, raw] {
        // The name may belong to a newer request by the time an old one ends; comparing the
        // pointers keeps the old one from removing its successor.
        if (const auto found = activeBundleRequests.find(bundleName);
            found != activeBundleRequests.end() && found->second.get() == raw) {
            // The registry may hold the last pointer to the request. This copy keeps the object
            // alive through the erase and the Clear that follows.
            const std::shared_ptr<BundleRequest> keep = found->second;
            activeBundleRequests.erase(found);
            keep->Clear();
        }
    };
    request->OnCompleted.Add(*request, [bundleName, isCaching, leave](const AssetBundlePtr& bundle) {
        // The bundle is cached before the request leaves the registry, so there is no moment at
        // which the bundle is neither in flight nor in memory.
        if (isCaching) BundleDownloaded(bundleName, bundle);
        leave();
    });
    request->OnFailed.Add(*request, [leave](const std::string&) { leave(); });
    return request;
}

// Stopping is not instant: a request leaves the registry only when it reports its end. Waiting
// here after StopDownload lets those reports arrive before new work begins.
Routine AssetHandler::WaitForDownloadToStop() {
    while (!activeBundleRequests.empty()) co_await NextFrame();
}

std::shared_ptr<AssetRequest> AssetHandler::LoadAssetRequest(const std::string& assetName) {
    const std::string bundleName = GetBundleName(assetName);
    Log("Creating asset request " + assetName + " from " + bundleName);
    return std::make_shared<AssetRequest>(assetName, bundleName);
}

std::shared_ptr<AssetPackRequest> AssetHandler::LoadAssetPackRequest(const std::vector<std::string>& assetNames) {
    std::shared_ptr<AssetPackRequest> request = std::make_shared<AssetPackRequest>(assetNames);
    Log("Creating asset request " + Join(assetNames, ", "));
    return request;
}

// An unknown package is logged and gives a request for no bundles, not a null pointer, so callers
// can use the result without a check.
std::shared_ptr<BundlePackRequest> AssetHandler::LoadBundlePackRequest(const std::string& packageName) {
    const BundlePackageConfig* package = Package(packageName);
    if (!package) LogError("No Bundle pack found with name " + packageName);
    // A package download leaves out what is on the device already, but not what the rest needs.
    return LoadBundlePackRequest(package ? package->bundleNames : std::vector<std::string>{}, true, false);
}

// Unknown packages are logged and left out, and the others are still fetched. A bundle listed by
// two packages may be in the list twice; the queue keeps it once.
std::shared_ptr<BundlePackRequest> AssetHandler::LoadMultipleBundlePackRequest(
    const std::vector<std::string>& packages) {
    std::vector<std::string> names;
    for (const std::string& packageName : packages) {
        const BundlePackageConfig* package = Package(packageName);
        if (!package) {
            LogError("No Bundle pack found with name " + packageName);
            continue;
        }
        names.insert(names.end(), package->bundleNames.begin(), package->bundleNames.end());
    }
    return LoadBundlePackRequest(names, true, false);
}

std::shared_ptr<BundlePackRequest> AssetHandler::LoadAllBundlePackRequest() {
    std::vector<std::string> names;
    for (const BundlePackageConfig& package : bundlePackages)
        names.insert(names.end(), package.bundleNames.begin(), package.bundleNames.end());
    return LoadBundlePackRequest(names, true, false);
}

void AssetHandler::ClearAllCacheandData() {
    // After this the handler counts as uninitialised and has to be initialised again. Bundles in
    // memory and the manifest are not touched here; only the agent is told to clear.
    isInitialised = false;
    if (deliveryAgent) deliveryAgent->ClearCache(AssetDeliveryAgentTypes::COMBINE_DELIVERY);
}

void AssetHandler::StopDownload() {
    if (!isInitialised) return;
    // The requests are copied out first because a stopped request may fail at once, and its
    // handler then erases it from activeBundleRequests, which would break a loop running over that
    // map.
    std::vector<std::shared_ptr<BundleRequest>> running;
    for (const auto& [name, request] : activeBundleRequests) running.push_back(request);
    for (const auto& request : running) {
        Log("Stopping download : " + request->BundleName());
        request->Stop();
    }
}

void AssetHandler::BundleDownloaded(const std::string& bundleName, const AssetBundlePtr& bundle) {
    if (!bundle) return LogError(bundleName + " bundle not Loaded");
    // Two loads of one bundle can overlap, as direct loads do not wait for each other. The first
    // bundle to arrive stays in the cache, and the second only adds a reference, so entries others
    // already use are not replaced.
    if (const auto held = cachedAssetBundles.find(bundleName); held != cachedAssetBundles.end()) {
        LogError(bundleName + " bundle already in cache => an entry with the same key already exists");
        ++held->second.references;
        return;
    }
    // The dependencies are stored with the entry, so a later unload releases what was listed at
    // load time, even if the manifest has been reloaded since.
    cachedAssetBundles[bundleName] = {.assetBundle = bundle, .dependencies = Dependencies(bundleName)};
    Log(bundleName + " bundle added in cache ");
    // Announced once per entry and only after it is stored, so listeners can find the bundle in
    // the cache; later arrivals of the same bundle return before this point.
    BundleLoaded(*bundle);
}

// Forgets the loaded state without stopping anything: the agent, the configuration values and the
// address stay. Requests dropped from the registry are not told; a handler that still fires finds
// its name gone and leaves the registry alone.
void AssetHandler::Reset() {
    isInitialised = isInitialising = isBundlePackConfigLoaded = isConfigLoaded = false;
    bundlePackages.clear();
    assetBundleManifest.reset();
    cachedAssetBundles.clear();
    activeBundleRequests.clear();
}

}  // namespace VNL::AssetBundleHandler
