#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "game/content/bundles/asset_bundle.h"
#include "game/content/handler/bundle_request.h"
#include "game/core/lib/request.h"

namespace VNL::AssetBundleHandler {

/// Brings a list of bundles into memory one after another, in the given order, and completes with all of them. A
/// bundle that another request is already bringing is waited for, not asked for twice. Stopping fails it once with
/// "Aborted", whenever it happens.
class BatchBundleRequest : public Processes::Request<std::vector<AssetBundlePtr>>,
                           public std::enable_shared_from_this<BatchBundleRequest> {
public:
    explicit BatchBundleRequest(std::vector<std::string> bundleNames) : bundleNames(std::move(bundleNames)) {}

    const std::vector<std::string>& BundleNames() const { return bundleNames; }
    /// Bytes downloaded so far by this request.
    int64_t DownloadedBundleSize() const;
    float Progress() const override;
    /// Bundles done of all, as "2/5".
    std::string PackDownloadStatus() const;
    /// The bytes still to download, from the server; -1 when it cannot say.
    void GetSize(Callback<float> progress, Callback<int64_t> size);
    void Send() override;
    void Stop() override;

private:
    Routine Run(std::shared_ptr<BatchBundleRequest> self);
    Routine Measure(std::shared_ptr<BatchBundleRequest> self, Callback<float> progress, Callback<int64_t> size);
    void Finish(const std::string& error);

    std::vector<std::string> bundleNames;
    std::vector<AssetBundlePtr> loadedBundles;
    std::shared_ptr<BundleRequest> current;
    RoutineHandle routine;
    int64_t finishedBytes = 0;
    bool hasStarted = false;
};

/// One asset: its bundle and everything that bundle depends on. Completes with the asset's own bundle.
class AssetRequest : public Processes::Request<AssetBundlePtr>, public std::enable_shared_from_this<AssetRequest> {
public:
    explicit AssetRequest(std::string assetName);

    const std::string& AssetName() const { return assetName; }
    void Send() override;
    void Stop() override;

private:
    std::string assetName;
    std::shared_ptr<BatchBundleRequest> batch;
};

}  // namespace VNL::AssetBundleHandler
