#include "game/content/downloader/cache_manager.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "engine/scene/routine.h"
#include "engine/storage/files.h"
#include "game/content/downloader/download_manager.h"

#include <mutex>

namespace VNL::Downloader::Cache {
namespace {

constexpr uint64_t kMaxEntries = 100000;
constexpr uint64_t kMaxText = 65536;
/// Seconds a "not ready" of `IsReady` stands. Callers wait on it a frame at a time, and a folder that cannot be made
/// or written stays so for far longer than a frame.
constexpr double kReadyProbeSeconds = 2;

void PutInt(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

/// A text is its UTF-8 byte count, 7 bits a byte with the low group first and the high bit on every byte but the
/// last, then the bytes.
void PutText(std::string& out, const std::string& text) {
    uint64_t size = text.size();
    while (size >= 0x80) {
        out.push_back(static_cast<char>((size & 0x7f) | 0x80));
        size >>= 7;
    }
    out.push_back(static_cast<char>(size));
    out += text;
}

/// Reads little-endian values and refuses to run past the end.
struct Reader {
    const std::string& bytes;
    size_t at = 0;

    bool Int(uint64_t& value, int size) {
        if (bytes.size() - at < static_cast<size_t>(size)) return false;
        value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at++])) << (8 * i);
        return true;
    }
    bool Bytes(std::string& text, uint64_t size) {
        if (size > kMaxText || bytes.size() - at < size) return false;
        text = bytes.substr(at, size);
        at += size;
        return true;
    }
    /// A length of at most five groups, as a signed 32-bit count allows.
    bool Text(std::string& text) {
        uint64_t size = 0;
        for (int shift = 0;; shift += 7) {
            uint64_t part = 0;
            if (shift > 28 || !Int(part, 1)) return false;
            size |= (part & 0x7f) << shift;
            if (!(part & 0x80)) break;
        }
        return Bytes(text, size);
    }
    /// The earlier form: a 32-bit byte count before each text.
    bool LegacyText(std::string& text) {
        uint64_t size = 0;
        return Int(size, 4) && Bytes(text, size);
    }
};

/// One entry; the earlier form had 32-bit text lengths and wrote the downloaded byte as 0 or 1 only.
bool ReadEntry(Reader& reader, bool legacy, CacheInfo& info) {
    const auto text = [&](std::string& out) { return legacy ? reader.LegacyText(out) : reader.Text(out); };
    uint64_t processed = 0, length = 0, downloaded = 0;
    std::string uri, path;
    if (!text(uri) || !text(path) || !reader.Int(processed, 8) || !reader.Int(length, 8) ||
        !reader.Int(downloaded, 1) || (legacy && downloaded > 1))
        return false;
    info = CacheInfo(std::move(uri), std::move(path));
    info.ProcessedBytes = static_cast<int64_t>(processed);
    info.DownloadLength = static_cast<int64_t>(length);
    info.FileDownloaded(downloaded != 0);
    return true;
}

/// An absolute address: a scheme of a letter and then letters, digits, "+", "-" or ".", then "://".
bool IsAddress(const std::string& uri) {
    const size_t colon = uri.find("://");
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(uri[0]))) return false;
    return std::all_of(uri.begin(), uri.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

bool Keep(const CacheInfo& info) {
    // An entry that names a file outside the cache would let a later delete reach it.
    if (files::IsSafePath(info.filePath)) return true;
    LogWarning("CACHE_MANAGER:- dropped an entry with the path " + info.filePath);
    return false;
}

}  // namespace

std::string CacheManager::Encode(const std::map<std::string, CacheInfo>& entries) {
    std::string out;
    PutInt(out, entries.size(), 4);
    for (const auto& [uri, info] : entries) {
        PutText(out, info.Uri);
        info.SaveTo(out);
    }
    return out;
}

bool CacheManager::Decode(const std::string& bytes, std::map<std::string, CacheInfo>& entries) {
    Reader reader{bytes};
    uint64_t count = 0;
    if (!reader.Int(count, 4) || count > kMaxEntries) return false;
    for (uint64_t i = 0; i < count; ++i) {
        CacheInfo info;
        if (!ReadEntry(reader, false, info) || !IsAddress(info.Uri) || entries.contains(info.Uri)) return false;
        if (Keep(info)) entries[info.Uri] = std::move(info);
    }
    // Whatever follows the counted entries is left from an earlier, longer index.
    return true;
}

