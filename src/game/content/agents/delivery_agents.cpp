#include "game/content/agents/delivery_agents.h"

#include <typeinfo>

#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/content/agents/asset_pack_store.h"
#include "game/content/bundles/utility.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/handler/asset_delivery_requests.h"
#include "game/content/handler/bundle_requests.h"

namespace VNL::AssetBundleHandler {

using Downloader::CacheManager;
using Downloader::DownloadManager;
using namespace AssetDeliveryRequests;

namespace {

const char* Word(bool value) {
    return value ? "True" : "False";
}

std::string RequestLine(const std::string& bundleName, bool loadFromClient, bool isBundleCaching) {
    return Format("GetBundleRequest => assetName {0}, loadFromClient = {1}, isBundleCaching = {2}", bundleName,
                  Word(loadFromClient), Word(isBundleCaching));
}

}  // namespace

void IAssetDeliveryAgent::Log(std::string_view message) const {
    LogInfo(Processes::PrefixedLine(typeid(*this), message));
}

void IAssetDeliveryAgent::LogError(std::string_view message) const {
    ::LogError(Processes::PrefixedLine(typeid(*this), message));
}

// Local files.

LocalDeliveryAgent::LocalDeliveryAgent(std::string path) : localPath(std::move(path)) {
    Log("LocalDeliveryAgent localPath = " + localPath);
}

void LocalDeliveryAgent::Initialise(Callback<bool> ready) {
    Log("Initialising Agent");
    StartRoutine(Forever(), [](Callback<bool> ready) -> Routine {
        co_await NextFrame();
        ready(true);
    }(std::move(ready)));
}

bool LocalDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    Log("IsDownloaded localPath = " + localPath + " :: assetName = " + bundleName);
    const std::string path = localPath + "/" + bundleName;
    const bool found = files::IsSafeName(bundleName) && files::Exists(path);
    Log(Format("IsDownloaded assetPath = {0} :: {1}", path, Word(found)));
    return found;
}

void LocalDeliveryAgent::GetSize(const std::string& bundleName, Callback<int64_t> size) {
    const int64_t length = IsDownloaded(bundleName) ? files::Size(localPath + "/" + bundleName) : -1;
    Log(Format("GetSize assetName = {0} SIZE = {1}", bundleName, length));
    size(length);
}

std::shared_ptr<BundleRequest> LocalDeliveryAgent::GetBundleRequest(const std::string& bundleName, bool loadFromClient,
                                                                    bool isBundleCaching) {
    Log(RequestLine(bundleName, loadFromClient, isBundleCaching));
    return std::make_shared<LocalBundleRequest>(bundleName, localPath, loadFromClient, isBundleCaching);
}

void LocalDeliveryAgent::ClearCache(AssetDeliveryAgentTypes kind) {
    Log(Format("ClearCache agentType = {0}", EnumName(kind)));
}

void LocalDeliveryAgent::Quit(AssetDeliveryAgentTypes kind) {
    Log(Format("Quit agentType = {0}", EnumName(kind)));
}

// The content server.

namespace {

/// Waits for the downloader to read its configuration, then gives it the addresses, which it takes only from then on.
Routine InitialiseDownloader(Callback<bool> ready) {
    co_await DownloadManager::Instance().Initialize();
    if (!AssetHandler::BaseUrl().empty()) DownloadManager::Instance().SetRemoteBaseUrl(AssetHandler::BaseUrl());
    DownloadManager::Instance().SetClientPath(assets::Folder() + "/" + AssetHandler::Config().clientFolderName);
    DownloadManager::Instance().SetRelativeDownloadPath(AssetHandler::PlatformName());
    if (ready) ready(true);
}

}  // namespace

void ContentDeliveryAgent::Initialise(Callback<bool> ready) {
    Log("Initialising Agent");
    StartRoutine(Forever(), InitialiseDownloader(std::move(ready)));
}

bool ContentDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    Log("IsDownloaded " + bundleName);
    if (AssetHandler::GetBundleLocation(bundleName) == Locations::CLIENT)
        return !AssetHandler::ClientPath(bundleName).empty();
    return DownloadManager::Instance().IsFileDownloaded(bundleName);
}

