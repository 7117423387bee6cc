#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "game/content/bundles/asset_bundle.h"
#include "game/content/downloader/network_connectivity.h"
#include "game/core/lib/request.h"

namespace VNL::AssetBundleHandler {

/// Fetches one bundle by name from one source and hands the loaded bundle over. Sent, it reports through its
/// callbacks; awaited (`GetBundleAsync`), it completes with the bundle or with none. A finished request is not
/// restarted: a new attempt is a new request.
class BundleRequest : public Processes::Request<AssetBundlePtr>, public std::enable_shared_from_this<BundleRequest> {
public:
    BundleRequest(std::string bundleName, bool loadFromClient, bool isBundleCaching)
        : bundleName(std::move(bundleName)), isBundleCaching(isBundleCaching), loadFromClient(loadFromClient) {}

    const std::string& BundleName() const { return bundleName; }
    float Progress() const override { return progress; }
    /// Bytes, as `GetSize` last measured them; 0 until then.
    int64_t BundleSize() const { return bundleSize; }
    bool IsBundleCaching() const { return isBundleCaching; }
    /// The message of the failure, once it has failed.
    const std::string& FailureMessage() const { return failure; }
    /// Whether `Send` has been called; a request is sent once.
    bool WasSent() const { return sent; }
    /// Bytes brought from the source so far.
    virtual int64_t DownloadedBytes() const { return 0; }

    /// Fails at once for an empty name, completes at once with a bundle already in the handler's memory, else sets
    /// the variant's source going.
    void Send() override;
    /// Completes with the loaded bundle, or with none when the request failed.
    virtual void GetBundleAsync(Callback<const AssetBundlePtr&> done);
    /// Asks the handler's delivery agent for the bundle's download size and keeps it in `BundleSize`. Once
    /// `cancellation` is cancelled the answer is dropped: the size is not kept and `size` is not called.
    void GetSize(CancellationSource cancellation, Callback<int64_t> size);

protected:
    virtual void SetupBundleDownloadProcess() {}
    void BundleDownloadComplete(const AssetBundlePtr& bundle);
    void BundleDownloadError(const std::string& message);
    void UpdateProgress(float value);

    /// The result of opening a bundle file: the bundle, or why there is none.
    struct Opened {
        AssetBundlePtr bundle;
        std::string error;
    };
    /// Opens the file as the bundle of this request's name, off the main thread; `reporter`, when given, hears the
    /// progress of the open.
    Routine LoadBundleFromFile(std::string path, std::shared_ptr<Opened> opened, Callback<float> reporter = {});

    std::string bundleName;
    bool isBundleCaching, loadFromClient;
    int64_t bundleSize = 0;
    std::string failure;
    RoutineHandle routine;
    bool sent = false;
};

}  // namespace VNL::AssetBundleHandler
