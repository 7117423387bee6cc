#include "game/content/handler/bundle_requests.h"

#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "game/content/agents/delivery_agents.h"
#include "game/content/downloader/download_manager.h"
#include "game/content/handler/asset_handler.h"

namespace VNL::AssetBundleHandler {

using Downloader::DownloadErrorResult;

namespace {

const std::string Aborted = EnumName(DownloadErrorResult::Aborted);

const char* StateName(Processes::RequestBase::State state) {
    static constexpr const char* kNames[] = {"READY", "PROCESSING", "COMPLETED", "ERROR", "ABORTED", "TIMED_OUT"};
    return kNames[static_cast<int>(state)];
}

}  // namespace

// Several bundles.

int64_t BatchBundleRequest::DownloadedBundleSize() const {
    return finishedBytes + (current ? current->DownloadedBytes() : 0);
}

float BatchBundleRequest::Progress() const {
    return progress;
}

std::string BatchBundleRequest::PackDownloadStatus() const {
    return Format("{0}/{1}", loadedBundles.size(), std::max<size_t>(1, bundleNames.size()));
}

void BatchBundleRequest::Send() {
    if (Status == State::PROCESSING) return LogError("Downloading Already in progress");
    if (Status != State::READY) return;
    Status = State::PROCESSING;
    routine = StartRoutine(Forever(), Run(shared_from_this()));
}

void BatchBundleRequest::Stop() {
    if (Status != State::READY && Status != State::PROCESSING) return;
    const std::shared_ptr<BatchBundleRequest> keep = shared_from_this();
    routine.Stop();
    if (current) {
        current->OnStarted.Remove(*this);
        current->OnCompleted.Remove(*this);
        current->OnFailed.Remove(*this);
        current->OnProgress.Remove(*this);
    }
    // Stopping a pack stops every bundle in flight.
    AssetHandler::StopDownload();
    Finish(Aborted);
}

Routine BatchBundleRequest::Run([[maybe_unused]] std::shared_ptr<BatchBundleRequest> self) {
    co_await NextFrame();
    const size_t count = bundleNames.size();
    for (size_t i = 0; i < count; ++i) {
        current = AssetHandler::LoadBundleRequest(bundleNames[i]);
        const BundleRequest* request = current.get();
        // The pack reports started once, with the first of its bundles that starts a transfer.
        current->OnStarted.Add(*this, [this] {
            if (!std::exchange(hasStarted, true)) OnStarted();
        });
        AssetBundlePtr bundle;
        std::string error;
        bool done = false;
        current->OnProgress.Add(*this, [this, i, count](const std::string& name, float fraction) {
            progress = (static_cast<float>(i) + fraction) / static_cast<float>(count);
            OnProgress(name, progress);
        });
        current->OnCompleted.Add(*this, [&](const AssetBundlePtr& loaded) {
            bundle = loaded;
            done = true;
        });
        current->OnFailed.Add(*this, [&](const std::string& message) {
            error = message;
            done = true;
        });
        if (!current->WasSent()) current->Send();
        // Another pack that takes over this bundle's request takes its callbacks too: then the registry tells.
        co_await Until([&done, request] { return done || !AssetHandler::IsRequestActive(request); });
        if (!done) {
            bundle = AssetHandler::CachedBundle(bundleNames[i]);
            if (!bundle)
                error = current->IsFailed() ? current->FailureMessage() : "bundle not Loaded " + bundleNames[i];
        }
        current->OnCompleted.Remove(*this);
        current->OnFailed.Remove(*this);
        current->OnProgress.Remove(*this);
        current->OnStarted.Remove(*this);
        if (!error.empty()) co_return Finish(error);
        finishedBytes += current->DownloadedBytes();
        current.reset();
        loadedBundles.push_back(bundle);
        progress = static_cast<float>(i + 1) / static_cast<float>(count);
        OnProgress(bundleNames[i], progress);
    }
    if (count == 0) Log("Already Downloaded");
    Finish({});
}

void BatchBundleRequest::Finish(const std::string& error) {
    const std::shared_ptr<BatchBundleRequest> keep = shared_from_this();
    if (error.empty()) {
        Status = State::COMPLETED;
        progress = 1;
        Log(Format("Download Finished Status:  {0}", "COMPLETED"));
        OnCompleted(loadedBundles);
    } else {
        Status = error.find(Aborted) != std::string::npos ? State::ABORTED : State::ERROR;
        Log(Format("Download Finished Status:  {0}", StateName(Status)));
        OnFailed(error);
    }
    // The listeners may hold whoever asked; letting them go ends that.
    Clear();
}

void BatchBundleRequest::GetSize(Callback<float> progressed, Callback<int64_t> size) {
    StartRoutine(Forever(), Measure(shared_from_this(), std::move(progressed), std::move(size)));
}

Routine BatchBundleRequest::Measure([[maybe_unused]] std::shared_ptr<BatchBundleRequest> self,
                                    Callback<float> progressed, Callback<int64_t> size) {
    co_await NextFrame();
    int64_t total = 0;
    const size_t count = bundleNames.size();
    for (size_t i = 0; i < count; ++i) {
        const std::string& name = bundleNames[i];
        if (!AssetHandler::IsBundleDownloaded(name)) {
            int64_t length = -2;
            AssetHandler::Agent().GetSize(name, {Forever(), [&length](int64_t got) { length = got; }});
            co_await Until([&length] { return length != -2; });
            // A bundle whose size the source cannot tell makes the whole size unknown.
            if (length <= 0) co_return size(-1);
            total += length;
            Log(Format("Size for {0}: {1}\n Progress: {2}", name, length,
                       static_cast<float>(i + 1) / static_cast<float>(count)));
        }
        progressed(static_cast<float>(i + 1) / static_cast<float>(count));
    }
    size(total);
}

// One asset.

AssetRequest::AssetRequest(std::string assetName) : assetName(std::move(assetName)) {}

void AssetRequest::Send() {
    if (Status != State::READY) return;
    Status = State::PROCESSING;
    const std::vector<std::string> bundles = AssetHandler::GetBundleNamesRequired(assetName);
    batch = AssetHandler::LoadBundlePackRequest(bundles, true);
    const std::shared_ptr<AssetRequest> self = shared_from_this();
    // The batch holds this request through its listeners until it ends.
    batch->OnStarted.Add(*this, [self] { self->OnStarted(); });
    batch->OnProgress.Add(*this, [self](const std::string& name, float fraction) {
        self->progress = fraction;
        self->OnProgress(name, fraction);
    });
    batch->OnCompleted.Add(*this, [self](const std::vector<AssetBundlePtr>& loaded) {
        self->Status = State::COMPLETED;
        self->progress = 1;
        // The pack brings dependencies first; the asset's own bundle is the one its name gives.
        const std::string own = AssetHandler::GetBundleName(self->assetName);
        const auto found = std::ranges::find_if(
            loaded, [&own](const AssetBundlePtr& bundle) { return bundle && bundle->Name() == own; });
        self->OnCompleted(found == loaded.end() ? nullptr : *found);
    });
    batch->OnFailed.Add(*this, [self](const std::string& message) {
        self->Status = message.find(Aborted) != std::string::npos ? State::ABORTED : State::ERROR;
        self->OnFailed(message);
    });
    if (bundles.empty()) {
        batch->Clear();
        Status = State::ERROR;
        // Failing inside Send would call back into the caller before it has finished asking.
        StartRoutine(Forever(), [](std::shared_ptr<AssetRequest> request) -> Routine {
            co_await NextFrame();
            request->LogError("no bundle holds " + request->assetName);
            request->OnFailed("Manifest Not Loaded");
        }(self));
        return;
    }
    batch->Send();
}

void AssetRequest::Stop() {
    if (batch) batch->Stop();
}

}  // namespace VNL::AssetBundleHandler
