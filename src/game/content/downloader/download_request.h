#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "game/content/downloader/network_connectivity.h"
#include "game/core/lib/request.h"

/// Transfer requests: one address fetched into one cache file, with a size query, a time-out for the whole transfer,
/// a watch for stalls and a bounded number of retries. A download process builds one each time it is set up.
namespace VNL::Downloader::Request {

/// Why a transfer failed. Callers receive the name as text ("TimeOut", "LowMemory", ...) and test the text.
NAMED_ENUM(DownloadErrorResult, TimeOut, Error, NoConnectionToServer, Aborted, NetworkError, ProgressStuck, LowMemory)

/// Fetches `uri` into `CacheFilePath`. Completes with "Success"; fails with a `DownloadErrorResult` name. A time-out or
/// a stall is retried up to `MaxRetries` times, and reaches the owner only as a new start. Make it with
/// `std::make_shared`: it keeps itself alive while its listeners run, since they may let go of it.
class DownloadRequest : public Processes::Request<std::string>, public std::enable_shared_from_this<DownloadRequest> {
public:
    /// `completionHandler` becomes the first listener of `OnCompleted`.
    DownloadRequest(std::string uri, Callback<const std::string&> completionHandler, std::string cacheFilePath,
                    int maxRetries = 1, float requestTimeout = 60, float progressCheckInterval = 15);
    ~DownloadRequest() override = default;

    const std::string uri;
    int retryCount = 0;  ///< Retries used so far; never reset for this request.
    const int MaxRetries;
    const float RequestTimeout;  ///< Seconds for the whole transfer.
    const std::string CacheFilePath;

    bool isLogOn = false;  ///< Whether its log lines are written; errors that reach the owner are logged there.
    /// The data received, or none when it went straight into the file, and its bytes; once the transfer has succeeded.
    /// The count is 64-bit: in 32 bits it would wrap, and turn negative, for a file past 2 GiB.
    Signal<const std::string*, int64_t> DataDownloaded;
    Signal<int64_t> ContentLengthReceived;  ///< The size the server named; 0 when it named none.
    int64_t ContentLength = 0;              ///< Bytes; nothing sets it, the size travels by the signal.

    float Progress() const override { return progress; }
    void Send() override;
    void Stop() override {}

protected:
    virtual void OnErrorCallback(DownloadErrorResult result);
    virtual void OnProgressCallback(float value);
    virtual void OnSuccessCallback();

public:
    /// Asks for the size; ends once `ContentLengthReceived` has been raised, or at once where there is nothing to ask.
    /// A cancelled query ends with an error line and raises nothing.
    virtual Routine GetDownloadLength(CancellationSource cancellation = {});
    /// Where an interrupted transfer would go on from; transfers here always start over.
    virtual void ResumeAt([[maybe_unused]] int64_t offset) {}
    virtual void Retry();
    virtual void Dispose();
    /// Bytes of the running transfer so far.
    virtual int64_t ReceivedBytes() const { return 0; }

protected:
    /// Whole seconds since the progress last rose.
    int SecondsWithoutProgress() const;
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;
    /// "PROCESSING", "TIMED_OUT", ...
    std::string_view StateName() const;

    /// Runs `next` a frame later; stopping the request meanwhile calls it off.
    void NextFrameThen(void (DownloadRequest::*next)());

    const float progressCheckInterval;  ///< Seconds.
    /// The stall clock, in unscaled run seconds rather than the device's wall clock: a clock the player moves by hand
    /// must neither fake a stall nor hide one.
    double timeWhenProgressUpdated = 0;
    RoutineHandle pendingRetry;

private:
    Routine RetryNextFrame(void (DownloadRequest::*next)());
};

namespace Providers {

NAMED_ENUM(RequestProviderType, EXTERNAL_HTTP, WEBREQUEST)

/// The engine's HTTP client behind a transfer request: HEAD for the size, a GET whose body it writes to the cache file.
class WebRequestDownload : public DownloadRequest {
public:
    WebRequestDownload(std::string uri, Callback<const std::string&> completionHandler, std::string cacheFilePath,
                       int maxRetries = 1, float requestTimeout = 60, float progressCheckInterval = 15);
    ~WebRequestDownload() override;

    Routine GetDownloadLength(CancellationSource cancellation = {}) override;
    int64_t ReceivedBytes() const override { return transfer.ReceivedBytes(); }
    void Send() override;
    void Stop() override;
    void Retry() override;
    void Dispose() override;

protected:
    void OnErrorCallback(DownloadErrorResult result) override;

private:
    /// Describes the GET; nothing is sent, and the file is not touched, until `Send`.
    void SetUpWebRequest();
    /// Watches the running GET every 100 ms until it ends.
    Routine SendRequest();
    void OnRequestFinished();
    /// Ends the running GET, if any, without raising anything.
    void AbortTransfer();
    /// A fresh GET, sent: the second half of a retry.
    void SetUpAndSend();

    http::Request webRequest;
    http::Transfer transfer;
    RoutineHandle cancellationTokenSource;  ///< The watch loop of the current GET.
};

/// A provider with no transfer behind it: it starts and never ends. Downloads must be configured for WEBREQUEST.
class ExternalHttpDownload : public DownloadRequest {
public:
    using DownloadRequest::DownloadRequest;
};

}  // namespace Providers
}  // namespace VNL::Downloader::Request
