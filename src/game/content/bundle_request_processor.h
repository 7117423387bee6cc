#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "game/content/bundles/asset_bundle.h"
#include "game/content/handler/bundle_requests.h"

namespace VNL::Downloader {
class IDownloadPopupHandler;
}  // namespace VNL::Downloader

/// Ties a bundle request to the caller's callbacks and to a dialog's handler, then sends it. A stopped request only
/// closes the dialog; any other failure reaches the caller first and then the handler.
class BundleRequestProcessor : public VNL::AssetBundleHandler::IBundleRequestProcessor {
public:
    using Bundle = VNL::AssetBundleHandler::AssetBundlePtr;
    using Bundles = std::vector<Bundle>;

    explicit BundleRequestProcessor(std::shared_ptr<VNL::Downloader::IDownloadPopupHandler> handler = nullptr)
        : downloadPopupHandler(std::move(handler)) {}

    void ProcessDownloadRequest(const std::shared_ptr<VNL::AssetBundleHandler::AssetRequest>& request,
                                Callback<const Bundle&> OnRequestSuccess, Action OnRequestFailed) override;
    /// With a total above 0 the dialog shows the share of it; otherwise the request's own progress.
    void ProcessBatchDownloadRequest(const std::shared_ptr<VNL::AssetBundleHandler::BatchBundleRequest>& request,
                                     Callback<const Bundles&> OnRequestSuccess, Action OnRequestFailed,
                                     int64_t totalDownloadSize = 0) override;
    void ProcessContentLengthRequest(const std::shared_ptr<VNL::AssetBundleHandler::BatchBundleRequest>& request,
                                     Callback<int64_t> OnRequestSuccess, Action OnRequestFailed) override;

private:
    std::shared_ptr<VNL::Downloader::IDownloadPopupHandler> downloadPopupHandler;
};