void ContentDeliveryAgent::GetSize(const std::string& bundleName, Callback<int64_t> size) {
    // The index's length for a file it knows, else the server's.
    const std::shared_ptr<Downloader::DownloadProcess> query = DownloadManager::Instance().GetContentSize(bundleName);
    if (!query) return size(-1);
    StartRoutine(
        Forever(),
        [](std::shared_ptr<Downloader::DownloadProcess> query, std::string name, Callback<int64_t> size) -> Routine {
            co_await query->GetDownloadLength();
            LogInfo(Processes::PrefixedLine(typeid(ContentDeliveryAgent), Format("GetSize assetName = {0} SIZE = {1}",
                                                                                 name, query->DownloadLength())));
            size(query->DownloadLength());
        }(query, bundleName, std::move(size)));
}

std::shared_ptr<BundleRequest> ContentDeliveryAgent::GetBundleRequest(const std::string& bundleName,
                                                                      bool loadFromClient, bool isBundleCaching) {
    Log(RequestLine(bundleName, loadFromClient, isBundleCaching));
    return std::make_shared<ContentDeliveryBundleRequest>(bundleName, loadFromClient, isBundleCaching);
}

void ContentDeliveryAgent::Discard(const std::string& bundleName) {
    if (AssetHandler::GetBundleLocation(bundleName) != Locations::CLIENT)
        CacheManager::DeleteCacheFile(DownloadManager::Instance().AddressOf(bundleName));
}

void ContentDeliveryAgent::ClearCache(AssetDeliveryAgentTypes kind) {
    Log(Format("ClearCache agentType = {0}", EnumName(kind)));
    DownloadManager::Instance().ClearAllCache();
}

void ContentDeliveryAgent::Quit(AssetDeliveryAgentTypes kind) {
    Log(Format("Quit agentType = {0}", EnumName(kind)));
    DownloadManager::Instance().OnQuit();
}

// The store.

void PlayAssetDeliveryAgent::Initialise(Callback<bool> ready) {
    Log("Initialise");
    StartRoutine(Forever(), LoadInstallTimeAssetBundlePacks(std::move(ready)));
}

Routine PlayAssetDeliveryAgent::LoadInstallTimeAssetBundlePacks(Callback<bool> ready) {
    Log("LoadInstallTimeAssetBundlePacks");
    // The handler's pack, so that every install-time bundle ends in its memory.
    const std::shared_ptr<BatchBundleRequest> pack =
        AssetHandler::LoadBundlePackRequest(installTimeAssetPackNames, true, true);
    pack->Send();
    // The condition sees the request through a plain pointer; the routine's own variable keeps it alive.
    const BatchBundleRequest* sent = pack.get();
    co_await Until([sent] { return !sent->IsReady() && !sent->IsInProgress(); });
    Log(Format("LoadInstallTimeAssetBundlePacks STATUS: {0}", Word(pack->IsCompleted())));
    if (pack->IsCompleted()) {
        Log("Install-time asset packs loaded");
    } else if (pack->IsFailed()) {
        LogError("Install-time asset packs loading error");
    }
    ready(pack->IsCompleted());
}

bool PlayAssetDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    const bool downloaded = std::ranges::count(installTimeAssetPackNames, bundleName)
                                ? !AssetHandler::ClientPath(bundleName).empty()
                                : AssetPackStore::IsDelivered(bundleName);
    Log(Format("IsDownloaded = {0} {1}", bundleName, Word(downloaded)));
    return downloaded;
}

void PlayAssetDeliveryAgent::GetSize(const std::string& bundleName, Callback<int64_t> size) {
    // The store answers 0 for what it cannot measure.
    const int64_t length =
        IsDownloaded(bundleName) ? 0 : std::max<int64_t>(0, AssetPackStore::GetDownloadSize(bundleName));
    Log(Format("GetSize assetName = {0} SIZE = {1}", bundleName, length));
    size(length);
}

std::shared_ptr<BundleRequest> PlayAssetDeliveryAgent::GetBundleRequest(const std::string& bundleName,
                                                                        bool loadFromClient, bool isBundleCaching) {
    Log(RequestLine(bundleName, loadFromClient, isBundleCaching));
    // What the store delivers is always kept in memory, whatever the caller asked.
    // Install-time packs come with the app.
    if (std::ranges::count(installTimeAssetPackNames, bundleName))
        return std::make_shared<LocalBundleRequest>(bundleName, AssetHandler::ClientFolder(), loadFromClient, true);
    return std::make_shared<PlayAssetDeliveryBundleRequest>(bundleName, loadFromClient, true);
}

void PlayAssetDeliveryAgent::Discard(const std::string& bundleName) {
    AssetPackStore::RemoveAssetPack(bundleName);
}

void PlayAssetDeliveryAgent::ClearCache(AssetDeliveryAgentTypes kind) {
    Log(Format("ClearCache {0}", EnumName(kind)));
    // Install-time packs are never removed.
    for (const std::string& pack : onDemandAssetPackNames) {
        if (AssetPackStore::RemoveAssetPack(pack)) Log("Removed " + pack + " Successfully");
    }
}

