#include "game/content/handler/bundle_requests.h"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/base/strings.h"
#include "game/content/agents/delivery_agents.h"
#include "game/content/handler/asset_handler.h"

namespace VNL::AssetBundleHandler {
namespace {

using State = Processes::RequestBase::State;

const char* StateName(State state) {
    static constexpr const char* kNames[] = {"READY", "PROCESSING", "COMPLETED", "ERROR", "ABORTED", "TIMED_OUT"};
    return kNames[static_cast<int>(state)];
}

/// The packs still heard by a request that asked, each with the way to stop hearing it. The request and its pack hold
/// each other until the pack ends; when the handler shuts down first, these let both go.
std::unordered_map<const void*, std::function<void()>>& Heard() {
    static std::unordered_map<const void*, std::function<void()>> heard;
    return heard;
}

/// Lets the request that asked hear the pack: started, progress and failure as they come, completion through
/// `completed`. The pack's callbacks hold the request until the pack has ended, and are then let go.
template <class Asking, class Completed>
void Forward(const std::shared_ptr<BundlePackRequest>& pack, const std::shared_ptr<Asking>& self, Completed completed) {
    BundlePackRequest* heard = pack.get();
    const auto leave = [heard, owner = self.get()] {
        Heard().erase(owner);
        heard->OnStarted.Remove(*owner);
        heard->OnProgress.Remove(*owner);
        heard->OnCompleted.Remove(*owner);
        heard->OnFailed.Remove(*owner);
    };
    // Both are held while the callbacks go, so that neither ends in the middle of it.
    Heard()[self.get()] = [pack = std::weak_ptr(pack), asking = std::weak_ptr(self), leave] {
        const std::shared_ptr<BundlePackRequest> keptPack = pack.lock();
        const std::shared_ptr<Asking> keptAsking = asking.lock();
        if (keptPack && keptAsking) leave();
    };
    pack->OnStarted.Add(*self, [self] { self->OnStarted(); });
    pack->OnProgress.Add(*self, [self](const std::string& name, float fraction) { self->OnProgress(name, fraction); });
    pack->OnCompleted.Add(*self, [self, leave, completed](const std::vector<AssetBundlePtr>& loaded) {
        leave();
        completed(*self, loaded);
    });
    pack->OnFailed.Add(*self, [self, leave](const std::string& message) {
        leave();
        self->OnFailed(message);
    });
}

}  // namespace

void StopHearingPacks() {
    std::unordered_map<const void*, std::function<void()>> heard;
    heard.swap(Heard());
    for (auto& [owner, stop] : heard) stop();
}

// A pack of bundles.

BundlePackRequest::BundlePackRequest(std::optional<Queue> queue)
    : bundlePriorityQueue(std::move(queue)), totalRequest(bundlePriorityQueue ? bundlePriorityQueue->Count() : 1) {}

float BundlePackRequest::Progress() const {
    // A pack of no bundles is complete from the start.
    if (totalRequest == 0) return 1;
    float inFlight = 0;
    for (const auto& [name, request] : AssetHandler::ActiveBundleRequests()) inFlight += request->Progress();
    return (inFlight + static_cast<float>(requestsCompleted)) / static_cast<float>(totalRequest);
}

std::string BundlePackRequest::PackDownloadStatus() const {
    return Format("{0}/{1}", requestsCompleted, totalRequest);
}

int64_t BundlePackRequest::DownloadedBundleSize() const {
    if (AssetHandler::activeBundleRequestCount() == 0) return downloadedBundleSize;
    float inFlight = 0;
    for (const auto& [name, request] : AssetHandler::ActiveBundleRequests())
        inFlight += request->Progress() * static_cast<float>(request->BundleSize());
    return downloadedBundleSize + static_cast<int64_t>(std::trunc(inFlight));
}

void BundlePackRequest::Send() {
    if (!bundlePriorityQueue) {
        Status = State::ERROR;
        return OnFailed("Error");
    }
    if (keepDownloading) return LogError("Downloading Already in progress");
    keepDownloading = true;
    StartRoutine(Forever(), DownloadBundlePack(std::static_pointer_cast<BundlePackRequest>(shared_from_this())));
}

Routine BundlePackRequest::DownloadBundlePack([[maybe_unused]] std::shared_ptr<BundlePackRequest> self) {
    co_await AssetHandler::WaitForDownloadToStop();
    while (keepDownloading && bundlePriorityQueue->Count() > 0) {
        const std::string name = bundlePriorityQueue->Head();
        // The handler's own handlers on the request (cache the bundle, leave the registry) run before the pack's.
        current = AssetHandler::LoadBundleRequest(name, true);
        bundlePriorityQueue->Dequeue();
        const BundleRequest* request = current.get();
        currentHeard = false;
        current->OnStarted.Add(*this, [this] {
            if (Status == State::PROCESSING) return;
            Status = State::PROCESSING;
            OnStarted();
        });
        current->OnCompleted.Add(*this, [this, request](const AssetBundlePtr& bundle) {
            currentHeard = true;
            BundleCompleted(*request, bundle);
        });
        current->OnProgress.Add(*this,
                                [this](const std::string& bundle, float fraction) { OnProgress(bundle, fraction); });
        current->OnFailed.Add(*this, [this](const std::string& message) {
            currentHeard = true;
            BundleFailed(message);
        });
        co_await NextFrame();
        // A request that another requester has sent already is under way: sending it again would fetch it twice.
        if (!current->WasSent()) current->Send();
        co_await AssetHandler::WaitForDownloadToStop();
        // Another pack that asked for the same bundle meanwhile took this pack's callbacks off the request: its end
        // is read from the request itself.
        if (!currentHeard && current->IsCompleted()) BundleCompleted(*current, AssetHandler::CachedBundle(name));
        if (!currentHeard && current->IsFailed()) BundleFailed(current->FailureMessage());
    }
    if (Status == State::READY) {
        Status = State::COMPLETED;
        OnCompleted(loadedBundles);
        Log("Already Downloaded");
    }
    Log(Format("Download Finished Status:  {0}", StateName(Status)));
}

void BundlePackRequest::BundleCompleted(const BundleRequest& request, const AssetBundlePtr& bundle) {
    ++requestsCompleted;
    downloadedBundleSize += request.BundleSize();
    loadedBundles.push_back(bundle);
    if (requestsCompleted == totalRequest && Status != State::COMPLETED) {
        Status = State::COMPLETED;
        OnCompleted(loadedBundles);
        keepDownloading = false;
    }
}

void BundlePackRequest::BundleFailed(const std::string& message) {
    keepDownloading = false;
    if (IsFailed()) return;
    Status = State::ERROR;
    OnFailed(message);
}

void BundlePackRequest::Stop() {
    keepDownloading = false;
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    AssetHandler::StopDownload();
}

void BundlePackRequest::GetSize(Callback<float> progress, Callback<int64_t> contentLength) {
    if (!bundlePriorityQueue) return contentLength(-1);
    cancellationTokenSource = CancellationSource();
    StartRoutine(Forever(), MeasureSize(std::static_pointer_cast<BundlePackRequest>(shared_from_this()),
                                        std::move(progress), std::move(contentLength), *cancellationTokenSource));
}

Routine BundlePackRequest::MeasureSize([[maybe_unused]] std::shared_ptr<BundlePackRequest> self,
                                       Callback<float> progress, Callback<int64_t> contentLength,
                                       CancellationSource cancellation) {
    int64_t total = 0;
    int counted = 0;
    if (cancellation.IsCancellationRequested()) co_return;
    const CancellationSource* stopped = &cancellation;
    for (const std::string& name : bundlePriorityQueue->Items()) {
        // The agent may answer after a stop has ended this routine: the answer lives apart from it. The condition
        // sees it, the error and the cancellation through plain pointers.
        const auto answer = std::make_shared<std::optional<int64_t>>();
        const auto error = std::make_shared<bool>(false);
        const std::optional<int64_t>* answered = answer.get();
        const bool* failed = error.get();
        AssetHandler::Agent().GetSize(name, cancellation, {*this, [answer](int64_t bytes) { *answer = bytes; }},
                                      {*this, [error](const std::string&) { *error = true; }});
        co_await Until([answered, failed, stopped] {
            return answered->has_value() || *failed || stopped->IsCancellationRequested();
        });
        // A stopped measurement, or one whose size could not be had, ends without an answer.
        if (cancellation.IsCancellationRequested() || *error) co_return;
        if (**answer <= 0) co_return contentLength(-1);
        total += **answer;
        ++counted;
        const float fraction = static_cast<float>(counted) / static_cast<float>(totalRequest);
        progress(fraction);
        Log(Format("Size for {0}: {1}\n Progress: {2}", name, **answer, fraction));
    }
    contentLength(total);
}

// One asset.

AssetRequest::AssetRequest(std::string asset, std::string bundle)
    : assetName(std::move(asset)),
      bundleName(std::move(bundle)),
      bundlesRequired(AssetHandler::GetBundleNamesRequired(assetName)),
      bundlePackRequest(AssetHandler::LoadBundlePackRequest(bundlesRequired, true, true)) {}

float AssetRequest::Progress() const {
    return bundlePackRequest->Progress();
}

std::string AssetRequest::AssetDownloadStatus() const {
    return bundlePackRequest->PackDownloadStatus();
}

void AssetRequest::Send() {
    if (bundlesRequired.empty()) return OnFailed("Manifest Not Loaded");
    AssetBundlePtr cached;
    if (AssetHandler::IsAssetCached(assetName, &cached)) {
        Log("Asset " + assetName + " already cached");
        return OnCompleted(cached);
    }
    Log("Loading " + assetName + " from " + bundleName);
    Forward(bundlePackRequest, shared_from_this(), [](AssetRequest& self, const std::vector<AssetBundlePtr>& loaded) {
        const auto own = std::ranges::find_if(
            loaded, [&self](const AssetBundlePtr& bundle) { return bundle && bundle->Name() == self.bundleName; });
        if (own != loaded.end()) self.OnCompleted(*own);
    });
    bundlePackRequest->Send();
}

void AssetRequest::Stop() {
    bundlePackRequest->Stop();
}

// Several assets.

AssetPackRequest::AssetPackRequest(std::vector<std::string> assets)
    : assetNames(std::move(assets)),
      bundlesRequired(AssetHandler::GetBundleNamesRequired(assetNames)),
      bundlePackRequest(AssetHandler::LoadBundlePackRequest(bundlesRequired, true, true)) {}

float AssetPackRequest::Progress() const {
    return bundlePackRequest->Progress();
}

std::string AssetPackRequest::PackDownloadStatus() const {
    return bundlePackRequest->PackDownloadStatus();
}

void AssetPackRequest::GetSize(Callback<float> progress, Callback<int64_t> contentLength) {
    bundlePackRequest->GetSize(std::move(progress), std::move(contentLength));
}

void AssetPackRequest::Send() {
    if (bundlesRequired.empty()) return OnFailed("Manifest Not Loaded");
    Forward(bundlePackRequest, std::static_pointer_cast<AssetPackRequest>(shared_from_this()),
            [](AssetPackRequest& self, const std::vector<AssetBundlePtr>& loaded) { self.OnCompleted(loaded); });
    bundlePackRequest->Send();
}

void AssetPackRequest::Stop() {
    bundlePackRequest->Stop();
}

}  // namespace VNL::AssetBundleHandler