bool CacheManager::DecodeLegacy(const std::string& bytes, std::map<std::string, CacheInfo>& entries) {
    Reader reader{bytes};
    uint64_t count = 0;
    if (!reader.Int(count, 4) || count == 0 || count > kMaxEntries) return false;
    std::map<std::string, CacheInfo> read;
    for (uint64_t i = 0; i < count; ++i) {
        CacheInfo info;
        if (!ReadEntry(reader, true, info)) return false;
        if (Keep(info)) read[info.Uri] = std::move(info);
    }
    // The earlier form was always written whole, so it fills the file exactly.
    if (reader.at != bytes.size()) return false;
    entries = std::move(read);
    return true;
}

void CacheManager::Log(std::string_view message) {
    LogInfo("CACHE_MANAGER:- " + std::string(message));
}

void CacheManager::LogError(std::string_view message) {
    ::LogError("CACHE_MANAGER:- " + std::string(message));
}

void CacheManager::Setup() {
    SetupCacheFolder();
    LoadCacheInfo();
}

std::string CacheManager::RootCacheFolder() {
    return files::DataFolder();
}

std::string CacheManager::CacheFolder() {
    const std::string& configured = DownloadManager::Instance().Config().CacheFolderName;
    return files::DataPath(files::IsSafeName(configured) ? configured : std::string(CacheFolderName));
}

bool CacheManager::IsReady() {
    const std::string folder = CacheFolder();
    const double now = clocks::UnscaledTime();
    const bool wasUnready = folder == probedFolder && !probedReady;
    // A ready answer is probed afresh, since a download is started on it.
    if (wasUnready && now < probedAt + kReadyProbeSeconds) return false;
    probedFolder = folder;
    probedAt = now;
    const std::string probe = folder + "/.writable";
    probedReady = files::MakeFolders(folder) && files::Write(probe, "");
    if (probedReady) files::Remove(probe);
    // Said once when the folder turns unusable, not at every probe while it stays so.
    if (!probedReady && !wasUnready)
        LogError(Format("the cache folder {0} cannot be written; nothing downloaded is kept until it can", folder));
    return probedReady;
}

std::string CacheManager::CacheInfoPath() {
    return files::DataPath(CacheInfoName);
}

void CacheManager::SetupCacheFolder() {
    if (!DownloadManager::Instance().IsInitialized() || foldersSetFor == RootCacheFolder()) return;
    foldersSetFor = RootCacheFolder();
    files::MakeFolders(CacheFolder());
    if (!files::Exists(CacheInfoPath())) files::Write(CacheInfoPath(), "");
}

void CacheManager::LoadCacheInfo() {
    // Once a run: the index is read for the data folder the first time the cache is used.
    if (!DownloadManager::Instance().IsInitialized() || (isSetUp && loadedFrom == RootCacheFolder())) return;
    isSetUp = true;
    loadedFrom = RootCacheFolder();
    CacheLibrary.clear();
    Log("Loading info");
    const std::string bytes = files::Read(CacheInfoPath()).value_or("");
    const bool legacy = DecodeLegacy(bytes, CacheLibrary);
    const bool read = legacy || Decode(bytes, CacheLibrary);
    if (legacy) Log("read the index of the earlier form");
    // The entries read before the damage stay.
    if (!read)
        LogError(Format("info Loading error: {0}", bytes.empty() ? "the index is empty" : "the index is damaged"));
    for (auto it = CacheLibrary.begin(); it != CacheLibrary.end();) {
        CacheInfo& info = it->second;
        const int64_t size = files::Size(info.GetPath());
        if (size < 0) {
            it = CacheLibrary.erase(it);  // Its file is gone.
            continue;
        }
        info.SetNames();
        files::MakeFolders(info.directoryName);
        // A file cut short is not downloaded whatever the index says.
        if (info.fileDownloaded && info.DownloadLength > 0 && size != info.DownloadLength) info.fileDownloaded = false;
        ++it;
    }
    if (read) Log("info Loaded");
    if (legacy) SaveCacheInfo();
}

CacheInfo::CacheInfo(std::string uri, std::string relativePath)
    : Uri(std::move(uri)), filePath(std::move(relativePath)) {
    SetNames();
}

