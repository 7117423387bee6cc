/*
 * Gets one named asset bundle from a content server, a local folder or a pack store, and reports
 * the result through the request's own events. `SetupBundleDownloadProcess` reports by those
 * events alone, while `GetBundleAsync` also hands the bundle, or null, to a callback. The work
 * that spans frames runs in routines started on `Forever()`, each holding a shared pointer to its
 * request so that the request outlives its last owner until the routine ends. For the content
 * server, a download process first yields a path and the file is then opened; a file that was
 * already on the device and does not open is fetched once more.
 */
#include "game/content/handler/asset_delivery_requests.h"

#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "game/content/agents/delivery_agents.h"
#include "game/content/downloader/download_manager.h"
#include "game/content/handler/asset_handler.h"

namespace VNL::AssetBundleHandler::AssetDeliveryRequests {

using AssetPackStore::AssetDeliveryStatus;
using Downloader::DownloadManager;

namespace {

std::string NotLoaded(const std::string& bundleName, const std::string& why) {
    return Format("bundle not Loaded {0}: {1}", bundleName, why);
}

}  // namespace

// The content server.

int64_t ContentDeliveryBundleRequest::DownloadedBytes() const {
    return bundleDownloadProcess ? bundleDownloadProcess->ProcessedBytes() : downloadedBytes;
}

// Every early exit reports through `BundleDownloadError`, so a caller hears of a refusal as it
// would of a failed download. `Complete` calls this again for the second fetch, so it has to work
// on a request that has already been through it.
void ContentDeliveryBundleRequest::SetupBundleDownloadProcess() {
    // A name that could leave the app's folder names no file of it.
    if (loadFromClient && !files::IsSafeName(bundleName))
        return BundleDownloadError("File not found on local: " + bundleName);
    if (!DownloadManager::Instance().IsInitialized())
        return BundleDownloadError("the downloader is not ready for " + bundleName);
    bundleDownloadProcess = DownloadManager::Instance().Download(bundleName, loadFromClient);
    if (!bundleDownloadProcess) return BundleDownloadError("the downloader is not ready for " + bundleName);
    Downloader::DownloadProcess& process = *bundleDownloadProcess;
    process.OnStarted.Add(*this, [this] {
        // Tells `Complete` that the file was fetched during this request. If it stays false, the
        // file was already on the device and may earn one more download.
        transferred = true;
        Status = State::PROCESSING;
        OnStarted();
    });
    process.OnProgress.Add(*this, [this](const std::string&, float fraction) { UpdateProgress(fraction); });
    process.OnFailed.Add(*this, [this](const std::string& message) {
        // Listeners told of the error may let go of the request, so it is held until the handler
        // is through.
        const auto keep = shared_from_this();
        downloadedBytes = bundleDownloadProcess->ProcessedBytes();
        LeaveProcess();
        BundleDownloadError(message);
    });
    process.OnCompleted.Add(*this, [this](const std::string& path) {
        const auto keep = std::static_pointer_cast<ContentDeliveryBundleRequest>(shared_from_this());
        // Opening the file takes several frames, so a routine does it. `Complete` takes the path
        // by value, because the signal's reference need not last that long.
        routine = StartRoutine(Forever(), Complete(keep, path));
    });
    // Sent only after the listeners are in place, so that nothing raised during the call is
    // missed.
    process.Send();
}

// `self` is not read; as a parameter it lives in the routine's frame and keeps the request alive
// across the waits.
Routine ContentDeliveryBundleRequest::Complete([[maybe_unused]] std::shared_ptr<ContentDeliveryBundleRequest> self,
                                               std::string path) {
    Status = State::COMPLETED;
    if (bundleDownloadProcess) {
        downloadedBytes = bundleDownloadProcess->ProcessedBytes();
        // Done before a possible second download, which adds its own listeners; leaving the old
        // ones could deliver an event twice.
        LeaveProcess();
    }
    if (!isBundleCaching) {
        Log("Not caching bundle " + bundleName);
        progress = 1;
        // Null here means downloaded but not opened, so listeners of `OnCompleted` must not take
        // it for a failure.
        co_return OnCompleted(nullptr);
    }
    if (const AssetBundlePtr cached = AssetHandler::CachedBundle(bundleName)) {
        progress = 1;
        co_return OnCompleted(cached);
    }
    const auto opened = std::make_shared<Opened>();
    co_await LoadBundleFromFile(path, opened);
    if (!opened->bundle) {
        // A damaged download must not count as downloaded, or every retry would fail on it.
        if (!loadFromClient) AssetHandler::Agent().Discard(bundleName);
        // A file that was already on the device may have been spoilt there: it is fetched again, once.
        if (!loadFromClient && !transferred && !downloadedAgain) {
            // Limits the extra download to one. A spoilt file found on the device is discarded and
            // fetched; if the new copy does not open either, this flag is set and the request ends
            // in `BundleDownloadError`.
            downloadedAgain = true;
            LogError(NotLoaded(bundleName, opened->error) + "; downloading it again");
            Status = State::READY;
            co_return SetupBundleDownloadProcess();
        }
        co_return BundleDownloadError(NotLoaded(bundleName, opened->error));
    }
    progress = 1;
    OnCompleted(opened->bundle);
}

// Needs a process to be set. Only the listeners go: the pointer stays, and `Await` still reads the
// outcome, message and path through it afterwards.
void ContentDeliveryBundleRequest::LeaveProcess() {
    bundleDownloadProcess->OnStarted.Remove(*this);
    bundleDownloadProcess->OnProgress.Remove(*this);
    bundleDownloadProcess->OnFailed.Remove(*this);
    bundleDownloadProcess->OnCompleted.Remove(*this);
}

void ContentDeliveryBundleRequest::GetBundleAsync(Callback<const AssetBundlePtr&> done) {
    const auto self = std::static_pointer_cast<ContentDeliveryBundleRequest>(shared_from_this());
    routine = StartRoutine(Forever(), Await(self, std::move(done)));
}

// Polls the process instead of listening for its end. The loop runs at most twice: a file already
// on the device that does not open is discarded and `downloadedAgain` is set, so the second pass
// leaves at the first `break`. Each way out calls `done` exactly once, with null after an error.
Routine ContentDeliveryBundleRequest::Await([[maybe_unused]] std::shared_ptr<ContentDeliveryBundleRequest> self,
                                            Callback<const AssetBundlePtr&> done) {
    std::string path;
    Status = State::PROCESSING;
    if (loadFromClient && !files::IsSafeName(bundleName)) {
        BundleDownloadError("File not found on local: " + bundleName);
        co_return done(nullptr);
    }
    const auto opened = std::make_shared<Opened>();
    while (true) {
        if (!DownloadManager::Instance().IsInitialized()) {
            BundleDownloadError("the downloader is not ready for " + bundleName);
            co_return done(nullptr);
        }
        bundleDownloadProcess = DownloadManager::Instance().Download(bundleName, loadFromClient);
        if (!bundleDownloadProcess) {
            BundleDownloadError("the downloader is not ready for " + bundleName);
            co_return done(nullptr);
        }
        bundleDownloadProcess->OnStarted.Add(*this, [this] { transferred = true; });
        bundleDownloadProcess->Send();
        // A process that has already ended when `Send` returns skips the loop and costs no frame.
        while (bundleDownloadProcess->IsInProgress()) {
            co_await NextFrame();
            OnProgress(bundleName, bundleDownloadProcess->Progress());
        }
        downloadedBytes = bundleDownloadProcess->ProcessedBytes();
        LeaveProcess();
        if (!bundleDownloadProcess->IsCompleted()) {
            BundleDownloadError(bundleDownloadProcess->Message());
            co_return done(nullptr);
        }
        path = bundleDownloadProcess->DownloadedDataPath();
        // A client file, a fresh one or a second copy gets no further download, so it is opened
        // once, after the loop.
        if (loadFromClient || transferred || downloadedAgain) break;
        // A file that was already on the device may have been spoilt there: it is fetched again, once.
        co_await LoadBundleFromFile(path, opened);
        if (opened->bundle) break;
        // Has to come before the next `Download`, or the spoilt file would still count as
        // downloaded.
        AssetHandler::Agent().Discard(bundleName);
        downloadedAgain = true;
        LogError(NotLoaded(bundleName, opened->error) + "; downloading it again");
    }
    // Skipped when the loop has already opened the file to test it.
    if (!opened->bundle) co_await LoadBundleFromFile(path, opened);
    if (!opened->bundle) {
        // Files that come from the client are left alone; only downloaded ones are discarded.
        if (!loadFromClient) AssetHandler::Agent().Discard(bundleName);
        BundleDownloadError(NotLoaded(bundleName, opened->error));
        co_return done(nullptr);
    }
    BundleDownloadComplete(opened->bundle);
    done(opened->bundle);
}

// Reports nothing itself: the outcome reaches the request by the process's signals or by the
// polling in `Await`.
void ContentDeliveryBundleRequest::Stop() {
    if (bundleDownloadProcess) bundleDownloadProcess->Stop();
}

// A local folder.

void LocalBundleRequest::SetupBundleDownloadProcess() {
    // The callback is left empty, so the result goes out by the request's events alone.
    routine = StartRoutine(Forever(), Load(std::static_pointer_cast<LocalBundleRequest>(shared_from_this()), {}));
}

void LocalBundleRequest::GetBundleAsync(Callback<const AssetBundlePtr&> done) {
    routine = StartRoutine(Forever(),
                           Load(std::static_pointer_cast<LocalBundleRequest>(shared_from_this()), std::move(done)));
}

Routine LocalBundleRequest::Load([[maybe_unused]] std::shared_ptr<LocalBundleRequest> self,
                                 Callback<const AssetBundlePtr&> done) {
    Status = State::PROCESSING;
    OnStarted();
    // No check before the load: a failed load is the check.
    const auto opened = std::make_shared<Opened>();
    // A name that fails this test is never joined to the folder path. `opened->bundle` then stays
    // empty and takes the same error branch as a file that does not load.
    if (files::IsSafeName(bundleName))
        co_await LoadBundleFromFile(localPath + "/" + bundleName, opened,
                                    {*this, [this](float value) { UpdateProgress(value); }});
    if (!opened->bundle) {
        BundleDownloadError("File not found on local: " + bundleName);
        co_return done(nullptr);
    }
    BundleDownloadComplete(opened->bundle);
    done(opened->bundle);
}

// The store.

void PlayAssetDeliveryBundleRequest::SetupBundleDownloadProcess() {
    routine = StartRoutine(
        Forever(), Retrieve(std::static_pointer_cast<PlayAssetDeliveryBundleRequest>(shared_from_this()), true, {}));
}

void PlayAssetDeliveryBundleRequest::GetBundleAsync(Callback<const AssetBundlePtr&> done) {
    routine = StartRoutine(
        Forever(),
        Retrieve(std::static_pointer_cast<PlayAssetDeliveryBundleRequest>(shared_from_this()), false, std::move(done)));
}

void PlayAssetDeliveryBundleRequest::Stop() {
    // There is no operation until `Retrieve` has started one. Cancelling is only asked for here;
    // `Retrieve` goes on polling and reports whatever status the operation ends with.
    if (playAssetBundleRequest) playAssetBundleRequest->AttemptCancel();
}

// `raiseStarted` is true only for the event-driven entry, so a caller of `GetBundleAsync` gets no
// `OnStarted`.
Routine PlayAssetDeliveryBundleRequest::Retrieve(std::shared_ptr<PlayAssetDeliveryBundleRequest> self,
                                                 bool raiseStarted, Callback<const AssetBundlePtr&> done) {
    playAssetBundleRequest = AssetPackStore::RetrieveAssetBundleAsync(bundleName);
    Status = State::PROCESSING;
    if (raiseStarted) OnStarted();
    while (!playAssetBundleRequest->IsDone()) co_await UpdateBundleDownloadProcess(self);
    deliveryStatus = playAssetBundleRequest->Status();
    switch (deliveryStatus) {
        case AssetDeliveryStatus::Available:
        case AssetDeliveryStatus::Loaded:
            // The last poll may have seen less than 1, and an operation that is done at once is
            // not polled at all.
            UpdateProgress(1);
            BundleDownloadComplete(playAssetBundleRequest->AssetBundle());
            co_return done(playAssetBundleRequest->AssetBundle());
        case AssetDeliveryStatus::Failed:
            BundleDownloadError(EnumName(playAssetBundleRequest->Error()));
            co_return done(nullptr);
        default: done(nullptr);
    }
}

// One step of the loop in `Retrieve`: it waits a frame before reading the status, so the loop
// cannot spin within a frame. When the store waits for Wi-Fi, the step lasts until the player's
// answer has been dealt with.
Routine PlayAssetDeliveryBundleRequest::UpdateBundleDownloadProcess(
    std::shared_ptr<PlayAssetDeliveryBundleRequest> self) {
    co_await NextFrame();
    deliveryStatus = playAssetBundleRequest->Status();
    if (deliveryStatus == AssetDeliveryStatus::Retrieving || deliveryStatus == AssetDeliveryStatus::Loading)
        UpdateProgress(playAssetBundleRequest->DownloadProgress());
    if (deliveryStatus == AssetDeliveryStatus::WaitingForWifi) co_await CellularDataDownloadPermission(self);
}

Routine PlayAssetDeliveryBundleRequest::CellularDataDownloadPermission(
    [[maybe_unused]] std::shared_ptr<PlayAssetDeliveryBundleRequest> self) {
    const std::shared_ptr<AssetPackStore::ConfirmationOperation> asked = AssetPackStore::ShowCellularDataConfirmation();
    // The lambdas see the operations through plain pointers; the routine's own variables keep them alive.
    const AssetPackStore::ConfirmationOperation* answer = asked.get();
    co_await Until([answer] { return answer->IsDone(); });
    if (!asked->Error().empty() || !asked->Accepted()) {
        // After a refusal or an error the loop in `Retrieve` comes back here if the store is still
        // waiting for Wi-Fi. The pause keeps the question from returning on the very next frame.
        co_await RealSeconds(1);
        co_return;
    }
    const AssetPackStore::AssetBundleRequest* retrieval = playAssetBundleRequest.get();
    // Consent may take a while to show in the status. Returning sooner would let the next step
    // still find `WaitingForWifi` and ask the player again.
    co_await Until([retrieval] { return retrieval->Status() != AssetDeliveryStatus::WaitingForWifi; });
}

}  // namespace VNL::AssetBundleHandler::AssetDeliveryRequests
