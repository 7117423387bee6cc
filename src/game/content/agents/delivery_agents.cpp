#include "game/content/agents/delivery_agents.h"

#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/content/agents/asset_pack_store.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/handler/asset_delivery_requests.h"

namespace VNL::AssetBundleHandler {

using Downloader::CacheManager;
using Downloader::DownloadManager;
using namespace AssetDeliveryRequests;

// Local files.

bool LocalDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    return files::IsSafeName(bundleName) && files::Exists(localPath + "/" + bundleName);
}

void LocalDeliveryAgent::GetSize(const std::string& bundleName, Callback<int64_t> size) {
    size(IsDownloaded(bundleName) ? files::Size(localPath + "/" + bundleName) : -1);
}

std::shared_ptr<BundleRequest> LocalDeliveryAgent::GetBundleRequest(const std::string& bundleName, bool loadFromClient,
                                                                    bool isBundleCaching) {
    return std::make_shared<LocalBundleRequest>(bundleName, localPath, loadFromClient, isBundleCaching);
}

// The content server.

ContentDeliveryAgent::ContentDeliveryAgent() {
    LogInfo("Initialising Agent");
    if (!DownloadManager::IsInitialized()) DownloadManager::Initialize();
    if (!AssetHandler::BaseUrl().empty()) DownloadManager::SetRemoteBaseUrl(AssetHandler::BaseUrl());
    DownloadManager::SetClientPath(assets::Folder() + "/" + AssetHandler::Config().clientFolderName);
    DownloadManager::SetRelativeDownloadPath(AssetHandler::PlatformName());
}

bool ContentDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    if (AssetHandler::GetBundleLocation(bundleName) == Locations::CLIENT)
        return !AssetHandler::ClientPath(bundleName).empty();
    return DownloadManager::IsFileDownloaded(DownloadManager::AddressOf(bundleName));
}

void ContentDeliveryAgent::GetSize(const std::string& bundleName, Callback<int64_t> size) {
    if (IsDownloaded(bundleName)) return size(0);
    DownloadManager::GetContentSize(DownloadManager::AddressOf(bundleName), std::move(size));
}

std::shared_ptr<BundleRequest> ContentDeliveryAgent::GetBundleRequest(const std::string& bundleName,
                                                                      bool loadFromClient, bool isBundleCaching) {
    return std::make_shared<ContentDeliveryBundleRequest>(bundleName, loadFromClient, isBundleCaching);
}

void ContentDeliveryAgent::Discard(const std::string& bundleName) {
    if (AssetHandler::GetBundleLocation(bundleName) != Locations::CLIENT)
        CacheManager::DeleteCacheFile(DownloadManager::AddressOf(bundleName));
}

void ContentDeliveryAgent::ClearCache() {
    CacheManager::ClearAllCache();
}

// The store.

bool PlayAssetDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    if (std::ranges::count(installTimeAssetPackNames, bundleName)) return !AssetHandler::ClientPath(bundleName).empty();
    return AssetPackStore::IsDelivered(bundleName);
}

void PlayAssetDeliveryAgent::GetSize(const std::string& bundleName, Callback<int64_t> size) {
    // The store answers 0 for what it cannot measure.
    size(IsDownloaded(bundleName) ? 0 : std::max<int64_t>(0, AssetPackStore::GetDownloadSize(bundleName)));
}

std::shared_ptr<BundleRequest> PlayAssetDeliveryAgent::GetBundleRequest(const std::string& bundleName,
                                                                        bool loadFromClient, bool isBundleCaching) {
    // Install-time packs come with the app.
    if (std::ranges::count(installTimeAssetPackNames, bundleName))
        return std::make_shared<LocalBundleRequest>(bundleName, AssetHandler::ClientFolder(), loadFromClient,
                                                    isBundleCaching);
    return std::make_shared<PlayAssetDeliveryBundleRequest>(bundleName, loadFromClient, isBundleCaching);
}

void PlayAssetDeliveryAgent::Discard(const std::string& bundleName) {
    AssetPackStore::RemoveAssetPack(bundleName);
}

void PlayAssetDeliveryAgent::ClearCache() {
    for (const std::string& pack : onDemandAssetPackNames) {
        if (AssetPackStore::RemoveAssetPack(pack)) LogInfo("Removed " + pack + " Successfully");
    }
}

// Both.

IAssetDeliveryAgent& CombineAssetDeliveryAgent::For(const std::string& bundleName) {
    const AssetDeliveryAgentTypes kind = AssetHandler::GetDeliveryAgentType(bundleName);
    return kind == AssetDeliveryAgentTypes::CONTENT_DELIVERY ? *onDemandDeliveryAgent : *playAssetDeliveryAgent;
}

bool CombineAssetDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    if (AssetHandler::GetDeliveryAgentType(bundleName) == AssetDeliveryAgentTypes::COMBINE_DELIVERY) return false;
    return For(bundleName).IsDownloaded(bundleName);
}

void CombineAssetDeliveryAgent::GetSize(const std::string& bundleName, Callback<int64_t> size) {
    if (AssetHandler::GetDeliveryAgentType(bundleName) != AssetDeliveryAgentTypes::COMBINE_DELIVERY)
        return For(bundleName).GetSize(bundleName, std::move(size));
    // A bundle of no known package: what both sources would take.
    IAssetDeliveryAgent* content = onDemandDeliveryAgent.get();
    playAssetDeliveryAgent->GetSize(
        bundleName, {Forever(), [content, bundleName, size](int64_t store) {
                         content->GetSize(bundleName, {Forever(), [store, size](int64_t more) {
                                                           size(store < 0 || more < 0 ? -1 : store + more);
                                                       }});
                     }});
}

std::shared_ptr<BundleRequest> CombineAssetDeliveryAgent::GetBundleRequest(const std::string& bundleName,
                                                                           bool loadFromClient, bool isBundleCaching) {
    return For(bundleName).GetBundleRequest(bundleName, loadFromClient, isBundleCaching);
}

void CombineAssetDeliveryAgent::ClearCache() {
    playAssetDeliveryAgent->ClearCache();
    onDemandDeliveryAgent->ClearCache();
}

}  // namespace VNL::AssetBundleHandler
