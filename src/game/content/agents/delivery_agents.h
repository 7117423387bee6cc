#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "game/content/downloader/download_manager.h"
#include "game/content/handler/asset_handler.h"
#include "game/content/handler/bundle_request.h"

namespace VNL::AssetBundleHandler {

/// One source of bundles: says whether a bundle is on the device and how large its download is, and makes the
/// request that brings its file. The handler holds the one its configuration chooses.
class IAssetDeliveryAgent {
public:
    virtual ~IAssetDeliveryAgent() = default;
    /// Tells `ready` whether the source can deliver.
    virtual void Initialise(Callback<bool> ready) = 0;
    virtual bool IsDownloaded(const std::string& bundleName) = 0;
    /// Ends with the bytes of the bundle's download through `size`, or with an error through `failed` (with why):
    /// the size cannot be had, or `cancellation` was cancelled while the source was asked.
    virtual void GetSize(const std::string& bundleName, CancellationSource cancellation, Callback<int64_t> size,
                         Callback<const std::string&> failed = {}) = 0;
    /// A request for the bundle from this source, not yet sent.
    virtual std::shared_ptr<BundleRequest> GetBundleRequest(const std::string& bundleName, bool loadFromClient,
                                                            bool isBundleCaching) = 0;
    /// Removes what the source keeps on the device.
    virtual void ClearCache(AssetDeliveryAgentTypes kind = AssetDeliveryAgentTypes::COMBINE_DELIVERY) = 0;
    /// Shuts the source down as the handler goes away.
    virtual void Quit(AssetDeliveryAgentTypes kind = AssetDeliveryAgentTypes::COMBINE_DELIVERY) = 0;
    /// Forgets a file that turned out not to be a bundle, so that the next request fetches it again.
    virtual void Discard(const std::string& bundleName) = 0;

protected:
    /// Both open the line with the agent's full type name in capitals.
    virtual void Log(std::string_view message) const;
    virtual void LogError(std::string_view message) const;
};

/// Bundle files in a folder of their own: the app's package.
class LocalDeliveryAgent : public IAssetDeliveryAgent {
public:
    explicit LocalDeliveryAgent(std::string localPath);

    /// Ready a frame later.
    void Initialise(Callback<bool> ready) override;
    bool IsDownloaded(const std::string& bundleName) override;
    void GetSize(const std::string& bundleName, CancellationSource cancellation, Callback<int64_t> size,
                 Callback<const std::string&> failed) override;
    std::shared_ptr<BundleRequest> GetBundleRequest(const std::string& bundleName, bool loadFromClient,
                                                    bool isBundleCaching) override;
    void ClearCache(AssetDeliveryAgentTypes kind) override;
    void Quit(AssetDeliveryAgentTypes kind) override;
    void Discard(const std::string&) override {}

private:
    std::string localPath;  ///< Ends with the platform folder.
};

/// Bundles from the content server through the downloader and its cache, or from the app's package for those whose
/// package ships with the app.
class ContentDeliveryAgent : public IAssetDeliveryAgent {
public:
    ContentDeliveryAgent(std::string baseUrl, std::string relativeDownloadPath, std::string clientPath)
        : baseUrl(std::move(baseUrl)),
          relativeDownloadPath(std::move(relativeDownloadPath)),
          clientPath(std::move(clientPath)) {}

    /// Waits for the downloader, then gives it the content address, the app's folder and the platform folder.
    void Initialise(Callback<bool> ready) override;
    bool IsDownloaded(const std::string& bundleName) override;
    void GetSize(const std::string& bundleName, CancellationSource cancellation, Callback<int64_t> size,
                 Callback<const std::string&> failed) override;
    std::shared_ptr<BundleRequest> GetBundleRequest(const std::string& bundleName, bool loadFromClient,
                                                    bool isBundleCaching) override;
    /// The whole download cache, whatever kind is named.
    void ClearCache(AssetDeliveryAgentTypes kind) override;
    void Quit(AssetDeliveryAgentTypes kind) override;
    void Discard(const std::string& bundleName) override;

private:
    std::string baseUrl;               ///< The content server's base address; empty leaves the downloader's own.
    std::string relativeDownloadPath;  ///< The platform folder.
    std::string clientPath;            ///< The folder of the bundles inside the app package.
};

/// Bundles from the store's asset-pack delivery: install-time packs come with the app, on-demand packs are fetched
/// by the store. Each bundle travels in a pack of its name.
class PlayAssetDeliveryAgent : public IAssetDeliveryAgent {
public:
    PlayAssetDeliveryAgent(std::vector<std::string> installTime, std::vector<std::string> onDemand)
        : installTimeAssetPackNames(std::move(installTime)), onDemandAssetPackNames(std::move(onDemand)) {}

    /// Ready once every install-time pack is loaded into the handler's memory.
    void Initialise(Callback<bool> ready) override;
    bool IsDownloaded(const std::string& bundleName) override;
    void GetSize(const std::string& bundleName, CancellationSource cancellation, Callback<int64_t> size,
                 Callback<const std::string&> failed) override;
    std::shared_ptr<BundleRequest> GetBundleRequest(const std::string& bundleName, bool loadFromClient,
                                                    bool isBundleCaching) override;
    /// Removes the on-demand packs; install-time packs stay.
    void ClearCache(AssetDeliveryAgentTypes kind) override;
    void Quit(AssetDeliveryAgentTypes kind) override;
    void Discard(const std::string& bundleName) override;

private:
    Routine LoadInstallTimeAssetBundlePacks(Callback<bool> ready);
    /// Asks the store to remove each on-demand pack; a failure goes only to the log.
    void RemoveOnDemandAssetPacks();

    std::vector<std::string> installTimeAssetPackNames, onDemandAssetPackNames;
};

/// Sends each bundle to the content agent or the store agent, by the delivery kind of the package that lists it.
class CombineAssetDeliveryAgent : public IAssetDeliveryAgent {
public:
    /// Both parts come from the handler: the content agent at that address, and the store agent, or the local one
    /// inside the development editor.
    explicit CombineAssetDeliveryAgent(const std::string& baseUrl);
    CombineAssetDeliveryAgent(std::shared_ptr<IAssetDeliveryAgent> content, std::shared_ptr<IAssetDeliveryAgent> store)
        : onDemandDeliveryAgent(std::move(content)), playAssetDeliveryAgent(std::move(store)) {}

    /// The store first, so that its install-time bundles are loaded before the downloader starts; ready when both are.
    void Initialise(Callback<bool> ready) override;
    bool IsDownloaded(const std::string& bundleName) override;
    void GetSize(const std::string& bundleName, CancellationSource cancellation, Callback<int64_t> size,
                 Callback<const std::string&> failed) override;
    std::shared_ptr<BundleRequest> GetBundleRequest(const std::string& bundleName, bool loadFromClient,
                                                    bool isBundleCaching) override;
    void ClearCache(AssetDeliveryAgentTypes kind) override;
    void Quit(AssetDeliveryAgentTypes kind) override;
    void Discard(const std::string& bundleName) override { For(bundleName).Discard(bundleName); }

private:
    IAssetDeliveryAgent& For(const std::string& bundleName);

    std::shared_ptr<IAssetDeliveryAgent> onDemandDeliveryAgent, playAssetDeliveryAgent;
};

}  // namespace VNL::AssetBundleHandler
