#include "game/device/languages/dynamic_localisation.h"

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/text/localisation.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/content/bundles/asset_bundle.h"
#include "game/core/constants/documents.h"
#include "services/services.h"

namespace {

using Type = LocalisationAsset::Type;

constexpr std::string_view ROOT_FOLDER = "Localisation";
constexpr std::string_view KEY_VERSION_PREFIX = "localize_";
constexpr std::string_view kContentRoot = "content/QMZRT/android/1_1/live/";

std::string FileName(const LocalisationAsset& asset) {
    return asset.type == Type::CSV ? asset.name + ".csv" : asset.name;
}

std::string PathOf(const LocalisationAsset& asset) {
    return files::DataPath(Format("{0}/{1}", ROOT_FOLDER, FileName(asset)));
}

std::string AddressOf(const LocalisationAsset& asset) {
    return asset.url.empty() ? services::Url(std::string(kContentRoot) + FileName(asset)) : asset.url;
}

std::string VersionKey(const LocalisationAsset& asset) {
    return std::string(KEY_VERSION_PREFIX) + asset.name;
}

/// The name becomes a path and the address is fetched, and both come from outside.
bool IsAcceptable(const LocalisationAsset& asset) {
    const bool onTheWeb = asset.url.empty() || asset.url.starts_with("https://") || asset.url.starts_with("http://");
    return files::IsSafeName(asset.name) && onTheWeb && (asset.type == Type::CSV || asset.type == Type::BUNDLE);
}

bool VerifyAssetVersion(const LocalisationAsset& asset) {
    return files::Exists(PathOf(asset)) && prefs::GetInt(VersionKey(asset)) == asset.ver;
}

std::optional<localisation::TextTable> LoadAsset(const LocalisationAsset& asset) {
    std::optional<std::string> csv;
    if (asset.type == Type::CSV) {
        csv = files::Read(PathOf(asset));
    } else {
        // A bundled table is its text asset of the table's own name.
        std::string error;
        const auto bundle = VNL::AssetBundleHandler::AssetBundle::Open(PathOf(asset), error);
        const auto* table = bundle ? bundle->Find(asset.name, "text") : nullptr;
        if (table) csv = table->bytes;
        if (!table) LogWarning("Text table " + asset.name + " not in its bundle: " + error);
    }
    return csv ? localisation::ParseTable(*csv) : std::nullopt;
}

}  // namespace

void DynamicLocalisation::OnCreate() {
    Instance = this;
    Self().KeepAcrossLoads();
    files::MakeFolders(files::DataPath(ROOT_FOLDER));
}

bool DynamicLocalisation::IsKnown(const LocalisationAsset& asset) const {
    const auto namesake = std::ranges::find(assetData, asset.name, &LocalisationAsset::name);
    return namesake != assetData.end() && namesake->ver == asset.ver;
}

void DynamicLocalisation::StopAllProcess() {
    StopAllRoutines();
    localisations.clear();
    localisationAssets.clear();
}

void DynamicLocalisation::AddLocalisations(const std::vector<LocalisationAsset>& assets) {
    if (std::ranges::all_of(assets, [this](const LocalisationAsset& asset) { return IsKnown(asset); })) return;
    StopAllProcess();
    assetData = assets;

    std::vector<LocalisationAsset> downloads;
    for (const LocalisationAsset& asset : assets) {
        if (!IsAcceptable(asset)) {
            LogError("Skipping the localisation asset " + asset.name);
        } else if (!VerifyAssetVersion(asset)) {
            downloads.push_back(asset);
        } else if (!Collect(asset)) {
            LogError("Loading of localisation asset from disk failed for " + asset.name);
        }
    }
    Start(DownloadAndLoad(std::move(downloads)));
}

bool DynamicLocalisation::Collect(const LocalisationAsset& asset) {
    std::optional<localisation::TextTable> table = LoadAsset(asset);
    if (!table) {
        // Or it would count as current for ever.
        files::Remove(PathOf(asset));
        return false;
    }
    localisations.push_back(std::move(*table));
    localisationAssets[asset.name] = asset.ver;
    return true;
}

Routine DynamicLocalisation::DownloadAndLoad(std::vector<LocalisationAsset> downloads) {
    for (const LocalisationAsset& asset : downloads) {
        Routine download = Download(asset);
        co_await download;
    }
    if (localisations.empty()) co_return;
    localisation::SetExtraTables(std::exchange(localisations, {}));
    AssetsLoaded();
}

Routine DynamicLocalisation::Download(LocalisationAsset asset) {
    const http::Transfer transfer = http::Get(AddressOf(asset));
    co_await transfer;
    if (!transfer.Result().Succeeded() || !files::Write(PathOf(asset), transfer.Result().body)) {
        LogError("Localisation asset download failed for " + AddressOf(asset));
        co_return;
    }
    prefs::SetInt(VersionKey(asset), asset.ver);
    prefs::Save();
    if (!Collect(asset)) LogError("Loading of localisation asset from disk failed after download for " + asset.name);
}

void LocalisationRemoteData::OnStart() {
    Self().KeepAcrossLoads();
    LoadDynamicLocalisation();
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Add(*this,
                                                                   &LocalisationRemoteData::LoadDynamicLocalisation);
}

void LocalisationRemoteData::LoadDynamicLocalisation() {
    const Json list = Json::Parse(VNLGameConstants::LocalisationAssetData.Get()).value_or(Json());
    std::vector<LocalisationAsset> assets;
    for (const Json& entry : list["assets"].Items()) {
        assets.push_back({entry["ver"].Int(), static_cast<Type>(entry["type"].Int()), entry["name"].String(),
                          entry["url"].String()});
    }
    DynamicLocalisation::Instance->AddLocalisations(assets);
}
