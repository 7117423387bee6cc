/*
 * Fetches one address into a cache file and turns the end of each attempt into either a signal or
 * a new attempt. `Send` starts a routine that polls the GET and feeds `OnProgressCallback`, which
 * keeps the stall clock. `OnRequestFinished` maps the response to a state and a result, and
 * `OnErrorCallback` then retries or raises `OnFailed`. A retry ends the old GET, waits one frame
 * in `pendingRetry`, then describes and sends a new one. `Status`, `transfer` and the routine
 * handles are shared by all these paths, so an attempt's watch loop has to be stopped before its
 * GET is aborted from outside.
 */
#include "game/content/downloader/download_request.h"

#include <filesystem>

#include "engine/base/clocks.h"
#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "engine/storage/files.h"
#include "game/content/downloader/cache_manager.h"

namespace VNL::Downloader::Request {
namespace {

// Paces both the size query and the GET watch, so an ending or a cancellation is noticed up to
// about a tenth of a second late.
constexpr float kPollSeconds = 0.1f;
// `StateName` indexes this by the numeric value of `Status`, so the order has to follow the
// enumerators of `State`, and a new state needs an entry here.
constexpr std::string_view kStateNames[] = {"READY", "PROCESSING", "COMPLETED", "ERROR", "ABORTED", "TIMED_OUT"};

}  // namespace

DownloadRequest::DownloadRequest(std::string uri, Callback<const std::string&> completionHandler,
                                 std::string cacheFilePath, int maxRetries, float requestTimeout,
                                 float progressCheckInterval)
    : uri(std::move(uri)),
      MaxRetries(maxRetries),
      RequestTimeout(requestTimeout),
      CacheFilePath(std::move(cacheFilePath)),
      progressCheckInterval(progressCheckInterval) {
    OnCompleted.Add(std::move(completionHandler));
}

void DownloadRequest::Send() {
    const std::shared_ptr<DownloadRequest> keep = shared_from_this();
    Status = State::PROCESSING;
    OnStarted.Raise();
    // Set after the `OnStarted` listeners have run, so the time they take does not count towards a
    // stall.
    timeWhenProgressUpdated = clocks::UnscaledTime();
    Log(Format(" {0} Started", uri));
}

Routine DownloadRequest::GetDownloadLength([[maybe_unused]] CancellationSource cancellation) {
    co_return;
}

void DownloadRequest::Retry() {
    Stop();
    // The member pointer still dispatches virtually, so a provider's own `Send` runs.
    NextFrameThen(&DownloadRequest::Send);
}

void DownloadRequest::NextFrameThen(void (DownloadRequest::*next)()) {
    pendingRetry = StartRoutine(*this, RetryNextFrame(next));
}

Routine DownloadRequest::RetryNextFrame(void (DownloadRequest::*next)()) {
    // The frame in between lets the callback that asked for the retry return before the next
    // attempt begins.
    co_await NextFrame();
    (this->*next)();
}

void DownloadRequest::Dispose() {
    LogError(Format("{0}: Disposing {1}", StateName(), CacheFilePath));
}

void DownloadRequest::OnSuccessCallback() {
    Status = State::COMPLETED;
    OnCompleted.Raise("Success");
}

// Time-outs and stalls draw on one budget, and other results go straight to `OnFailed`. With
// `MaxRetries` at 1, the first stall raises `retryCount` from 0 to 1 and starts again; a time-out
// on the second attempt finds 1 < 1 false and is reported as "TimeOut".
void DownloadRequest::OnErrorCallback(DownloadErrorResult result) {
    const bool isRetried = result == DownloadErrorResult::ProgressStuck || result == DownloadErrorResult::TimeOut;
    if (isRetried && retryCount < MaxRetries) {
        ++retryCount;
        LogError(Format("{0}: Retrying {1}", StateName(), CacheFilePath));
        return Retry();
    }
    OnFailed.Raise(EnumName(result));
}

void DownloadRequest::Log(std::string_view message) const {
    if (isLogOn) Processes::RequestBase::Log(message);
}

void DownloadRequest::LogError(std::string_view message) const {
    if (isLogOn) Processes::RequestBase::LogError(message);
}

std::string_view DownloadRequest::StateName() const {
    return kStateNames[static_cast<int>(Status)];
}

// The cast drops the fraction, so with an interval of 15 a silence of 15.9 seconds gives 15, which
// is not above the limit; the stall is found from 16 seconds on.
int DownloadRequest::SecondsWithoutProgress() const {
    return static_cast<int>(clocks::UnscaledTime() - timeWhenProgressUpdated);
}

void DownloadRequest::OnProgressCallback(float value) {
    const std::shared_ptr<DownloadRequest> keep = shared_from_this();
    // Only a strict rise restarts the clock, and it does so before the stall test, so progress
    // that comes after a long silence is not taken for a stall.
    if (value > progress) timeWhenProgressUpdated = clocks::UnscaledTime();
    if (SecondsWithoutProgress() > progressCheckInterval) {
        Cache::CacheManager::DeleteCacheFile(uri);
        // A stall shares this state with a time-out; only the result name tells them apart.
        Status = State::TIMED_OUT;
        return OnErrorCallback(DownloadErrorResult::ProgressStuck);
    }
    // Stored even when it is lower. If an attempt stalled at 0.6, the retry's first value of 0
    // replaces it, and a rise to 0.1 then counts as progress instead of being measured against
    // 0.6.
    progress = value;
    OnProgress.Raise(CacheFilePath, value);
}

namespace Providers {

WebRequestDownload::WebRequestDownload(std::string uri, Callback<const std::string&> completionHandler,
                                       std::string cacheFilePath, int maxRetries, float requestTimeout,
                                       float progressCheckInterval)
    : DownloadRequest(std::move(uri), std::move(completionHandler), std::move(cacheFilePath), maxRetries,
                      requestTimeout, progressCheckInterval) {
    SetUpWebRequest();
}

WebRequestDownload::~WebRequestDownload() {
    AbortTransfer();
}

void WebRequestDownload::SetUpWebRequest() {
    webRequest = intake::Get("bundle", uri);
    webRequest.file = CacheFilePath;
    webRequest.timeout = RequestTimeout;
}

Routine WebRequestDownload::GetDownloadLength(CancellationSource cancellation) {
    const std::shared_ptr<DownloadRequest> keep = shared_from_this();
    // Bounded like the transfer itself, so that a server that never answers cannot hold the process for ever.
    http::Transfer head = http::Send({.url = uri, .method = http::Method::Head, .timeout = RequestTimeout});
    do {
        co_await RealSeconds(kPollSeconds);
        // Tested before the loop looks at `IsDone`, so a cancellation wins over an answer that
        // arrived during the same wait.
        if (cancellation.IsCancellationRequested()) {
            head.Abort();
            LogError("Download length task " + CacheFilePath + " stopped " + CancellationSource::Message());
            co_return;
        }
    } while (!head.IsDone());
    const http::Response& response = head.Result();
    if (!response.Succeeded()) {
        LogError("Error while getting length " + CacheFilePath);
        // A failed query raises the same 0 as a server that names no size, so listeners cannot
        // tell the two apart by the value.
        co_return ContentLengthReceived.Raise(0);
    }
    const std::string header = response.Header("Content-Length");
    // A missing header gives 0 and "1048576" gives 1048576, while "-5" parses but is turned into
    // -1 below, like text that is no number.
    const std::optional<int64_t> length = header.empty() ? std::optional<int64_t>(0) : ParseLong(header);
    // A length that is not a whole number could not be checked against the free space: the process fails on -1.
    ContentLengthReceived.Raise(length && *length >= 0 ? *length : -1);
}

void WebRequestDownload::Send() {
    DownloadRequest::Send();
    files::MakeFolders(std::filesystem::path(CacheFilePath).parent_path().string());
    // The engine writes the body into the cache file once the transfer has succeeded, and leaves no file when it is
    // aborted, so a retry never shares the file with the attempt before it.
    cancellationTokenSource = StartRoutine(*this, SendRequest());
}

Routine WebRequestDownload::SendRequest() {
    Log("Sending UWR for " + CacheFilePath);
    transfer = http::Send(webRequest);
    // The loop keeps its own handle, so it goes on watching the GET it started even if the member
    // is given another.
    const http::Transfer mine = transfer;
    while (!mine.IsDone()) {
        co_await RealSeconds(kPollSeconds);
        // Asked again after the wait, so a GET that has just ended goes to `OnRequestFinished` and
        // is not judged as a stall.
        if (!mine.IsDone()) OnProgressCallback(mine.Progress());
        // A stall ends this transfer and its loop; a retry brings a new pair.
        if (!cancellationTokenSource.IsRunning()) co_return;
    }
    OnRequestFinished();
}

void WebRequestDownload::OnRequestFinished() {
    const std::shared_ptr<DownloadRequest> keep = shared_from_this();
    const http::Response& response = transfer.Result();
    if (response.Succeeded()) {
        // Read before the listeners of `OnCompleted` run; they are told first, and those of
        // `DataDownloaded` after them.
        const int64_t received = transfer.ReceivedBytes();
        OnSuccessCallback();
        // The body went straight into the file: no buffer travels with the count.
        return DataDownloaded.Raise(nullptr, received);
    }
    Cache::CacheManager::DeleteCacheFile(uri);
    DownloadErrorResult result = DownloadErrorResult::Error;
    if (response.outcome == http::Outcome::TimedOut || Contains(response.error, "Request timeout")) {
        Status = State::TIMED_OUT;
        result = DownloadErrorResult::TimeOut;
    } else if (response.outcome == http::Outcome::Aborted || Contains(ToLower(response.error), "aborted")) {
        Status = State::ABORTED;
        result = DownloadErrorResult::Aborted;
    } else {
        // None of the results chosen in this branch is retried, so the owner hears of them at the
        // first attempt.
        Status = State::ERROR;
        if (response.outcome == http::Outcome::ConnectionError) result = DownloadErrorResult::NetworkError;
        if (response.outcome == http::Outcome::HttpError) result = DownloadErrorResult::NoConnectionToServer;
    }
    // Put together before the callback, whose listeners may act on this request while `response`
    // still refers to its transfer.
    const std::string line = Format("{0}: {1}", response.status, response.error);
    OnErrorCallback(result);
    LogError(line);
}

void WebRequestDownload::OnErrorCallback(DownloadErrorResult result) {
    // A stall leaves its GET running: end it before anything else may start on the same file.
    if (result == DownloadErrorResult::ProgressStuck) {
        // This runs inside the watch loop's own call to `OnProgressCallback`. The loop sees its
        // handle stopped once that call returns and leaves without `OnRequestFinished`; otherwise
        // the abort would be reported as a second failure.
        cancellationTokenSource.Stop();
        AbortTransfer();
    }
    DownloadRequest::OnErrorCallback(result);
}

void WebRequestDownload::AbortTransfer() {
    if (!transfer.IsDone()) transfer.Abort();
}

void WebRequestDownload::Stop() {
    const std::shared_ptr<DownloadRequest> keep = shared_from_this();
    // During the frame between two attempts no GET is running, so this case must come before the
    // `IsDone` test, which would return without telling the owner. Nothing else would report the
    // end, hence the signal raised here.
    if (pendingRetry.IsRunning()) {
        pendingRetry.Stop();
        Cache::CacheManager::DeleteCacheFile(uri);
        Status = State::ABORTED;
        return OnFailed.Raise(EnumName(DownloadErrorResult::Aborted));
    }
    if (transfer.IsDone()) return;
    Log("Stopping UWR for " + CacheFilePath);
    // The engine's abort calls nobody, so the stop is finished here as the watch loop would have finished it.
    cancellationTokenSource.Stop();
    transfer.Abort();
    OnRequestFinished();
}

void WebRequestDownload::Dispose() {
    DownloadRequest::Dispose();
    cancellationTokenSource.Stop();
    AbortTransfer();
}

void WebRequestDownload::Retry() {
    Dispose();
    // The cast to a base member pointer is valid because the object it is called on is a
    // `WebRequestDownload`.
    NextFrameThen(static_cast<void (DownloadRequest::*)()>(&WebRequestDownload::SetUpAndSend));
}

void WebRequestDownload::SetUpAndSend() {
    SetUpWebRequest();
    Send();
}

}  // namespace Providers
}  // namespace VNL::Downloader::Request
