#pragma once

#include <memory>
#include <string>

#include "game/content/agents/asset_pack_store.h"
#include "game/content/handler/bundle_request.h"

namespace VNL::Downloader {
class DownloadProcess;
}

namespace VNL::AssetBundleHandler::AssetDeliveryRequests {

/// A bundle file through the downloader and its cache, or, for a bundle of the app package, from the app's folder as
/// the downloader resolves it; then opened from the local file. A downloaded file that does not open as this bundle is
/// deleted from the cache, so that the next attempt downloads it again.
class ContentDeliveryBundleRequest : public BundleRequest {
public:
    using BundleRequest::BundleRequest;

    int64_t DownloadedBytes() const override;
    void GetBundleAsync(Callback<const AssetBundlePtr&> done) override;
    /// Stops the download, which then fails the request with "Aborted".
    void Stop() override;

protected:
    void SetupBundleDownloadProcess() override;

private:
    /// Opens the downloaded file and completes; the request is COMPLETED from the start of it.
    Routine Complete(std::shared_ptr<ContentDeliveryBundleRequest> self, std::string path);
    Routine Await(std::shared_ptr<ContentDeliveryBundleRequest> self, Callback<const AssetBundlePtr&> done);

    /// Stops hearing the process, which others may still hear.
    void LeaveProcess();

    std::shared_ptr<Downloader::DownloadProcess> bundleDownloadProcess;
    int64_t downloadedBytes = 0;
    bool transferred = false;      ///< This request's file came over the network.
    bool downloadedAgain = false;  ///< A spoilt file on the device has been fetched anew once.
};

/// A bundle file in a local folder, opened where it lies.
class LocalBundleRequest : public BundleRequest {
public:
    LocalBundleRequest(std::string bundleName, std::string localPath, bool loadFromClient, bool isBundleCaching)
        : BundleRequest(std::move(bundleName), loadFromClient, isBundleCaching), localPath(std::move(localPath)) {}

    void GetBundleAsync(Callback<const AssetBundlePtr&> done) override;

protected:
    void SetupBundleDownloadProcess() override;

private:
    Routine Load(std::shared_ptr<LocalBundleRequest> self, Callback<const AssetBundlePtr&> done);

    std::string localPath;
};

/// A bundle from the store's asset-pack delivery, which downloads and opens it. While the store waits for Wi-Fi the
/// player is asked whether to use mobile data, and asked again about a second later after each refusal.
class PlayAssetDeliveryBundleRequest : public BundleRequest {
public:
    using BundleRequest::BundleRequest;

    void GetBundleAsync(Callback<const AssetBundlePtr&> done) override;
    /// Asks the store to cancel; the request then fails with "Canceled".
    void Stop() override;
    AssetPackStore::AssetDeliveryStatus DeliveryStatus() const { return deliveryStatus; }

protected:
    void SetupBundleDownloadProcess() override;

private:
    Routine Retrieve(std::shared_ptr<PlayAssetDeliveryBundleRequest> self, bool raiseStarted,
                     Callback<const AssetBundlePtr&> done);
    Routine UpdateBundleDownloadProcess(std::shared_ptr<PlayAssetDeliveryBundleRequest> self);
    Routine CellularDataDownloadPermission(std::shared_ptr<PlayAssetDeliveryBundleRequest> self);

    std::shared_ptr<AssetPackStore::AssetBundleRequest> playAssetBundleRequest;
    AssetPackStore::AssetDeliveryStatus deliveryStatus = AssetPackStore::AssetDeliveryStatus::Pending;
};

}  // namespace VNL::AssetBundleHandler::AssetDeliveryRequests