void PlayAssetDeliveryAgent::Quit(AssetDeliveryAgentTypes kind) {
    Log(Format("Quit {0}", EnumName(kind)));
}

// Both.

CombineAssetDeliveryAgent::CombineAssetDeliveryAgent(const std::string& baseUrl)
    : onDemandDeliveryAgent(AssetHandler::GetContentDeliveryAgent(baseUrl)),
      playAssetDeliveryAgent(Utility::InDesktopEditor() ? AssetHandler::GetLocalDeliveryAgent()
                                                        : AssetHandler::GetPlayAssetDeliveryAgent()) {}

IAssetDeliveryAgent& CombineAssetDeliveryAgent::For(const std::string& bundleName) {
    const AssetDeliveryAgentTypes kind = AssetHandler::GetDeliveryAgentType(bundleName);
    return kind == AssetDeliveryAgentTypes::CONTENT_DELIVERY ? *onDemandDeliveryAgent : *playAssetDeliveryAgent;
}

void CombineAssetDeliveryAgent::Initialise(Callback<bool> ready) {
    Log("Initialise");
    IAssetDeliveryAgent* content = onDemandDeliveryAgent.get();
    // The content part initialises also when the store's did not.
    playAssetDeliveryAgent->Initialise(
        {Forever(), [content, ready](bool store) {
             content->Initialise({Forever(), [store, ready](bool downloads) { ready(store && downloads); }});
         }});
}

bool CombineAssetDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    const AssetDeliveryAgentTypes kind = AssetHandler::GetDeliveryAgentType(bundleName);
    const bool downloaded =
        kind != AssetDeliveryAgentTypes::COMBINE_DELIVERY && For(bundleName).IsDownloaded(bundleName);
    Log(Format("{0} IsDownloaded = agentType {1}", bundleName, EnumName(kind)));
    return downloaded;
}

void CombineAssetDeliveryAgent::GetSize(const std::string& bundleName, Callback<int64_t> size) {
    const AssetDeliveryAgentTypes kind = AssetHandler::GetDeliveryAgentType(bundleName);
    // The answer may come after this agent has gone, so its line names the type alone.
    const Callback<int64_t> answer{
        Forever(), [bundleName, kind, size](int64_t length) {
            LogInfo(Processes::PrefixedLine(
                typeid(CombineAssetDeliveryAgent),
                Format("GetSize assetName = {0} SIZE = {1} agentType = {2}", bundleName, length, EnumName(kind))));
            size(length);
        }};
    if (kind != AssetDeliveryAgentTypes::COMBINE_DELIVERY) return For(bundleName).GetSize(bundleName, answer);
    // A bundle of no known package: what both sources would take.
    IAssetDeliveryAgent* content = onDemandDeliveryAgent.get();
    playAssetDeliveryAgent->GetSize(
        bundleName, {Forever(), [content, bundleName, answer](int64_t store) {
                         content->GetSize(bundleName, {Forever(), [store, answer](int64_t more) {
                                                           answer(store < 0 || more < 0 ? -1 : store + more);
                                                       }});
                     }});
}

std::shared_ptr<BundleRequest> CombineAssetDeliveryAgent::GetBundleRequest(const std::string& bundleName,
                                                                           bool loadFromClient, bool isBundleCaching) {
    Log(Format("GetBundleRequest => assetName {0}, loadFromClient = {1}, isBundleCaching = {2} agentType = {3}",
               bundleName, Word(loadFromClient), Word(isBundleCaching),
               EnumName(AssetHandler::GetDeliveryAgentType(bundleName))));
    return For(bundleName).GetBundleRequest(bundleName, loadFromClient, isBundleCaching);
}

void CombineAssetDeliveryAgent::ClearCache(AssetDeliveryAgentTypes kind) {
    if (kind != AssetDeliveryAgentTypes::CONTENT_DELIVERY) playAssetDeliveryAgent->ClearCache(kind);
    if (kind != AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY) onDemandDeliveryAgent->ClearCache(kind);
}

void CombineAssetDeliveryAgent::Quit(AssetDeliveryAgentTypes kind) {
    if (kind != AssetDeliveryAgentTypes::CONTENT_DELIVERY) playAssetDeliveryAgent->Quit(kind);
    if (kind != AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY) onDemandDeliveryAgent->Quit(kind);
}

}  // namespace VNL::AssetBundleHandler
