#include "game/content/downloader/download_manager.h"

#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/content/downloader/cache_manager.h"

namespace VNL::Downloader {
namespace {

/// Turns a failed transfer into the text that callers look for.
std::string ErrorOf(const http::Response& response) {
    switch (response.outcome) {
        case http::Outcome::TimedOut: return DownloadErrorResult::TimeOut;
        case http::Outcome::Aborted: return DownloadErrorResult::Aborted;
        case http::Outcome::HttpError: return Format("HTTP/1.1 {0}", response.status);
        case http::Outcome::FileError: return "FileError " + response.error;
        default: return DownloadErrorResult::NetworkError;
    }
}

bool IsRetried(const std::string& error) {
    return error == DownloadErrorResult::TimeOut || error == DownloadErrorResult::ProgressStuck ||
           error == DownloadErrorResult::NetworkError;
}

}  // namespace

DownloadConfig DownloadConfig::Load() {
    DownloadConfig config;
    const Json data = assets::ReadJson(std::string(ResourcePath) + ".json");
    config.requestProvider = data["requestProvider"].String(config.requestProvider);
    config.requestTimeout = data["requestTimeout"].Float(config.requestTimeout);
    config.progressCheckInterval = data["progressCheckInterval"].Float(config.progressCheckInterval);
    config.retryCount = data["retryCount"].Int(config.retryCount);
    return config;
}

DownloadRequest::DownloadRequest(std::string uri, std::string relativePath)
    : uri(std::move(uri)), relativePath(std::move(relativePath)), config(DownloadConfig::Load()) {}

DownloadRequest::~DownloadRequest() {
    transfer.Abort();
}

int64_t DownloadRequest::ProcessedBytes() const {
    return Status == State::COMPLETED ? length : transfer.ReceivedBytes();
}

void DownloadRequest::Send() {
    if (Status == State::PROCESSING) return;
    Status = State::PROCESSING;
    progress = 0;
    const std::shared_ptr<DownloadRequest> self = shared_from_this();
    DownloadManager::active.insert(self);
    // The routine holds the request, so that it lives until it ends whoever else lets go of it.
    routine = StartRoutine(Forever(), Run(self));
}

void DownloadRequest::Stop() {
    if (Status != State::PROCESSING) return;
    const std::shared_ptr<DownloadRequest> keep = shared_from_this();
    transfer.Abort();
    routine.Stop();
    Finish(DownloadErrorResult::Aborted);
}

Routine DownloadRequest::Run([[maybe_unused]] std::shared_ptr<DownloadRequest> self) {
    co_await NextFrame();  // Callbacks never run inside the call that sent the request.
    const std::string path = CacheManager::CacheFilePath(relativePath);
    if (path.empty()) co_return Finish("bad path " + relativePath);
    if (CacheManager::IsFileDownloaded(uri)) {
        LogInfo("File already downloaded at " + path);
        length = files::Size(path);
        co_return Finish({});
    }
    // A new transfer starts from nothing: whatever the entry said of an earlier file no longer holds.
    CacheInfo& entry = CacheManager::Add(uri, relativePath);
    entry.FileDownloaded = false;
    entry.ProcessedBytes = 0;

    std::string error;
    for (int attempt = 0; attempt <= config.retryCount; ++attempt) {
        if (attempt > 0) LogInfo(Format("{0}: Retrying {1}", uri, attempt));
        if (!network::IsOnline()) {
            error = DownloadErrorResult::NetworkError;
            break;
        }
        transfer = http::Send({.url = uri, .file = path, .timeout = config.requestTimeout});
        float quietSince = 0;
        int64_t lastBytes = -1;
        while (!transfer.IsDone()) {
            const int64_t received = transfer.ReceivedBytes();
            if (received != lastBytes) {
                lastBytes = received;
                quietSince = 0;
                length = transfer.TotalBytes();
                if (length > 0 && files::FreeSpace() >= 0 && files::FreeSpace() < length - received) break;
                progress = transfer.Progress();
                OnProgress(uri, progress);
            }
            if (!network::IsOnline()) break;
            co_await RealSeconds(0.1f);
            quietSince += 0.1f;
            if (quietSince >= config.progressCheckInterval) break;
        }
        if (transfer.IsDone() && transfer.Result().Succeeded()) {
            error.clear();
            break;
        }
        const bool stalled = !transfer.IsDone();
        const bool noSpace =
            stalled && length > 0 && files::FreeSpace() >= 0 && files::FreeSpace() < length - transfer.ReceivedBytes();
        // A stalled transfer is ended before the next attempt, so that nothing writes to the file behind it.
        transfer.Abort();
        if (noSpace) {
            error = DownloadErrorResult::LowMemory;
            break;
        }
        error = !network::IsOnline() ? DownloadErrorResult::NetworkError
                : stalled            ? DownloadErrorResult::ProgressStuck
                                     : ErrorOf(transfer.Result());
        if (!IsRetried(error) || error == DownloadErrorResult::NetworkError) break;
    }

    if (!error.empty()) {
        CacheManager::DeleteCacheFile(uri);
        co_return Finish(error);
    }
    // The entry is written again on success, whatever happened to it in between.
    CacheInfo& done = CacheManager::Add(uri, relativePath);
    length = files::Size(path);
    done.ProcessedBytes = length;
    done.DownloadLength = length;
    done.FileDownloaded = true;
    CacheManager::SaveCacheInfo();
    Finish({});
}

void DownloadRequest::Finish(const std::string& error) {
    const std::shared_ptr<DownloadRequest> keep = shared_from_this();
    DownloadManager::active.erase(keep);
    if (error.empty()) {
        Status = State::COMPLETED;
        progress = 1;
        OnCompleted(CacheManager::CacheFilePath(relativePath));
    } else {
        Status = error == DownloadErrorResult::Aborted   ? State::ABORTED
                 : error == DownloadErrorResult::TimeOut ? State::TIMED_OUT
                                                         : State::ERROR;
        LogError(uri + ": " + error);
        OnFailed(error);
    }
}

std::shared_ptr<DownloadRequest> DownloadManager::Download(const std::string& uri, const std::string& relativePath) {
    return std::make_shared<DownloadRequest>(uri, relativePath);
}

void DownloadManager::GetContentSize(const std::string& uri, Callback<int64_t> received) {
    if (!network::IsOnline()) return received(-1);
    http::Send({.url = uri, .method = http::Method::Head, .timeout = 20},
               {Forever(), [received](const http::Response& response) {
                    const std::optional<int64_t> length =
                        response.Succeeded() ? ParseLong(response.Header("Content-Length")) : std::nullopt;
                    received(length && *length >= 0 ? *length : -1);
                }});
}

bool DownloadManager::IsFileDownloaded(const std::string& uri) {
    return CacheManager::IsFileDownloaded(uri);
}

void DownloadManager::StopAll() {
    const auto running = active;
    for (const auto& request : running) request->Stop();
}

}  // namespace VNL::Downloader
