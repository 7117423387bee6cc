#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "engine/storage/assets.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/downloader/download_request.h"

namespace VNL::Downloader {

/// How transfers behave: the data asset "Configs/DownloadConfig", loaded once and shared by the manager and every
/// process, so that the addresses the delivery agent sets reach them all.
struct DownloadConfig {
    static constexpr const char* ResourcePath = "Configs/DownloadConfig";

    // A new configuration's values; the shipped one chooses WEBREQUEST, the only provider with a transfer behind it.
    bool useLocalHostUrl = false;  ///< Take the local test address in place of the remote one.
    Request::Providers::RequestProviderType requestProvider = Request::Providers::RequestProviderType::EXTERNAL_HTTP;
    std::string remoteBaseURL =
        "https://content.pardovix.invalid/content/downloadTest";  ///< The content agent sets it.
    std::string localHostBaseURL = "http://127.0.0.1:8080/";
    std::string clientPath = assets::Folder();  ///< The folder of files that ship with the app.
    std::string relativeDownloadPath;           ///< Joined to the base address.
    bool isResumable = true;         ///< With EXTERNAL_HTTP, a process goes on from where a transfer stopped.
    int progressCheckInterval = 15;  ///< Seconds without a new byte that count as a stall.
    int requestTimeout = 60;         ///< Seconds for one GET.
    int retryCount = 3;              ///< Further attempts after a time-out or a stall.
    std::string CacheFolderName = "VNL";
    bool isLogOn = false;  ///< Whether processes and transfers write their log lines.

    const std::string& baseURL() const { return useLocalHostUrl ? localHostBaseURL : remoteBaseURL; }
    /// The base (the client folder for a file of the app's) joined with the relative path as path parts: "/" goes
    /// between them unless the base ends with one, and a relative path that starts with "/" stands alone.
    std::string GetDownloadURL(bool isFileLocal = false) const;
    bool IsResumable() const {
        return requestProvider == Request::Providers::RequestProviderType::EXTERNAL_HTTP && isResumable;
    }
    int ProgressCheckInterval() const { return progressCheckInterval; }
    Request::Providers::RequestProviderType RequestProvider() const { return requestProvider; }
    const std::string& ClientPath() const { return clientPath; }
    void ClientPath(std::string path) { clientPath = std::move(path); }

    /// The asset of that resource path from its data file; none when there is no such file.
    static std::shared_ptr<DownloadConfig> Read(const std::string& path);
};

using Request::DownloadErrorResult;
using Request::DownloadRequest;

/// Byte counts in larger units.
class DownloaderUtility {
public:
    enum class ByteSizeMetric { B = 0, KB = 1, MB = 2, GB = 3, TB = 4 };

    /// The count divided by 1024 once per step of the unit, cut toward zero.
    static int GetBytes(int64_t bytes, ByteSizeMetric metric);
};

/// Brings one file into the download cache through one transfer request, or finds it in the app package, and
/// completes with its local path. A file the cache holds completes at `Send`, without a transfer. The size is asked
/// for when the cache does not know it, and a file larger than the free space fails with "LowMemory" before anything
/// is sent. A second `Send` while one runs only joins it.
class DownloadProcess : public Processes::Request<std::string>, public std::enable_shared_from_this<DownloadProcess> {
public:
    DownloadProcess(std::string relativeFilePath, std::shared_ptr<DownloadConfig> config);
    ~DownloadProcess() override;

    /// Builds the address, enters it in the cache and sets the transfer up; the process is then READY.
    void Initialize(bool loadfromClient = false);

    const std::string& Uri() const { return uri; }
    const std::string RelativeFilePath;
    /// Bytes, as the cache entry holds them; 0 without an entry.
    int64_t DownloadLength() const;
    void DownloadLength(int64_t bytes);
    int64_t ProcessedBytes() const;
    void ProcessedBytes(int64_t bytes);
    /// True for a file of the app package, else as the cache entry says.
    bool FileDownloaded() const;
    void FileDownloaded(bool downloaded);
    /// The local path of the file once it is there; else empty, with an error line.
    std::string DownloadedDataPath() const;
    /// The last text the transfer gave.
    const std::string& Message() const { return message; }
    float Progress() const override { return downloadProgress; }