const std::string& CacheInfo::CacheFilePath() const {
    if (cacheFilePath.empty()) cacheFilePath = CacheManager::CacheFilePath(filePath);
    return cacheFilePath;
}

void CacheInfo::SetNames() {
    const std::string& path = CacheFilePath();
    const size_t slash = path.rfind('/');
    directoryName = slash == std::string::npos ? std::string() : path.substr(0, slash);
    fileName = slash == std::string::npos ? path : path.substr(slash + 1);
}

bool CacheInfo::FileDownloaded() const {
    if (IsExist()) return fileDownloaded;
    CacheManager::LogError(fileName + " Cache file not exist");
    return false;
}

void CacheInfo::FileDownloaded(bool downloaded) {
    if (downloaded) CacheManager::Log(fileName + "  file download!!");
    fileDownloaded = downloaded;
}

bool CacheInfo::IsExist() const {
    const std::string& path = CacheFilePath();
    return !path.empty() && files::Exists(path);
}

void CacheInfo::Delete() {
    ::LogInfo("Deleting " + CacheFilePath());
    if (!CacheFilePath().empty()) files::Remove(CacheFilePath());
    Reset();
    // A later partial file of this address must not count as complete.
    fileDownloaded = false;
}

void CacheInfo::Reset() {
    ProcessedBytes = 0;
    DownloadLength = -1;
}

void CacheInfo::SaveTo(std::string& writer) const {
    PutText(writer, filePath);
    PutInt(writer, static_cast<uint64_t>(ProcessedBytes), 8);
    PutInt(writer, static_cast<uint64_t>(DownloadLength), 8);
    PutInt(writer, fileDownloaded ? 1 : 0, 1);
}

std::string CacheManager::CacheFilePath(const std::string& relativePath) {
    if (!files::IsSafePath(relativePath)) return {};
    return CacheFolder() + "/" + relativePath;
}

std::string CacheManager::LegacyKeyOf(const std::string& uri) {
    const size_t scheme = uri.find("://");
    if (scheme == std::string::npos) return uri;
    const size_t path = uri.find('/', scheme + 3);
    return path == std::string::npos ? "/" : uri.substr(path);
}

std::string CacheManager::CanonicalAddress(const std::string& uri) {
    // A file of the app package is keyed by its absolute path as a file address, which the index reads back.
    if (uri.starts_with('/')) return "file://" + uri;
    const size_t scheme = uri.find("://");
    if (scheme == std::string::npos) return uri;
    const size_t start = scheme + 3;
    const size_t end = std::min(uri.find('/', start), uri.size());
    const std::string authority = uri.substr(start, end - start);
    const size_t close = authority.rfind(']');
    const size_t colon = authority.rfind(':');
    if (colon == std::string::npos || (close != std::string::npos && colon < close)) return uri;
    const std::string host = authority.substr(0, colon);
    if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") return uri;
    return uri.substr(0, start) + host + uri.substr(end);
}

CacheInfo* CacheManager::Find(const std::string& address) {
    if (!isSetUp || loadedFrom != RootCacheFolder()) Setup();
    if (!isSetUp) return nullptr;  // Nothing is known before the downloader is ready.
    const std::string uri = CanonicalAddress(address);
    if (const auto found = CacheLibrary.find(uri); found != CacheLibrary.end()) return &found->second;
    // The earlier index kept only the path of the address: such an entry takes the first full address asked for it.
    const std::string legacy = LegacyKeyOf(uri);
    const auto old = CacheLibrary.find(legacy);
    if (legacy == uri || old == CacheLibrary.end() || old->second.Uri.find("://") != std::string::npos) return nullptr;
    CacheInfo info = std::move(old->second);
    CacheLibrary.erase(old);
    info.Uri = uri;
    return &(CacheLibrary[uri] = std::move(info));
}

bool CacheManager::HasEntity(const std::string& uri) {
    // A question only: it does not set the cache up.
    return isSetUp && loadedFrom == RootCacheFolder() && Find(uri) != nullptr;
}

CacheInfo* CacheManager::GetCacheInfo(const std::string& uri) {
    return Find(uri);
}

