#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/callback.h"
#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/downloader/download_request.h"

namespace VNL::Downloader {

/// How transfers behave; read from the data asset "Configs/DownloadConfig".
struct DownloadConfig {
    static constexpr const char* ResourcePath = "Configs/DownloadConfig";

    // A new configuration's values; the shipped one chooses WEBREQUEST, the only provider with a transfer behind it.
    Request::Providers::RequestProviderType requestProvider = Request::Providers::RequestProviderType::EXTERNAL_HTTP;
    std::string CacheFolderName = "VNL";
    float requestTimeout = 60;         ///< Seconds for a whole transfer.
    float progressCheckInterval = 15;  ///< Seconds without a new byte that count as a stall.
    int retryCount = 3;                ///< Further attempts after a time-out or a stall.
    bool isLogOn = false;              ///< Whether transfers write their log lines.
    bool isResumable = true;           ///< Whether a provider that can resume does.
    bool useLocalHostUrl = false;      ///< Take the local test address in place of the remote one.
    std::string remoteBaseURL =
        "https://content.pardovix.invalid/content/downloadTest";  ///< The content agent sets it.
    std::string localHostBaseURL = "http://127.0.0.1:8080/";
    std::string clientPath;            ///< The folder of files that ship with the app.
    std::string relativeDownloadPath;  ///< Joined to the base address.

    const std::string& baseURL() const { return useLocalHostUrl ? localHostBaseURL : remoteBaseURL; }
    /// The base (the client folder for a file of the app's) joined with the relative path: "/" goes between them
    /// unless the base ends with one, and a relative path that starts with "/" stands alone.
    std::string GetDownloadURL(bool isFileLocal = false) const;

    bool IsResumable() const {
        return requestProvider == Request::Providers::RequestProviderType::EXTERNAL_HTTP && isResumable;
    }

    static DownloadConfig Load();
};

using Request::DownloadErrorResult;
using Request::DownloadRequest;

/// Brings one file onto the device and completes with its path.
class FileRequest : public Processes::Request<std::string> {
public:
    virtual int64_t ProcessedBytes() const = 0;
};

/// Downloads one file into the cache through a transfer request, and completes with the file's path. An address that
/// is already downloaded completes at once, without a transfer; so does a second `Send` while one runs, which only
/// joins it. The size is asked for when the cache does not know it, and a file larger than the free space fails with
/// "LowMemory" before anything is sent. Stopping fails it with "Aborted".
class DownloadProcess : public FileRequest, public std::enable_shared_from_this<DownloadProcess> {
public:
    DownloadProcess(std::string uri, std::string relativePath);
    ~DownloadProcess() override;

    const std::string& Uri() const { return uri; }
    int64_t ProcessedBytes() const override;
    int64_t DownloadLength() const { return length; }
    /// The file of a completed download; empty before.
    std::string DownloadedDataPath() const;
    /// The last text the transfer gave.
    const std::string& Message() const { return message; }

    void Send() override;
    void Stop() override;
    /// Forgets how far an interrupted transfer of the file came.
    void DeleteCachedProgress();
    /// The size of the file: the one the cache knows, else the server's; `DownloadLength` then holds it, 0 when
    /// neither tells it.
    Routine GetDownloadLength(CancellationSource cancellation = {});

protected:
    /// Enters the address in the cache as not downloaded: a transfer starts from nothing.
    virtual void SetupCache();
    void SetupRequest(const std::string& cacheFilePath);
    virtual void OnRequestCompleted(const std::string& result);
    virtual void UpdateProgress(float fraction);
    void Finish(const std::string& error);
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;
    CacheInfo* Entry() const;

    std::string uri, relativePath, message;
    DownloadConfig config;
    std::shared_ptr<DownloadRequest> request;
    int64_t length = 0;

private:
    friend class DownloadManager;
    Routine Run(std::shared_ptr<DownloadProcess> self);

    RoutineHandle routine;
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
    void SetupCache() override;
    void OnRequestCompleted(const std::string& result) override;
    void UpdateProgress(float fraction) override;

private:
    Routine Run(std::shared_ptr<ResumableDownloadProcess> self);

    int64_t downloadStartedAt = 0;  ///< Bytes.
};

/// The downloader's entry points.
class DownloadManager {
public:
    // Told of the downloads as a whole: the first start of a round, its end with a summary, and the mean progress.
    static inline Signal<const std::string&> OnDownloadStarted;
    static inline Signal<const std::string&> OnDownloadsCompleted;
    static inline Signal<const std::string&, float> OnDownloadProgress;
    static inline Signal<> OnInitialized;

    /// The process of that file: the one of the round under way when there is one, which a second `Send` joins, else
    /// a new one. Keep the pointer until it ends.
    static std::shared_ptr<DownloadProcess> Download(const std::string& uri, const std::string& relativePath);
    /// Reads the configuration; the address setters work only after it.
    static void Initialize();
    static bool IsInitialized() { return isInitialized; }
    static const DownloadConfig& Config() { return config; }
    static void SetRemoteBaseUrl(const std::string& url);
    static void SetRelativeDownloadPath(const std::string& path);
    static void SetClientPath(const std::string& path);
    /// The address of a file: the download address, "/", then the file's path.
    static std::string AddressOf(const std::string& relativePath, bool loadFromClient = false);
    /// Removes the file at that path from the cache; false when it had no entry.
    static bool DeleteFile(const std::string& relativePath);

    /// A process that only asks for the file's size, through `GetDownloadLength`; none before the configuration is
    /// read.
    static std::shared_ptr<DownloadProcess> GetContentSize(const std::string& relativePath);
    static bool IsFileDownloaded(const std::string& uri);
    static void StopDownloads();
    /// Stops every download and saves the cache index: the source is going away.
    static void OnQuit();
    /// Empties the download cache and its index.
    static void ClearAllCache();
    static void SaveCacheInfo();
    /// The mean progress of the round's processes; 0 without any.
    static float GetActiveDownloadProgress();

private:
    friend class DownloadProcess;
    friend class ResumableDownloadProcess;
    static void KeepBooks(const std::shared_ptr<DownloadProcess>& process, const std::string& relativePath);

    static inline std::set<std::shared_ptr<DownloadProcess>> active;  ///< Those whose transfer runs.
    /// The round: the processes handed out since the last one ended, by file.
    static inline std::map<std::string, std::shared_ptr<DownloadProcess>> activeDownloadProcessess;
    static inline int completedProcesses = 0, failedProcesses = 0;
    static inline bool isDownloadInProgress = false;
    static inline bool isInitialized = false;
    static inline DownloadConfig config;
};

}  // namespace VNL::Downloader
