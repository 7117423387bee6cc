#include "game/content/downloader/download_manager.h"

#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/content/downloader/cache_manager.h"

namespace VNL::Downloader {
namespace {

namespace Providers = Request::Providers;
using Providers::RequestProviderType;

constexpr int64_t kMegabyte = 1024 * 1024;

std::string ErrorName(DownloadErrorResult result) {
    return EnumName(result);
}

}  // namespace

DownloadConfig DownloadConfig::Load() {
    DownloadConfig config;
    const Json data = assets::ReadJson(std::string(ResourcePath) + ".json");
    config.requestProvider =
        ParseEnum<RequestProviderType>(data["requestProvider"].String()).value_or(config.requestProvider);
    config.requestTimeout = data["requestTimeout"].Float(config.requestTimeout);
    config.progressCheckInterval = data["progressCheckInterval"].Float(config.progressCheckInterval);
    config.retryCount = data["retryCount"].Int(config.retryCount);
    config.isLogOn = data["isLogOn"].Bool(config.isLogOn);
    config.isResumable = data["isResumable"].Bool(config.isResumable);
    config.useLocalHostUrl = data["useLocalHostUrl"].Bool(config.useLocalHostUrl);
    config.localHostBaseURL = data["localHostBaseURL"].String(config.localHostBaseURL);
    config.remoteBaseURL = data["remoteBaseURL"].String(config.remoteBaseURL);
    return config;
}

std::string DownloadConfig::GetDownloadURL(bool isFileLocal) const {
    const std::string& base = isFileLocal ? clientPath : baseURL();
    if (relativeDownloadPath.empty()) return base;
    if (relativeDownloadPath.front() == '/' || base.empty()) return relativeDownloadPath;
    return base.back() == '/' ? base + relativeDownloadPath : base + "/" + relativeDownloadPath;
}

DownloadProcess::DownloadProcess(std::string uri, std::string relativePath)
    : uri(std::move(uri)), relativePath(std::move(relativePath)), config(DownloadConfig::Load()) {}

DownloadProcess::~DownloadProcess() {
    if (request) request->Dispose();
}

int64_t DownloadProcess::ProcessedBytes() const {
    if (Status == State::COMPLETED) return length;
    return request ? request->ReceivedBytes() : 0;
}

std::string DownloadProcess::DownloadedDataPath() const {
    if (Status == State::COMPLETED) return CacheManager::CacheFilePath(relativePath);
    LogError("Data not downloaded");
    return {};
}

void DownloadProcess::Send() {
    if (Status == State::PROCESSING) return;
    Log("Starting request " + relativePath);
    Status = State::PROCESSING;
    progress = 0;
    const std::shared_ptr<DownloadProcess> self = shared_from_this();
    DownloadManager::active.insert(self);
    // The routine holds the process, so that it lives until it ends whoever else lets go of it.
    routine = StartRoutine(Forever(), Run(self));
}

void DownloadProcess::Stop() {
    if (Status != State::PROCESSING) return;
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    if (request) request->Stop();
    // Before the transfer has begun (during the size query) there was nothing for the request to stop.
    if (Status == State::PROCESSING) {
        routine.Stop();
        Finish(ErrorName(DownloadErrorResult::Aborted));
    }
}

Routine DownloadProcess::Run([[maybe_unused]] std::shared_ptr<DownloadProcess> self) {
    co_await NextFrame();  // Callbacks never run inside the call that sent the process.
    const std::string path = CacheManager::CacheFilePath(relativePath);
    if (path.empty()) co_return Finish(ErrorName(DownloadErrorResult::Error));
    if (CacheManager::IsFileDownloaded(uri)) {
        Log("File " + relativePath + " already downloaded at " + path);
        length = files::Size(path);
        co_return Finish({});
    }
    if (!network::IsOnline()) co_return Finish(ErrorName(DownloadErrorResult::NetworkError));

    SetupCache();
    SetupRequest(path);
    if (CacheManager::GetCacheInfo(uri)->DownloadLength <= 0) co_await request->GetDownloadLength();
    const CacheInfo* entry = CacheManager::GetCacheInfo(uri);
    // A size that the server named but that is no number cannot be checked against the free space.
    if (!entry || entry->DownloadLength < 0) co_return Finish(ErrorName(DownloadErrorResult::Error));

    length = entry->DownloadLength;
    const int64_t sizeMegabytes = length / kMegabyte;
    const int64_t free = files::FreeSpace();
    Log(Format("File Size for {0}: {1} MB", relativePath, sizeMegabytes));
    Log(Format("Free space available: {0}", free / kMegabyte));
    if (free >= 0 && free / kMegabyte < sizeMegabytes) co_return Finish(ErrorName(DownloadErrorResult::LowMemory));
    request->Send();
}

CacheInfo* DownloadProcess::Entry() const {
    return CacheManager::GetCacheInfo(uri);
}

Routine DownloadProcess::GetDownloadLength(CancellationSource cancellation) {
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    if (const CacheInfo* entry = Entry(); entry && entry->DownloadLength > 0) {
        length = entry->DownloadLength;
        co_return;
    }
    if (!request) co_return;
    co_await request->GetDownloadLength(cancellation);
    request->Clear();
    const CacheInfo* entry = Entry();
    length = entry ? std::max<int64_t>(0, entry->DownloadLength) : 0;
}

void DownloadProcess::DeleteCachedProgress() {
    Log("Reseting Cached Progress  " + relativePath);
    if (CacheInfo* entry = Entry()) {
        entry->ProcessedBytes = 0;
        entry->DownloadLength = -1;
    }
}

void DownloadProcess::SetupCache() {
    CacheInfo& entry = CacheManager::Store(uri, relativePath);
    entry.FileDownloaded(false);
    entry.ProcessedBytes = 0;
}

void DownloadProcess::SetupRequest(const std::string& cacheFilePath) {
    Log(Format("Setting up request {0}", uri));
    if (config.requestProvider == RequestProviderType::WEBREQUEST) {
        request = std::make_shared<Providers::WebRequestDownload>(uri, cacheFilePath, config.retryCount,
                                                                  config.requestTimeout, config.progressCheckInterval);
    } else {
        request = std::make_shared<Providers::ExternalHttpDownload>(
            uri, cacheFilePath, config.retryCount, config.requestTimeout, config.progressCheckInterval);
    }
    request->isLogOn = config.isLogOn;
    request->OnProgress.Add(*this, [this](const std::string&, float fraction) { UpdateProgress(fraction); });
    request->OnStarted.Add(*this, [this] {
        Status = State::PROCESSING;
        OnStarted();
    });
    request->OnFailed.Add(*this, [this](const std::string& failure) {
        const std::shared_ptr<DownloadProcess> keep = shared_from_this();
        Status = request->Status;
        Finish(failure);
    });
    request->OnCompleted.Add(*this, [this](const std::string& result) { OnRequestCompleted(result); });
    request->DataDownloaded.Add(*this, [this](int64_t) { Log(" " + relativePath + " data downloaded"); });
    request->ContentLengthReceived.Add(*this, [this](int64_t bytes) {
        // A stall or a failure may have taken the entry away meanwhile; a size is only kept for a live one.
        if (CacheInfo* entry = CacheManager::GetCacheInfo(uri)) entry->DownloadLength = bytes;
    });
}

void DownloadProcess::OnRequestCompleted(const std::string& result) {
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    // The entry is written again on success, whatever a failed attempt did to it in between.
    CacheInfo& done = CacheManager::Store(uri, relativePath);
    length = files::Size(CacheManager::CacheFilePath(relativePath));
    done.ProcessedBytes = length;
    done.DownloadLength = length;
    done.FileDownloaded(true);
    Log(relativePath + " file downloaded");
    CacheManager::SaveCacheInfo();
    Finish({});
    message = result;
}

void DownloadProcess::UpdateProgress(float fraction) {
    progress = fraction;
    OnProgress(uri, progress);
}

void DownloadProcess::Log(std::string_view message) const {
    if (config.isLogOn) Processes::RequestBase::Log(message);
}

void DownloadProcess::LogError(std::string_view message) const {
    if (config.isLogOn) Processes::RequestBase::LogError(message);
}

void DownloadProcess::Finish(const std::string& error) {
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    DownloadManager::active.erase(keep);
    if (request) request->Clear();
    message = error;
    if (error.empty()) {
        Status = State::COMPLETED;
        progress = 1;
        OnCompleted(CacheManager::CacheFilePath(relativePath));
        return;
    }
    if (Status == State::PROCESSING) {
        Status = error == ErrorName(DownloadErrorResult::Aborted)   ? State::ABORTED
                 : error == ErrorName(DownloadErrorResult::TimeOut) ? State::TIMED_OUT
                                                                    : State::ERROR;
    }
    LogError(uri + ": " + error);
    OnFailed(error);
}

// A process that resumes.

void ResumableDownloadProcess::SetupCache() {
    // The entry keeps how far the last transfer came.
    CacheManager::Store(uri, relativePath);
}

void ResumableDownloadProcess::Send() {
    if (Status == State::PROCESSING) return;
    Log("Starting request " + relativePath);
    Status = State::PROCESSING;
    const std::shared_ptr<DownloadProcess> self = shared_from_this();
    DownloadManager::active.insert(self);
    StartRoutine(Forever(), Run(std::static_pointer_cast<ResumableDownloadProcess>(self)));
}

Routine ResumableDownloadProcess::Run([[maybe_unused]] std::shared_ptr<ResumableDownloadProcess> self) {
    co_await NextFrame();  // As with every process, nothing is heard inside the call that sent it.
    const std::string path = CacheManager::CacheFilePath(relativePath);
    if (path.empty()) co_return Finish(EnumName(DownloadErrorResult::Error));
    if (CacheManager::IsFileDownloaded(uri)) {
        Log("File already downloaded " + relativePath);
        length = files::Size(path);
        co_return Finish({});
    }
    if (!network::IsOnline()) co_return Finish(EnumName(DownloadErrorResult::NetworkError));
    SetupCache();
    SetupRequest(path);
    Resume();
    request->Send();
}

void ResumableDownloadProcess::Resume() {
    if (!request) return;
    const CacheInfo* entry = Entry();
    downloadStartedAt = entry ? entry->ProcessedBytes : 0;
    if (downloadStartedAt <= 0) {
        Log("New Request " + relativePath);
        return DeleteCachedProgress();
    }
    Log("Resuming " + relativePath);
    request->ResumeAt(downloadStartedAt);
}

void ResumableDownloadProcess::UpdateProgress(float fraction) {
    const CacheInfo* entry = Entry();
    const float resumedAt = entry && entry->DownloadLength > 0
                                ? static_cast<float>(downloadStartedAt) / static_cast<float>(entry->DownloadLength)
                                : 0;
    DownloadProcess::UpdateProgress(resumedAt + fraction);
}

void ResumableDownloadProcess::OnRequestCompleted(const std::string& result) {
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    DownloadProcess::OnRequestCompleted(result);
    DeleteCachedProgress();
}

float ResumableDownloadProcess::GetSavedProgress() const {
    const CacheInfo* entry = Entry();
    if (!entry || entry->ProcessedBytes <= 0 || entry->DownloadLength <= 0) return -1;
    return static_cast<float>(entry->ProcessedBytes) / static_cast<float>(entry->DownloadLength);
}

std::shared_ptr<DownloadProcess> DownloadManager::Download(const std::string& uri, const std::string& relativePath) {
    if (!isInitialized) {
        LogError("Download Manager not initialized");
        return nullptr;
    }
    if (const auto found = activeDownloadProcessess.find(relativePath);
        found != activeDownloadProcessess.end() && found->second->Uri() == uri) {
        LogError(relativePath + " download in progress");
        return found->second;
    }
    const std::shared_ptr<DownloadProcess> process = DownloadConfig::Load().IsResumable()
                                                         ? std::make_shared<ResumableDownloadProcess>(uri, relativePath)
                                                         : std::make_shared<DownloadProcess>(uri, relativePath);
    activeDownloadProcessess[relativePath] = process;
    KeepBooks(process, relativePath);
    return process;
}

void DownloadManager::KeepBooks(const std::shared_ptr<DownloadProcess>& process, const std::string& relativePath) {
    process->OnStarted.Add(Forever(), [relativePath] {
        if (!std::exchange(isDownloadInProgress, true)) OnDownloadStarted(relativePath);
    });
    process->OnCompleted.Add(Forever(), [relativePath](const std::string&) {
        LogInfo(relativePath + " process completed ");
        ++completedProcesses;
        // The round ends when all of its processes are complete, however often one of them was sent.
        if (!std::ranges::all_of(activeDownloadProcessess,
                                 [](const auto& entry) { return entry.second->IsCompleted(); }))
            return;
        const std::string summary = Format("ALL {0} downloads DONE!!", activeDownloadProcessess.size());
        isDownloadInProgress = false;
        completedProcesses = 0;
        activeDownloadProcessess.clear();
        OnDownloadsCompleted(summary);
    });
    process->OnFailed.Add(Forever(), [relativePath](const std::string&) {
        LogError(relativePath + " process failed ");
        ++failedProcesses;
        activeDownloadProcessess.erase(relativePath);
        if (!activeDownloadProcessess.empty()) return;
        const std::string summary = Format("{0} downloads DONE {1} FAILED", completedProcesses, failedProcesses);
        failedProcesses = 0;
        isDownloadInProgress = false;
        OnDownloadsCompleted(summary);
    });
    process->OnProgress.Add(Forever(), [](const std::string& uri, float) {
        if (!activeDownloadProcessess.empty()) OnDownloadProgress(uri, GetActiveDownloadProgress());
    });
}

float DownloadManager::GetActiveDownloadProgress() {
    if (activeDownloadProcessess.empty()) return 0;
    float sum = 0;
    for (const auto& [path, process] : activeDownloadProcessess) sum += process->Progress();
    return sum / static_cast<float>(activeDownloadProcessess.size());
}

std::shared_ptr<DownloadProcess> DownloadManager::GetContentSize(const std::string& relativePath) {
    if (!isInitialized) {
        LogError("Download Manager not initialized");
        return nullptr;
    }
    const std::string uri = AddressOf(relativePath);
    // Not registered and not sent: it only asks.
    const std::shared_ptr<DownloadProcess> process = config.IsResumable()
                                                         ? std::make_shared<ResumableDownloadProcess>(uri, relativePath)
                                                         : std::make_shared<DownloadProcess>(uri, relativePath);
    CacheManager::Store(uri, relativePath);
    process->SetupRequest(CacheManager::CacheFilePath(relativePath));
    return process;
}

void DownloadManager::Initialize() {
    config = DownloadConfig::Load();
    isInitialized = true;
    OnInitialized();
    config.relativeDownloadPath = config.baseURL();
}

void DownloadManager::OnQuit() {
    LogInfo("download Manager OnQuit");
    StopDownloads();
    SaveCacheInfo();
}

void DownloadManager::ClearAllCache() {
    CacheManager::ClearAllCache();
}

void DownloadManager::SaveCacheInfo() {
    CacheManager::SaveCacheInfo();
}

void DownloadManager::SetRemoteBaseUrl(const std::string& url) {
    if (isInitialized) config.remoteBaseURL = url;
}

void DownloadManager::SetRelativeDownloadPath(const std::string& path) {
    if (isInitialized) config.relativeDownloadPath = path;
}

void DownloadManager::SetClientPath(const std::string& path) {
    if (isInitialized) config.clientPath = path;
}

std::string DownloadManager::AddressOf(const std::string& relativePath, bool loadFromClient) {
    return config.GetDownloadURL(loadFromClient) + "/" + relativePath;
}

bool DownloadManager::DeleteFile(const std::string& relativePath) {
    return CacheManager::DeleteCacheFile(AddressOf(relativePath));
}

bool DownloadManager::IsFileDownloaded(const std::string& uri) {
    return CacheManager::IsFileDownloaded(uri);
}

void DownloadManager::StopDownloads() {
    if (!isInitialized) return;
    // The callers still hear "Aborted" from each: what they wait for ends either way.
    const auto running = active;
    for (const auto& process : running) process->Stop();
    activeDownloadProcessess.clear();
    completedProcesses = failedProcesses = 0;
    isDownloadInProgress = false;
}

}  // namespace VNL::Downloader