CacheInfo& CacheManager::Store(const std::string& address, const std::string& relativePath) {
    const std::string uri = CanonicalAddress(address);
    // An address keeps the file path of its first store.
    if (CacheInfo* found = Find(uri)) return *found;
    Log(Format("Adding to cache {0}", uri));
    CacheInfo& info = CacheLibrary[uri] = CacheInfo(uri, relativePath);
    if (!info.directoryName.empty()) files::MakeFolders(info.directoryName);
    return info;
}

bool CacheManager::IsFileDownloaded(const std::string& uri) {
    const CacheInfo* info = GetCacheInfo(uri);
    return info && info->FileDownloaded();
}

bool CacheManager::DeleteCacheFile(const std::string& uri, bool removeFromLibrary) {
    try {
        CacheInfo* info = GetCacheInfo(uri);
        if (!info) return true;  // Nothing to delete.
        info->Delete();
        if (removeFromLibrary) CacheLibrary.erase(std::string(info->Uri));
        return true;
    } catch (const std::exception& error) {
        LogError(error.what());
        return false;
    }
}

namespace {

/// The index file is written by the save and deleted by the clear, each on a worker; never both at once.
std::mutex& IndexFile() {
    static std::mutex lock;
    return lock;
}

std::atomic<uint64_t>& WrittenGeneration() {
    static std::atomic<uint64_t> generation{0};
    return generation;
}

struct Background {
    std::optional<intake::Work<bool>> save, clear;
};

Background& Jobs() {
    static Background jobs;
    return jobs;
}

}  // namespace

void CacheManager::ClearCache() {
    if (inClearThread) return;
    inClearThread = true;
    SetupCacheFolder();
    if (!isSetUp || loadedFrom != RootCacheFolder()) Setup();
    // The entries go at once on the main thread; the worker deletes only their files and the index.
    std::vector<std::string> paths;
    for (const auto& [uri, info] : CacheLibrary) {
        if (const std::string path = info.GetPath(); !path.empty()) {
            ::LogInfo("Deleting " + path);
            paths.push_back(path);
        }
    }
    CacheLibrary.clear();
    WrittenGeneration() = ++clearGeneration;
    const std::string index = CacheInfoPath();
    Log("Deleting " + index);
    Jobs().clear.emplace([paths, index] {
        const std::lock_guard lock(IndexFile());
        for (const std::string& path : paths) files::Remove(path);
        files::Remove(index);
        return true;
    });
    StartRoutine(Forever(), []() -> Routine {
        co_await *Jobs().clear;
        inClearThread = false;
    }());
}

bool CacheManager::SaveCacheInfo() {
    Log("SaveCacheInfo");
    if (!isSetUp) return false;
    if (inSaveThread) {
        // Queued, not dropped: the running save wrote a snapshot taken before this change, so dropping the request
        // would lose the last entry stored (a finished download forgotten at the next start, and fetched again).
        saveAgain = true;
        return true;
    }
    StartSave();
    return true;
}

void CacheManager::StartSave() {
    inSaveThread = true;
    saveAgain = false;
    Log("Saving info");
    // The entries are taken on the main thread; the worker only writes them. files::Write goes through a temporary
    // file and a rename, so a crash while saving leaves the last good index.
    const std::string bytes = Encode(CacheLibrary);
    const std::string path = CacheInfoPath();
    const uint64_t generation = clearGeneration;
    Jobs().save.emplace([bytes, path, generation] {
        const std::lock_guard lock(IndexFile());
        if (generation != WrittenGeneration()) return true;  // A clear came after this snapshot.
        return files::Write(path, bytes);
    });
    StartRoutine(Forever(), []() -> Routine {
        co_await *Jobs().save;
        if (Jobs().save->Get()) {
            Log("info saved");
        } else {
            ::LogInfo(Format("info save error: {0}", CacheInfoPath()));
        }
        inSaveThread = false;
        if (saveAgain) StartSave();
    }());
}

void CacheManager::WaitForBackgroundWork() {
    if (Jobs().save) Jobs().save->Get();
    if (Jobs().clear) Jobs().clear->Get();
    if (!saveAgain) return;
    // The routine that would start the next save needs a frame: write it here.
    saveAgain = false;
    const std::lock_guard lock(IndexFile());
    if (clearGeneration == WrittenGeneration() && files::Write(CacheInfoPath(), Encode(CacheLibrary)))
        Log("info saved");
}

}  // namespace VNL::Downloader::Cache
