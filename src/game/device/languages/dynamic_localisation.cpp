/*
 * Takes a remote list of text tables to the screen's texts by way of files on disk.
 * LocalisationRemoteData parses the stored list, and AddLocalisations makes a loader for each
 * entry and sorts them into tables that can be read at once and tables to download. Collect
 * gathers the parsed tables in `localisations`, and Load hands them over together and raises
 * AssetsLoaded. A file's version is kept in the preferences, apart from the file, and the two
 * together decide whether it is fetched again.
 */
#include "game/device/languages/dynamic_localisation.h"

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/net/intake.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/text/localisation.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/core/constants/documents.h"
#include "game/device/content_link.h"
#include "services/services.h"

namespace {

using Type = LocalisationAsset::Type;
using Loader = DynamicLocalisation::AssetLoader;

constexpr std::string_view ROOT_FOLDER = "Localisation";
constexpr std::string_view KEY_VERSION_PREFIX = "localize_";

std::string VersionKey(const std::string& name) {
    return std::string(KEY_VERSION_PREFIX) + name;
}

/// The name becomes a path and the address is fetched, and both come from outside.
bool IsAcceptable(const LocalisationAsset& asset) {
    // An empty address passes because Describe fills it in from the bundle root. The type is
    // checked because it is cast from a remote number, which need not be one of the two
    // enumerators.
    const bool onTheWeb = asset.url.empty() || asset.url.starts_with("https://") || asset.url.starts_with("http://");
    return files::IsSafeName(asset.name) && onTheWeb && (asset.type == Type::CSV || asset.type == Type::BUNDLE);
}

}  // namespace

std::string DeviceContent::OwnServerBundleRoot() {
    return services::Url("content/QMZRT/android/1_1/live/");
}

// A CSV table named "Extra" is kept as "Localisation/Extra.csv", a bundle of that name as
// "Localisation/Extra". Without an address of its own, the same file name is appended to the
// bundle root.
void Loader::Describe(const LocalisationAsset& asset, const std::string& fileName) {
    data.version = asset.ver;
    data.assetName = asset.name;
    data.assetPath = files::DataPath(Format("{0}/{1}", ROOT_FOLDER, fileName));
    data.URL = asset.url.empty() ? DeviceContent::bundleRoot() + fileName : asset.url;
}

bool Loader::VerifyAssetVersion() const {
    // Both are needed: Collect removes an unreadable file but leaves its version in the
    // preferences.
    return files::Exists(data.assetPath) && prefs::GetInt(VersionKey(data.assetName)) == data.version;
}

Routine Loader::DownloadAsset() {
    const http::Transfer transfer = http::Send(intake::Get("textTable", data.URL));
    co_await transfer;
    if (!transfer.Result().Succeeded() || !files::Write(data.assetPath, transfer.Result().body)) {
        DownloadFailed();
        co_return;
    }
    // Recorded only once the file is written. After a failed transfer or write the new version is
    // not noted, so the table still counts as outdated.
    prefs::SetInt(VersionKey(data.assetName), data.version);
    prefs::Save();
    IsDownloaded = true;
}

void Loader::DownloadFailed() const {
    LogError("Localisation asset download failed for " + data.URL);
}

void DynamicLocalisation::AssetLoaderBundle::DownloadFailed() const {
    LogError("Localisation asset download failed");
}

void DynamicLocalisation::AssetLoaderBundle::AddAsset(const LocalisationAsset& asset) {
    Describe(asset, asset.name);
}

std::optional<localisation::TextTable> DynamicLocalisation::AssetLoaderBundle::LoadAsset() {
    // A bundled table is its text asset of the table's own name.
    std::string error = "bundles cannot be read";
    // The message set above survives only when no bundle reader has joined; otherwise the reader
    // supplies its own.
    const std::optional<std::string> table =
        DeviceContent::bundledText ? DeviceContent::bundledText(data.assetPath, data.assetName, error) : std::nullopt;
    if (!table) {
        LogWarning("Text table " + data.assetName + " not in its bundle: " + error);
        return std::nullopt;
    }
    return intake::Fits("textTable", *table) ? localisation::ParseTable(*table) : std::nullopt;
}

void DynamicLocalisation::AssetLoaderCSV::AddAsset(const LocalisationAsset& asset) {
    Describe(asset, asset.name + std::string(ASSET_EXTENSION));
}

std::optional<localisation::TextTable> DynamicLocalisation::AssetLoaderCSV::LoadAsset() {
    const std::optional<std::string> csv = files::Read(data.assetPath);
    return csv && intake::Fits("textTable", *csv) ? localisation::ParseTable(*csv) : std::nullopt;
}

std::unique_ptr<Loader> DynamicLocalisation::AssetLoaderFactory::CreateAssetLoader(AssetType type) {
    switch (type) {
        case AssetType::CSV: return std::make_unique<AssetLoaderCSV>();
        case AssetType::BUNDLE: return std::make_unique<AssetLoaderBundle>();
    }
    return nullptr;
}

void DynamicLocalisation::OnCreate() {
    Instance = this;
    Self().KeepAcrossLoads();
    files::MakeFolders(files::DataPath(ROOT_FOLDER));
}

bool DynamicLocalisation::IsAssetLoaded(int version, const std::string& name, const std::string&,
                                        const std::string&) const {
    const auto loaded = localisationAssets.find(name);
    // Entries outlive Load, which empties only the tables and the loaders, so this still answers
    // once the texts are in use.
    return loaded != localisationAssets.end() && loaded->second == version;
}

