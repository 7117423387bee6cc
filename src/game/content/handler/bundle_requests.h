#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "game/content/bundles/asset_bundle.h"
#include "game/content/bundles/stable_priority_queue.h"
#include "game/content/downloader/network_connectivity.h"
#include "game/content/handler/bundle_request.h"
#include "game/core/lib/request.h"

namespace VNL::AssetBundleHandler {

/// What every request for several bundles answers: a status text, the bytes done and the size still to fetch.
class BatchBundleRequest : public Processes::Request<std::vector<AssetBundlePtr>>,
                           public std::enable_shared_from_this<BatchBundleRequest> {
public:
    virtual std::string PackDownloadStatus() const { return packDownloadStatus; }
    /// Bytes.
    virtual int64_t DownloadedBundleSize() const { return downloadedBundleSize; }
    /// Measures the download: `contentLength` hears the total in bytes, or -1; `progress`, when given, hears the
    /// share measured so far. The base measures nothing and calls neither.
    virtual void GetSize([[maybe_unused]] Callback<float> progress, [[maybe_unused]] Callback<int64_t> contentLength) {}

protected:
    std::string packDownloadStatus;
    int64_t downloadedBundleSize = 0;
};

/// Brings the bundles of a priority queue into memory strictly one after another, each through the handler's one
/// request for that bundle, and completes with the bundles in the order they completed. It stops at the first
/// failure: what loaded before stays loaded, and the rest of the queue is not tried.
/// Lets every request go that still waits on a pack, as the handler shuts down.
void StopHearingPacks();

class BundlePackRequest : public BatchBundleRequest {
public:
    using Queue = StablePriorityQueue<std::string>;

    /// Without a queue (no manifest to order by) the pack fails when it is sent.
    explicit BundlePackRequest(std::optional<Queue> bundlePriorityQueue);

    /// The bundles not started yet, in their order.
    const std::optional<Queue>& BundlePriorityQueue() const { return bundlePriorityQueue; }
    /// The share of the whole pack, counting the requests in flight at the handler.
    float Progress() const override;
    /// "2/5": bundles completed of all.
    std::string PackDownloadStatus() const override;
    /// Bytes of the completed bundles, and the measured share of those in flight.
    int64_t DownloadedBundleSize() const override;
    void GetSize(Callback<float> progress, Callback<int64_t> contentLength) override;
    void Send() override;
    /// Stops every bundle request in flight; the running one then fails the pack with its source's stop message.
    void Stop() override;

private:
    Routine DownloadBundlePack(std::shared_ptr<BundlePackRequest> self);
    Routine MeasureSize(std::shared_ptr<BundlePackRequest> self, Callback<float> progress,
                        Callback<int64_t> contentLength, CancellationSource cancellation);
    void BundleCompleted(const BundleRequest& request, const AssetBundlePtr& bundle);
    void BundleFailed(const std::string& message);

    std::vector<AssetBundlePtr> loadedBundles;
    std::optional<Queue> bundlePriorityQueue;
    int totalRequest;
    int requestsCompleted = 0;
    bool keepDownloading = false;
    std::optional<CancellationSource> cancellationTokenSource;
    std::shared_ptr<BundleRequest> current;  ///< Held until the next one starts.
    bool currentHeard = false;               ///< The current request's end reached this pack.
};

/// The bundle that holds one asset, brought in with every bundle it depends on. Completes with that bundle, not the
/// asset; its own state stays READY, and its progress and status are its pack's.
class AssetRequest : public Processes::Request<AssetBundlePtr>, public std::enable_shared_from_this<AssetRequest> {
public:
    AssetRequest(std::string assetName, std::string bundleName);

    const std::string& AssetName() const { return assetName; }
    const std::string& BundleName() const { return bundleName; }
    const std::vector<std::string>& BundlesRequired() const { return bundlesRequired; }
    float Progress() const override;
    std::string AssetDownloadStatus() const;
    void Send() override;
    void Stop() override;

private:
    std::string assetName, bundleName;
    std::vector<std::string> bundlesRequired;
    std::shared_ptr<BundlePackRequest> bundlePackRequest;
};

/// The bundles of several assets with all they depend on, each once; completes with the pack's whole list.
class AssetPackRequest : public BatchBundleRequest {
public:
    explicit AssetPackRequest(std::vector<std::string> assetNames);

    const std::vector<std::string>& AssetNames() const { return assetNames; }
    const std::vector<std::string>& BundlesRequired() const { return bundlesRequired; }
    float Progress() const override;
    std::string PackDownloadStatus() const override;
    void GetSize(Callback<float> progress, Callback<int64_t> contentLength) override;
    void Send() override;
    void Stop() override;

private:
    std::vector<std::string> assetNames, bundlesRequired;
    std::shared_ptr<BundlePackRequest> bundlePackRequest;
};

/// What ties a request to whoever asked for it: the caller's callbacks, and a dialog where the player must see the
/// download. Results arrive through the callbacks on the main thread; any of them may be empty.
class IBundleRequestProcessor {
public:
    virtual ~IBundleRequestProcessor() = default;
    virtual void ProcessDownloadRequest(const std::shared_ptr<AssetRequest>& request,
                                        Callback<const AssetBundlePtr&> OnRequestSuccess, Action OnRequestFailed) = 0;
    /// `totalDownloadSize` is in bytes; 0 when it is not known.
    virtual void ProcessBatchDownloadRequest(const std::shared_ptr<BatchBundleRequest>& request,
                                             Callback<const std::vector<AssetBundlePtr>&> OnRequestSuccess,
                                             Action OnRequestFailed, int64_t totalDownloadSize = 0) = 0;
    virtual void ProcessContentLengthRequest(const std::shared_ptr<BatchBundleRequest>& request,
                                             Callback<int64_t> OnRequestSuccess, Action OnRequestFailed) = 0;
};

}  // namespace VNL::AssetBundleHandler