    void Send() override;
    void Stop() override;
    /// The size of the file: the cache's when it knows one, else the server's, written into the entry.
    Routine GetDownloadLength(CancellationSource cancellation = {});
    /// Forgets how far an interrupted transfer of the file came.
    void DeleteCachedProgress();

protected:
    virtual void SetupCache();
    virtual void SetupRequest();
    virtual void OnRequestCompleted(const std::string& result);
    virtual void UpdateProgress(const std::string& filePath, float fraction);
    void Log(std::string_view line) const;
    void LogError(std::string_view line) const;
    /// Ends the process with one of its own failures.
    void Fail(DownloadErrorResult result);
    /// The cache entry of the address, looked up afresh: a failed transfer removes it from the cache.
    Cache::CacheInfo* Entry() const;

    std::string uri;
    float downloadProgress = 0;
    std::shared_ptr<DownloadConfig> config;
    std::shared_ptr<DownloadRequest> request;
    std::string message;
    bool isLoadFromClient = false;

private:
    Routine SendAsync(std::shared_ptr<DownloadProcess> self);
    void DataDownloaded(int64_t bytes);

    RoutineHandle routine;
    bool measuring = false;  ///< The send waits for the size query.
};

/// A process that goes on from where an interrupted transfer stopped, for a provider that can resume. It neither asks
/// for the size nor checks the free space.
class ResumableDownloadProcess : public DownloadProcess {
public:
    using DownloadProcess::DownloadProcess;

    void Send() override;
    virtual void Resume();
    /// How far the saved transfer came, 0..1; -1 when nothing is saved.
    float GetSavedProgress() const;

protected:
    void OnRequestCompleted(const std::string& result) override;
    void UpdateProgress(const std::string& filePath, float fraction) override;

private:
    int64_t downloadStartedAt = 0;  ///< Bytes.
};

/// The downloader, one per run: hands out one process per file and keeps the books of the round of downloads that
/// those processes make.
class DownloadManager {
public:
    /// The one manager, made at the first use.
    static DownloadManager& Instance();

    // Told of the downloads as a whole: the first start of a round, its end with a summary, and the mean progress.
    Signal<> OnInitialized;
    Signal<const std::string&> OnDownloadStarted;
    Signal<const std::string&> OnDownloadsCompleted;
    Signal<const std::string&, float> OnDownloadProgress;

    /// Loads the configuration asset, looking again each frame until it is there, and marks the manager initialised.
    Routine Initialize();
    bool IsInitialized() const { return isInitialized; }
    /// The configuration; a new one's values while none is loaded.
    const DownloadConfig& Config() const;
    void SetRemoteBaseUrl(const std::string& url);
    void SetRelativeDownloadPath(const std::string& path);
    void SetClientPath(const std::string& path);

    /// The process of that file, set up and ready to send: the round's own when it has one, else a new one. None
    /// before initialisation.
    std::shared_ptr<DownloadProcess> Download(const std::string& relativeFilePath, bool loadFromClient = false);
    /// A process of its own that only asks for the file's size, through `GetDownloadLength`; none before
    /// initialisation.
    std::shared_ptr<DownloadProcess> GetContentSize(const std::string& relativeFilePath);
    /// The address of a file: the download address, "/", then the file's path.
    std::string AddressOf(const std::string& relativeFilePath, bool loadFromClient = false) const;
    bool IsFileDownloaded(const std::string& relativeFilePath) const;
    /// Removes the file at that path from the cache; false when that fails.
    bool DeleteFile(const std::string& relativeFilePath) const;

    void StopDownloads();
    /// Stops every download and saves the cache index: the source is going away.
    void OnQuit();
    /// Empties the download cache and its index.
    void ClearAllCache();
    void SaveCacheInfo();
    /// The mean progress of the round's processes; 0 without any.
    float GetActiveDownloadProgress() const;

private:
    DownloadManager() = default;
    std::shared_ptr<DownloadProcess> MakeProcess(const std::string& relativeFilePath) const;
    void KeepBooks(DownloadProcess& process);

    /// The round: the processes handed out since the last one ended, by file.
    std::map<std::string, std::shared_ptr<DownloadProcess>> activeDownloadProcessess;
    static inline int completedProcesses = 0, failedProcesses = 0;
    std::shared_ptr<DownloadConfig> config;
    bool isInitialized = false, isDownloadInProgress = false;
};

}  // namespace VNL::Downloader
