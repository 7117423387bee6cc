/*
 * Carries a bundle request from sending to its outcome: `Send` settles it at once for an empty
 * name or a cached bundle, and otherwise leaves the work to the variant's
 * `SetupBundleDownloadProcess`. The protected helpers store the new state before raising
 * callbacks, so listeners can read it from the request. Opening a file only fills an `Opened`;
 * completing or failing the request is left to the caller.
 */
#include "game/content/handler/bundle_request.h"

#include <filesystem>

#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "game/content/agents/delivery_agents.h"
#include "game/content/handler/asset_handler.h"

namespace VNL::AssetBundleHandler {

void BundleRequest::Send() {
    // A callback raised below may drop the last outside reference; this one keeps the object alive
    // until `Send` returns.
    const std::shared_ptr<BundleRequest> keep = shared_from_this();
    sent = true;
    if (bundleName.empty()) return BundleDownloadError(bundleName + " not present");
    if (const AssetBundlePtr cached = AssetHandler::CachedBundle(bundleName)) {
        progress = 1;
        return BundleDownloadComplete(cached);
    }
    SetupBundleDownloadProcess();
}

// Still calls `done`, with null, so that a waiting caller is not left hanging.
void BundleRequest::GetBundleAsync(Callback<const AssetBundlePtr&> done) {
    LogError("GetBundleAsync is not implemented for this kind of request");
    done(nullptr);
}

void BundleRequest::GetSize(CancellationSource cancellation, Callback<int64_t> size) {
    const std::shared_ptr<BundleRequest> self = shared_from_this();
    AssetHandler::Agent().GetSize(bundleName, cancellation,
                                  {*this, [self, cancellation, size](int64_t measured) {
                                       if (cancellation.IsCancellationRequested())
                                           return self->LogError("GetSize " + self->bundleName + " Canceled");
                                       self->bundleSize = measured;
                                       size(measured);
                                   }});
}

void BundleRequest::BundleDownloadComplete(const AssetBundlePtr& bundle) {
    Status = State::COMPLETED;
    OnCompleted(bundle);
}

void BundleRequest::BundleDownloadError(const std::string& message) {
    Status = State::ERROR;
    failure = message;
    OnFailed(message);
    LogError(message);
}

void BundleRequest::UpdateProgress(float value) {
    progress = value;
    OnProgress(bundleName, value);
}

Routine BundleRequest::LoadBundleFromFile(std::string path, std::shared_ptr<Opened> opened, Callback<float> reporter) {
    std::error_code ignored;
    Log(Format("LoadBundleFromFile {0} :: path = {1}", std::filesystem::absolute(path, ignored).string(), path));
    if (reporter) reporter(0);
    // Opening reads, checks and unpacks the whole bundle: off the main thread.
    const intake::Work<Opened> opening([path] {
        Opened result;
        result.bundle = AssetBundle::Open(path, result.error);
        return result;
    });
    co_await opening;
    *opened = std::move(opening.Get());
    // A file opened for "cars" whose bundle is named "tracks" yields no bundle and the error
    // `holds "tracks"`.
    if (opened->bundle && opened->bundle->Name() != bundleName) {
        opened->error = Format("holds \"{0}\"", opened->bundle->Name());
        opened->bundle.reset();
    }
    // After a failed open the reporter has heard 0 but never 1.
    if (opened->bundle && reporter) reporter(1);
}

}  // namespace VNL::AssetBundleHandler