bool DynamicLocalisation::IsKnown(const LocalisationAsset& asset) const {
    const auto namesake = std::ranges::find(assetData, asset.name, &LocalisationAsset::name);
    // Only name and version count. An entry whose address or type changed under the same version
    // is taken as known, so a changed table needs a new version.
    return namesake != assetData.end() && namesake->ver == asset.ver;
}

void DynamicLocalisation::StopAllProcess() {
    // The routine goes first, since DownloadAll walks the list of loaders that is cleared below.
    StopAllRoutines();
    localisations.clear();
    localisationAssets.clear();
    UnloadAll();
}

void DynamicLocalisation::UnloadAll() {
    for (const auto* requests : {&downloadRequests, &loadRequests}) {
        for (const std::shared_ptr<AssetLoader>& loader : *requests) loader->UnloadAsset();
    }
    downloadRequests.clear();
    loadRequests.clear();
}

void DynamicLocalisation::AddLocalisations(const std::vector<LocalisationAsset>& assets) {
    // Also true of an empty list, and of one that merely drops entries: in both cases the tables
    // in use stay.
    if (std::ranges::all_of(assets, [this](const LocalisationAsset& asset) { return IsKnown(asset); })) return;
    StopAllProcess();
    assetData = assets;

    for (const LocalisationAsset& asset : assets) {
        std::shared_ptr<AssetLoader> loader =
            IsAcceptable(asset) ? AssetLoaderFactory::CreateAssetLoader(asset.type) : nullptr;
        if (!loader) {
            LogError("Skipping the localisation asset " + asset.name);
            continue;
        }
        loader->AddAsset(asset);
        if (!loader->VerifyAssetVersion()) {
            // Download loaders wait for DownloadAll, which reads each file back after its
            // transfer.
            downloadRequests.push_back(std::move(loader));
        } else if (IsAssetLoaded(asset.ver, asset.name)) {
            // StopAllProcess has just emptied the versions, so this is met only by a table listed
            // twice whose first entry was already collected in this loop.
            continue;
        } else if (Collect(*loader)) {
            loadRequests.push_back(std::move(loader));
        } else {
            LogError("Loading of localisation asset from disk failed for " + asset.name);
        }
    }
    // When a download is due, tables already read from disk wait for it, because DownloadAll
    // applies them all in one go. With none due they are applied at once.
    if (!downloadRequests.empty()) {
        downloadIndex = 0;
        Start(DownloadAll());
    } else if (!localisations.empty()) {
        Load();
    }
}

bool DynamicLocalisation::Collect(AssetLoader& loader) {
    std::optional<localisation::TextTable> table = loader.LoadAsset();
    if (!table) {
        // Or it would count as current for ever.
        files::Remove(loader.data.assetPath);
        return false;
    }
    localisations.push_back(std::move(*table));
    // Noted only for a table that was parsed, so IsAssetLoaded never reports one that failed to
    // load.
    localisationAssets[loader.data.assetName] = loader.data.version;
    return true;
}

Routine DynamicLocalisation::DownloadAll() {
    for (; downloadIndex < downloadRequests.size(); ++downloadIndex) {
        // Held here, so that the loader outlives its own transfer.
        const std::shared_ptr<AssetLoader> loader = downloadRequests[downloadIndex];
        Routine download = loader->DownloadAsset();
        // One transfer at a time, in list order. A failed one is passed over and the rest go on.
        co_await download;
        if (loader->IsDownloaded && !Collect(*loader)) {
            LogError("Loading of localisation asset from disk failed after download for " + loader->data.assetName);
        }
    }
    // Whatever was collected is applied, even if some downloads failed; with nothing collected,
    // AssetsLoaded is not raised.
    if (!localisations.empty()) Load();
}

void DynamicLocalisation::Load() {
    // The exchange leaves `localisations` empty, so a later list does not start with tables
    // already handed over.
    localisation::SetExtraTables(std::exchange(localisations, {}));
    UnloadAll();
    AssetsLoaded();
}

void LocalisationRemoteData::OnStart() {
    Self().KeepAcrossLoads();
    // The stored list serves at once, without waiting for the network; the subscription below
    // repeats the work after each fetch.
    LoadDynamicLocalisation();
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Add(*this,
                                                                   &LocalisationRemoteData::LoadDynamicLocalisation);
}

void LocalisationRemoteData::OnDestroy() {
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Remove(*this);
}

void LocalisationRemoteData::LoadDynamicLocalisation() {
    const std::string stored = VNLGameConstants::LocalisationAssetData.Get();
    if (stored.empty()) return;
    const Json list = intake::Document("textTableList", stored).document.value_or(Json());
    RemoteDataModel model;
    for (const Json& entry : list["assets"].Items()) {
        // Type 0 is a bundle and 1 a CSV file. Other numbers pass through here and are skipped,
        // with a log entry, by AddLocalisations.
        model.assets.push_back({entry["ver"].Int(), static_cast<Type>(entry["type"].Int()), entry["name"].String(),
                                entry["url"].String()});
    }
    // Instance is set in DynamicLocalisation::OnCreate, so that component must exist before a
    // stored list is handled.
    DynamicLocalisation::Instance->AddLocalisations(model.assets);
}
