/*
 * Fetches content files into the download cache, or finds them in the app package, and reports on
 * each file and on the round as a whole. The manager turns a relative path into a process; the
 * process builds its address, enters it in the cache and wires a transfer request whose signals
 * update the cache entry and are passed on to listeners. Byte counts and the downloaded flag live
 * in the cache entry, not in the process, so they carry over to a later process for the same
 * address. The manager must be initialised first, and a process must be initialised before it is
 * sent.
 */
#include "game/content/downloader/download_manager.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/content/downloader/cache_manager.h"

namespace VNL::Downloader {
namespace {

namespace Providers = Request::Providers;
using Providers::RequestProviderType;
using State = Processes::RequestBase::State;

/// Bytes in a megabyte, as the free-space check counts them.
constexpr double kPerMegabyte = 1.0 / (1024.0 * 1024.0);

/// What the manager's bookkeeping on the processes belongs to.
Owner& Books() {
    // One fixed owner marks the manager's own handlers, so they can be removed from a process
    // without touching those that callers added.
    static Owner books;
    return books;
}

}  // namespace

int DownloaderUtility::GetBytes(int64_t bytes, ByteSizeMetric metric) {
    double value = static_cast<double>(bytes);
    // The unit's number is the count of divisions: MB is 2, so 5767168 bytes become 5632, then
    // 5.5, and the cast gives 5.
    for (int step = 0; step < static_cast<int>(metric); ++step) value *= 1.0 / 1024.0;
    return static_cast<int>(value);
}

// The configuration.

std::shared_ptr<DownloadConfig> DownloadConfig::Read(const std::string& path) {
    // The resource path carries no extension; it is added here.
    const Json data = assets::ReadJson(path + ".json");
    if (!data.IsObject()) return nullptr;
    // Starts from the default values and passes each one as its own fallback, so a key absent from
    // the file keeps its default. A provider name that does not parse likewise leaves
    // EXTERNAL_HTTP.
    auto config = std::make_shared<DownloadConfig>();
    config->useLocalHostUrl = data["useLocalHostUrl"].Bool(config->useLocalHostUrl);
    config->requestProvider =
        ParseEnum<RequestProviderType>(data["requestProvider"].String()).value_or(config->requestProvider);
    config->remoteBaseURL = data["remoteBaseURL"].String(config->remoteBaseURL);
    config->localHostBaseURL = data["localHostBaseURL"].String(config->localHostBaseURL);
    config->clientPath = data["clientPath"].String(config->clientPath);
    config->relativeDownloadPath = data["relativeDownloadPath"].String(config->relativeDownloadPath);
    config->isResumable = data["isResumable"].Bool(config->isResumable);
    config->progressCheckInterval = data["progressCheckInterval"].Int(config->progressCheckInterval);
    config->requestTimeout = data["requestTimeout"].Int(config->requestTimeout);
    config->retryCount = data["retryCount"].Int(config->retryCount);
    config->CacheFolderName = data["CacheFolderName"].String(config->CacheFolderName);
    config->isLogOn = data["isLogOn"].Bool(config->isLogOn);
    return config;
}

// With base "a/b" or "a/b/" and relative path "c" the result is "a/b/c"; with "/c" it is "/c", and
// the base is dropped. The file's own path is not part of it; callers add "/" and that path.
std::string DownloadConfig::GetDownloadURL(bool isFileLocal) const {
    const std::string& base = isFileLocal ? clientPath : baseURL();
    if (relativeDownloadPath.empty()) return base;
    if (relativeDownloadPath.front() == '/' || base.empty()) return relativeDownloadPath;
    return base.back() == '/' ? base + relativeDownloadPath : base + "/" + relativeDownloadPath;
}

// A process.

DownloadProcess::DownloadProcess(std::string relativeFilePath, std::shared_ptr<DownloadConfig> config)
    : RelativeFilePath(std::move(relativeFilePath)), config(std::move(config)) {}

DownloadProcess::~DownloadProcess() {
    if (request) request->Dispose();
}

// The order matters: the address is the cache key, the entry must exist before the request asks it
// for a target file, and only then is the process READY.
void DownloadProcess::Initialize(bool loadfromClient) {
    Log("Initializing " + RelativeFilePath);
    isLoadFromClient = loadfromClient;
    uri = config->GetDownloadURL(isLoadFromClient) + "/" + RelativeFilePath;
    SetupCache();
    SetupRequest();
    Status = State::READY;
}

// Do not hold the pointer across a wait or a signal, since the entry can be removed meanwhile. The
// getters read a missing entry as 0 or false, and the setters then do nothing.
Cache::CacheInfo* DownloadProcess::Entry() const {
    return Cache::CacheManager::GetCacheInfo(uri);
}

int64_t DownloadProcess::DownloadLength() const {
    const Cache::CacheInfo* entry = Entry();
    return entry ? entry->DownloadLength : 0;
}

void DownloadProcess::DownloadLength(int64_t bytes) {
    if (Cache::CacheInfo* entry = Entry()) entry->DownloadLength = bytes;
}

int64_t DownloadProcess::ProcessedBytes() const {
    const Cache::CacheInfo* entry = Entry();
    return entry ? entry->ProcessedBytes : 0;
}

void DownloadProcess::ProcessedBytes(int64_t bytes) {
    if (Cache::CacheInfo* entry = Entry()) entry->ProcessedBytes = bytes;
}

bool DownloadProcess::FileDownloaded() const {
    // A packaged file is taken as present without a look at the disk or the cache.
    if (isLoadFromClient) return true;
    const Cache::CacheInfo* entry = Entry();
    return entry && entry->FileDownloaded();
}

void DownloadProcess::FileDownloaded(bool downloaded) {
    if (Cache::CacheInfo* entry = Entry()) entry->FileDownloaded(downloaded);
}

std::string DownloadProcess::DownloadedDataPath() const {
    if (FileDownloaded()) {
        if (isLoadFromClient) return (std::filesystem::path(config->GetDownloadURL(true)) / RelativeFilePath).string();
        // The entry cannot be null here: for a file that is not packaged, FileDownloaded is true
        // only when an entry was found.
        return Entry()->CacheFilePath();
    }
    LogError("Data not downloaded");
    return {};
}

void DownloadProcess::SetupCache() {
    // An address already in the cache keeps its entry as it is.
    Cache::CacheManager::Store(uri, RelativeFilePath);
}

// Can run again on the same process: the old request is disposed of first, and every handler is
// hooked to the new one. When it returns early the request stays null, which Send reports as
// "Error".
void DownloadProcess::SetupRequest() {
    Log(Format("Setting up request {0}", uri));
    if (request) request->Dispose();
    request.reset();
    const Cache::CacheInfo* entry = Entry();
    // A path that could leave the cache folder has no file to go to, and so no transfer.
    if (!entry || entry->CacheFilePath().empty()) return;
    const std::string& file = entry->CacheFilePath();
    const Callback<const std::string&> completed{*this,
                                                 [this](const std::string& result) { OnRequestCompleted(result); }};
    const auto timeout = static_cast<float>(config->requestTimeout);
    const auto interval = static_cast<float>(config->progressCheckInterval);
    if (config->requestProvider == RequestProviderType::WEBREQUEST) {
        request = std::make_shared<Providers::WebRequestDownload>(uri, completed, file, config->retryCount, timeout,
                                                                  interval);
    } else {
        request = std::make_shared<Providers::ExternalHttpDownload>(uri, completed, file, config->retryCount, timeout,
                                                                    interval);
    }
    // Copied at set-up, so a later change of the configuration's log switch reaches the process's
    // own lines but not this request.
    request->isLogOn = config->isLogOn;
    request->OnProgress.Add(*this, [this](const std::string& path, float fraction) { UpdateProgress(path, fraction); });
    request->OnFailed.Add(*this, [this](const std::string& failure) {
        // A listener may drop the last outside reference, as the manager does when it erases a
        // failed file from the round; this one keeps the process alive to the end of the handler.
        const std::shared_ptr<DownloadProcess> keep = shared_from_this();
        // Status and message are set before the signal, so that listeners already read the final
        // state.
        Status = request->Status;
        message = failure;
        OnFailed(failure);
        request->Clear();
    });
    request->OnStarted.Add(*this, [this] {
        Status = State::PROCESSING;
        OnStarted();
    });
    // This is how a size query's answer reaches the cache entry; both the send and
    // GetDownloadLength rely on it.
    request->ContentLengthReceived.Add(*this, [this](int64_t bytes) { DownloadLength(bytes); });
    request->DataDownloaded.Add(*this, [this](const std::string*, int64_t bytes) { DataDownloaded(bytes); });
}

void DownloadProcess::Send() {
    // A process already under way is joined, not sent twice into the same file.
    if (Status == State::PROCESSING) return;
    // The routine receives its own reference to the process, so the process outlives a caller that
    // lets go during the size query.
    routine = StartRoutine(Forever(), SendAsync(shared_from_this()));
}

Routine DownloadProcess::SendAsync([[maybe_unused]] std::shared_ptr<DownloadProcess> self) {
    Log("Starting request " + RelativeFilePath);
    Status = State::PROCESSING;
    // Checked before the network, so a file already held completes offline too. This branch raises
    // OnCompleted without OnStarted.
    if (FileDownloaded()) {
        Log(isLoadFromClient ? "File " + RelativeFilePath + " already at " + DownloadedDataPath()
                             : "File " + RelativeFilePath + " already downloaded at " + DownloadedDataPath());
        Status = State::COMPLETED;
        co_return OnCompleted(DownloadedDataPath());
    }
    if (!network::IsOnline()) co_return Fail(DownloadErrorResult::NetworkError);
    if (!request) co_return Fail(DownloadErrorResult::Error);
    // Covers both 0, never asked, and -1, left by a reset.
    if (DownloadLength() <= 0) {
        // Tells Stop that only the size query is running, so that it must end this routine itself.
        measuring = true;
        co_await request->GetDownloadLength(CancellationSource{});
        measuring = false;
    }
    // A size that the server named but that is no number cannot be checked against the free space.
    if (DownloadLength() < 0) co_return Fail(DownloadErrorResult::Error);

    // Both sides are compared in whole megabytes: 52428800 bytes count as 50, which passes with 50
    // free and fails with 49. A length still at 0 passes, since free space of 0 or more is never
    // below it.
    const auto size = static_cast<int64_t>(static_cast<double>(DownloadLength()) * kPerMegabyte);
    Log(Format("File Size for {0}: {1} MB", RelativeFilePath, size));
    const int64_t space = files::FreeSpace();
    const auto free = static_cast<int64_t>(static_cast<double>(space) * kPerMegabyte);
    Log(Format("Free space available: {0}", free));
    // A device that cannot tell its free space is not taken to have none.
    if (space >= 0 && free < size) co_return Fail(DownloadErrorResult::LowMemory);
    // The routine ends here; the outcome arrives through the handlers hooked up in SetupRequest.
    // Its reference to the process ends too, so the round or the caller must hold the process from
    // now on.
    request->Send();
}

// For failures found before a transfer is sent. The request may be null here, and the local
// reference keeps the process alive while listeners, the manager among them, let go of it.
void DownloadProcess::Fail(DownloadErrorResult result) {
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    Status = State::ERROR;
    message = EnumName(result);
    OnFailed(message);
    if (request) request->Clear();
}

void DownloadProcess::Stop() {
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    // A transfer already under way reports its end through the request's OnFailed handler, so
    // nothing more is done here for that case.
    if (request) request->Stop();
    // Before its transfer has begun the request has nothing to stop; the process then ends the wait for the size
    // itself, or the transfer would still be sent after the stop.
    if (measuring) {
        measuring = false;
        // The routine is stopped before listeners hear "Aborted"; it must not wake later and go on
        // to send the transfer.
        routine.Stop();
        Status = State::ABORTED;
        message = EnumName(DownloadErrorResult::Aborted);
        OnFailed(message);
        if (request) request->Clear();
    }
}

// Does nothing when the size is known or there is no request. The reference held in the routine
// keeps the process alive over the wait, and the answer lands in the cache entry, where
// DownloadLength reads it.
Routine DownloadProcess::GetDownloadLength(CancellationSource cancellation) {
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    if (DownloadLength() > 0 || !request) co_return;
    co_await request->GetDownloadLength(cancellation);
    request->Clear();
}

void DownloadProcess::OnRequestCompleted(const std::string& result) {
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    // A failed attempt before a successful retry took the entry out of the cache; the file that did arrive is entered
    // again, or it would count as not downloaded and be fetched once more.
    Cache::CacheManager::Store(uri, RelativeFilePath);
    // The setter does nothing without an entry, so it has to follow Store; the flag must also be
    // set before DownloadedDataPath is asked, or that would return an empty path.
    FileDownloaded(true);
    Log(RelativeFilePath + " file downloaded");
    Status = State::COMPLETED;
    OnCompleted(DownloadedDataPath());
    // Saved only after the flag is set, because the index is written from the entries as they
    // stand at this call.
    DownloadManager::Instance().SaveCacheInfo();
    message = result;
    if (request) request->Clear();
}

void DownloadProcess::DataDownloaded(int64_t bytes) {
    Log(" " + RelativeFilePath + " data downloaded");
    // The count is added to, not replaced: chunks of 4096 and 1000 bytes leave 5096. This sum is
    // the offset a resumable process later continues from.
    if (Cache::CacheInfo* entry = Entry()) entry->ProcessedBytes += bytes;
}

void DownloadProcess::UpdateProgress(const std::string& filePath, float fraction) {
    downloadProgress = fraction;
    OnProgress(filePath, downloadProgress);
}

// Leaves the downloaded flag and the file alone; only the counts go. The -1 makes a plain process
// ask for the size again and GetSavedProgress answer -1.
void DownloadProcess::DeleteCachedProgress() {
    Log("Reseting Cached Progress  " + RelativeFilePath);
    ProcessedBytes(0);
    DownloadLength(-1);
}

void DownloadProcess::Log(std::string_view line) const {
    if (config->isLogOn) Processes::RequestBase::Log(line);
}

void DownloadProcess::LogError(std::string_view line) const {
    if (config->isLogOn) Processes::RequestBase::LogError(line);
}

// A process that resumes.

void ResumableDownloadProcess::Send() {
    // Joins a running transfer, as the plain process does, but otherwise works straight through
    // without a routine, as there is no size query to wait for.
    if (Status == State::PROCESSING) return;
    Log("Starting request " + RelativeFilePath);
    Status = State::PROCESSING;
    if (FileDownloaded()) {
        Log("File already downloaded " + RelativeFilePath);
        Status = State::COMPLETED;
        return OnCompleted(DownloadedDataPath());
    }
    if (!network::IsOnline()) return Fail(DownloadErrorResult::NetworkError);
    if (!request) return Fail(DownloadErrorResult::Error);
    // The offset has to be given to the request before it is sent.
    Resume();
    request->Send();
}

void ResumableDownloadProcess::Resume() {
    if (!request) return;
    // Remembered for the whole transfer, because the entry's own count grows with each chunk while
    // the progress needs the fixed starting point.
    downloadStartedAt = ProcessedBytes();
    if (downloadStartedAt <= 0) {
        Log("New Request " + RelativeFilePath);
        // Nothing to continue from, so an old length is forgotten as well and the request starts
        // without an offset.
        return DeleteCachedProgress();
    }
    Log("Resuming " + RelativeFilePath);
    request->ResumeAt(downloadStartedAt);
}

void ResumableDownloadProcess::UpdateProgress(const std::string& filePath, float fraction) {
    const int64_t length = DownloadLength();
    // The share held before the resume is added to the reported fraction: started at 250 of 1000
    // bytes, a report of 0.1 gives 0.35. An unknown length, 0 or -1, adds nothing and avoids the
    // division.
    const float resumedAt = length > 0 ? static_cast<float>(downloadStartedAt) / static_cast<float>(length) : 0;
    DownloadProcess::UpdateProgress(filePath, resumedAt + fraction);
}

void ResumableDownloadProcess::OnRequestCompleted(const std::string& result) {
    const std::shared_ptr<DownloadProcess> keep = shared_from_this();
    DownloadProcess::OnRequestCompleted(result);
    // The file is complete, so its counts must not be taken for an interrupted transfer; the
    // downloaded flag stays set.
    DeleteCachedProgress();
}

float ResumableDownloadProcess::GetSavedProgress() const {
    const int64_t processed = ProcessedBytes(), length = DownloadLength();
    // Both numbers are needed: bytes saved without a known length also give -1.
    if (processed <= 0 || length <= 0) return -1;
    return static_cast<float>(processed) / static_cast<float>(length);
}

// The manager.

DownloadManager& DownloadManager::Instance() {
    static DownloadManager manager;
    return manager;
}

Routine DownloadManager::Initialize() {
    // Every path without an asset of its own is read from its data file.
    assets::RegisterLoader<DownloadConfig>(&DownloadConfig::Read);
    // The engine reads data assets on the main thread: the load takes its frame before the manager looks again.
    const std::shared_ptr<DownloadConfig> loaded = assets::Load<DownloadConfig>(DownloadConfig::ResourcePath);
    co_await NextFrame();
    config = loaded;
    // Set even when no configuration was found, which is why the methods that need one test both
    // the flag and the pointer.
    isInitialized = true;
    OnInitialized();
    if (config) config->relativeDownloadPath = config->baseURL();
}

const DownloadConfig& DownloadManager::Config() const {
    // A default configuration that lives as long as the program, so the returned reference is
    // valid before anything is loaded.
    static const DownloadConfig none;
    return config ? *config : none;
}

// Like the two setters below, silently ignored before initialisation. Processes share the
// configuration object, but each fixes its address in Initialize, so a change reaches only those
// set up afterwards.
void DownloadManager::SetRemoteBaseUrl(const std::string& url) {
    if (isInitialized && config) config->remoteBaseURL = url;
}

void DownloadManager::SetRelativeDownloadPath(const std::string& path) {
    if (isInitialized && config) config->relativeDownloadPath = path;
}

void DownloadManager::SetClientPath(const std::string& path) {
    if (isInitialized && config) config->clientPath = path;
}

// Needs a loaded configuration; both callers check that first.
std::shared_ptr<DownloadProcess> DownloadManager::MakeProcess(const std::string& relativeFilePath) const {
    if (config->IsResumable()) return std::make_shared<ResumableDownloadProcess>(relativeFilePath, config);
    return std::make_shared<DownloadProcess>(relativeFilePath, config);
}

std::shared_ptr<DownloadProcess> DownloadManager::Download(const std::string& relativeFilePath, bool loadFromClient) {
    // Without a configuration asset there is nothing to build a process from either.
    if (!isInitialized || !config) {
        LogError("Download Manager not initialized");
        return nullptr;
    }
    std::shared_ptr<DownloadProcess> process;
    // A file of the round that is not in progress keeps its process object, and with it the
    // callers' handlers, but is set up anew below. For one in progress the loadFromClient argument
    // has no effect.
    if (const auto found = activeDownloadProcessess.find(relativeFilePath); found != activeDownloadProcessess.end()) {
        LogError(relativeFilePath + " download in progress");
        process = found->second;
        // A running transfer is joined as it is: setting it up again would start a second one into the same file.
        if (process->IsInProgress()) return process;
    } else {
        process = MakeProcess(relativeFilePath);
        activeDownloadProcessess[relativeFilePath] = process;
    }
    KeepBooks(*process);
    process->Initialize(loadFromClient);
    return process;
}

void DownloadManager::KeepBooks(DownloadProcess& process) {
    // A process handed out again keeps one set of books.
    process.OnStarted.Remove(Books());
    process.OnCompleted.Remove(Books());
    process.OnFailed.Remove(Books());
    process.OnProgress.Remove(Books());
    // The handlers capture a copy of the path rather than the process, so they hold no reference
    // that would keep it alive.
    const std::string path = process.RelativeFilePath;
    process.OnStarted.Add(Books(), [this, path] {
        // The exchange returns the old flag, so only the first start of a round is announced.
        if (!std::exchange(isDownloadInProgress, true)) OnDownloadStarted(path);
    });
    process.OnCompleted.Add(Books(), [this, path](const std::string&) {
        LogInfo(path + " process completed ");
        ++completedProcesses;
        // Completed processes stay in the map until the round ends, so its size is the number to
        // reach: with three files handed out and none failed, the third completion closes the
        // round. A process handed out but never sent keeps it open.
        if (std::ssize(activeDownloadProcessess) != completedProcesses) return;
        OnDownloadsCompleted(Format("ALL {0} downloads DONE!!", completedProcesses));
        isDownloadInProgress = false;
        completedProcesses = 0;
        activeDownloadProcessess.clear();
    });
    process.OnFailed.Add(Books(), [this, path](const std::string&) {
        LogError(path + " process failed ");
        ++failedProcesses;
        // Once the failed file is out of the round, a later Download of it builds a fresh process.
        activeDownloadProcessess.erase(path);
        if (!activeDownloadProcessess.empty()) return;
        OnDownloadsCompleted(Format("{0} downloads DONE {1} FAILED", completedProcesses, failedProcesses));
        failedProcesses = 0;
        isDownloadInProgress = false;
    });
    process.OnProgress.Add(Books(), [this](const std::string& filePath, float) {
        if (!activeDownloadProcessess.empty()) OnDownloadProgress(filePath, GetActiveDownloadProgress());
    });
}

// Each file weighs the same whatever its size, and one not yet started counts as 0: progress of 1,
// 0.5 and 0 gives 0.5.
float DownloadManager::GetActiveDownloadProgress() const {
    if (activeDownloadProcessess.empty()) return 0;
    float sum = 0;
    for (const auto& [path, process] : activeDownloadProcessess) sum += process->Progress();
    return sum / static_cast<float>(activeDownloadProcessess.size());
}

std::shared_ptr<DownloadProcess> DownloadManager::GetContentSize(const std::string& relativeFilePath) {
    if (!isInitialized || !config) {
        LogError("Download Manager not initialized");
        return nullptr;
    }
    // Not registered and not heard: it only asks.
    const std::shared_ptr<DownloadProcess> process = MakeProcess(relativeFilePath);
    // Setting up also enters the address in the cache, which gives the size a place to be kept.
    // The caller must hold the process, as the manager does not.
    process->Initialize(false);
    return process;
}

// Must build the same text as DownloadProcess::Initialize, since this is the cache key. It uses
// the configuration as it is now, so a file fetched under an earlier base address is not found
// under a new one.
std::string DownloadManager::AddressOf(const std::string& relativeFilePath, bool loadFromClient) const {
    return Config().GetDownloadURL(loadFromClient) + "/" + relativeFilePath;
}

bool DownloadManager::IsFileDownloaded(const std::string& relativeFilePath) const {
    const Cache::CacheInfo* entry = Cache::CacheManager::GetCacheInfo(AddressOf(relativeFilePath));
    return entry && entry->FileDownloaded();
}

bool DownloadManager::DeleteFile(const std::string& relativeFilePath) const {
    // Forgets the entry along with the file; a file the cache does not know counts as deleted.
    return Cache::CacheManager::DeleteCacheFile(AddressOf(relativeFilePath));
}

void DownloadManager::StopDownloads() {
    if (!isInitialized) return;
    // Each process still reports "Aborted" to its owner before its handlers go.
    const auto processes = activeDownloadProcessess;
    // Walks the copy because a stopped process can raise OnFailed, whose handler erases from the
    // round's map; the copy also keeps every process alive through Clear.
    for (const auto& [path, process] : processes) {
        process->Stop();
        process->Clear();
    }
    isDownloadInProgress = false;
    completedProcesses = failedProcesses = 0;
    activeDownloadProcessess.clear();
}

void DownloadManager::OnQuit() {
    LogInfo("download Manager OnQuit");
    StopDownloads();
    // Comes after the stops, so the index holds the counts they leave. The write runs on a worker
    // and may not be finished when this returns.
    SaveCacheInfo();
}

void DownloadManager::ClearAllCache() {
    // Entries are forgotten at once while the files go in the background, so a process still held
    // reads a length of 0 and not downloaded, unless its file is packaged.
    Cache::CacheManager::ClearCache();
}

void DownloadManager::SaveCacheInfo() {
    Cache::CacheManager::SaveCacheInfo();
}

}  // namespace VNL::Downloader
