#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/base/callback.h"
#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "game/core/lib/request.h"

namespace VNL::Downloader {

/// How transfers behave; read from the data asset "Configs/DownloadConfig".
struct DownloadConfig {
    static constexpr const char* ResourcePath = "Configs/DownloadConfig";

    std::string requestProvider = "WEBREQUEST";
    std::string CacheFolderName = "VNL";
    float requestTimeout = 120;       ///< Seconds for a whole transfer.
    float progressCheckInterval = 5;  ///< Seconds without a new byte that count as a stall.
    int retryCount = 3;               ///< Further attempts after a time-out or a stall.

    static DownloadConfig Load();
};

/// Failure texts, which callers classify by content.
namespace DownloadErrorResult {
inline constexpr const char* TimeOut = "Request timeout";
inline constexpr const char* Aborted = "Aborted";
inline constexpr const char* NetworkError = "NetworkError";
inline constexpr const char* LowMemory = "LowMemory";
inline constexpr const char* ProgressStuck = "ProgressStuck";
}  // namespace DownloadErrorResult

/// Brings one file onto the device and completes with its path.
class FileRequest : public Processes::Request<std::string> {
public:
    virtual int64_t ProcessedBytes() const = 0;
};

/// Downloads one file into the cache. Completes with the file's path; an address that is already downloaded
/// completes at once, without a transfer. Stopping fails it with "Aborted".
class DownloadRequest : public FileRequest, public std::enable_shared_from_this<DownloadRequest> {
public:
    DownloadRequest(std::string uri, std::string relativePath);
    ~DownloadRequest() override;

    const std::string& Uri() const { return uri; }
    int64_t ProcessedBytes() const override;
    int64_t DownloadLength() const { return length; }

    void Send() override;
    void Stop() override;

private:
    Routine Run(std::shared_ptr<DownloadRequest> self);
    void Finish(const std::string& error);

    std::string uri, relativePath;
    DownloadConfig config;
    http::Transfer transfer;
    RoutineHandle routine;
    int64_t length = 0;
};

/// The downloader's entry points.
class DownloadManager {
public:
    /// A new request; keep the pointer until it ends.
    static std::shared_ptr<DownloadRequest> Download(const std::string& uri, const std::string& relativePath);
    /// The size from a HEAD request's "Content-Length"; -1 when it cannot be had.
    static void GetContentSize(const std::string& uri, Callback<int64_t> received);
    static bool IsFileDownloaded(const std::string& uri);
    static void StopAll();

private:
    friend class DownloadRequest;
    static inline std::set<std::shared_ptr<DownloadRequest>> active;
};

}  // namespace VNL::Downloader
