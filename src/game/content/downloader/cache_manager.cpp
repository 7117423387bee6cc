#include "game/content/downloader/cache_manager.h"

#include <cstring>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace VNL::Downloader {
namespace {

constexpr uint32_t kMaxEntries = 100000;
constexpr uint32_t kMaxText = 4096;

void PutInt(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutText(std::string& out, const std::string& text) {
    PutInt(out, text.size(), 4);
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
    bool Text(std::string& text) {
        uint64_t size = 0;
        if (!Int(size, 4) || size > kMaxText || bytes.size() - at < size) return false;
        text = bytes.substr(at, size);
        at += size;
        return true;
    }
};

}  // namespace

std::string CacheManager::Encode(const std::map<std::string, CacheInfo>& entries) {
    std::string out;
    PutInt(out, entries.size(), 4);
    for (const auto& [uri, info] : entries) {
        PutText(out, info.Uri);
        PutText(out, info.RelativeFilePath);
        PutInt(out, static_cast<uint64_t>(info.ProcessedBytes), 8);
        PutInt(out, static_cast<uint64_t>(info.DownloadLength), 8);
        PutInt(out, info.FileDownloaded ? 1 : 0, 1);
    }
    return out;
}

bool CacheManager::Decode(const std::string& bytes, std::map<std::string, CacheInfo>& entries) {
    Reader reader{bytes};
    uint64_t count = 0;
    if (!reader.Int(count, 4) || count > kMaxEntries) return false;
    std::map<std::string, CacheInfo> read;
    for (uint64_t i = 0; i < count; ++i) {
        CacheInfo info;
        uint64_t processed = 0, length = 0, downloaded = 0;
        if (!reader.Text(info.Uri) || !reader.Text(info.RelativeFilePath) || !reader.Int(processed, 8) ||
            !reader.Int(length, 8) || !reader.Int(downloaded, 1))
            return false;
        info.ProcessedBytes = static_cast<int64_t>(processed);
        info.DownloadLength = static_cast<int64_t>(length);
        info.FileDownloaded = downloaded == 1;
        // An entry that names a file outside the cache would let a later delete reach it.
        if (!files::IsSafePath(info.RelativeFilePath)) {
            LogWarning("CACHE_MANAGER: dropped an entry with the path " + info.RelativeFilePath);
            continue;
        }
        read[info.Uri] = std::move(info);
    }
    if (reader.at != bytes.size()) return false;
    entries = std::move(read);
    return true;
}

void CacheManager::Setup() {
    SetupCacheFolder();
    LoadCacheInfo();
}

std::string CacheManager::RootCacheFolder() {
    return files::DataFolder();
}

std::string CacheManager::CacheFolder() {
    return files::DataPath(CacheFolderName);
}

std::string CacheManager::CacheInfoPath() {
    return files::DataPath(CacheInfoName);
}

void CacheManager::SetupCacheFolder() {
    files::MakeFolders(CacheFolder());
}

void CacheManager::LoadCacheInfo() {
    isSetUp = true;
    library.clear();
    LogInfo("CACHE_MANAGER: Loading info");
    const std::optional<std::string> bytes = files::Read(CacheInfoPath());
    if (!bytes) return LogInfo("CACHE_MANAGER: Cache file not exist");
    if (!Decode(*bytes, library)) {
        LogWarning(Format("CACHE_MANAGER: info Loading error: {0}", "damaged index, starting empty"));
        library.clear();
        return;
    }
    // A file that went missing, or was cut short, is not downloaded whatever the index says.
    for (auto& [uri, info] : library) {
        const int64_t size = files::Size(info.GetPath());
        if (info.FileDownloaded && (size < 0 || (info.DownloadLength > 0 && size != info.DownloadLength)))
            info.FileDownloaded = false;
    }
    LogInfo("CACHE_MANAGER: info Loaded");
}

std::string CacheInfo::GetPath() const {
    return CacheManager::CacheFilePath(RelativeFilePath);
}

std::string CacheInfo::directoryName() const {
    const std::string path = GetPath();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool CacheInfo::IsExist() const {
    const std::string path = GetPath();
    return !path.empty() && files::Exists(path);
}

std::string CacheManager::CacheFilePath(const std::string& relativePath) {
    if (!files::IsSafePath(relativePath)) return {};
    return CacheFolder() + "/" + relativePath;
}

std::string CacheManager::KeyOf(const std::string& uri) {
    const size_t scheme = uri.find("://");
    if (scheme == std::string::npos) return uri;
    const size_t path = uri.find('/', scheme + 3);
    return path == std::string::npos ? "/" : uri.substr(path);
}

bool CacheManager::HasEntity(const std::string& uri) {
    if (!isSetUp) Setup();
    return library.contains(KeyOf(uri));
}

CacheInfo* CacheManager::GetCacheInfo(const std::string& uri) {
    if (!isSetUp) Setup();
    const auto found = library.find(KeyOf(uri));
    return found == library.end() ? nullptr : &found->second;
}

CacheInfo& CacheManager::Add(const std::string& uri, const std::string& relativePath) {
    if (!isSetUp) Setup();
    LogInfo(Format("CACHE_MANAGER: Adding to cache {0}", relativePath));
    CacheInfo& info = library[KeyOf(uri)];
    info.Uri = KeyOf(uri);
    info.RelativeFilePath = relativePath;
    return info;
}

bool CacheManager::IsFileDownloaded(const std::string& uri) {
    const CacheInfo* info = GetCacheInfo(uri);
    return info && info->FileDownloaded && info->IsExist();
}

bool CacheManager::DeleteCacheFile(const std::string& uri, bool removeFromLibrary) {
    CacheInfo* info = GetCacheInfo(uri);
    if (!info) return false;
    const std::string path = info->GetPath();
    LogInfo("CACHE_MANAGER: Deleting " + path);
    if (!path.empty()) files::Remove(path);
    if (!removeFromLibrary) {
        // The entry stays, but as a file still to download.
        info->ProcessedBytes = 0;
        info->DownloadLength = 0;
        info->FileDownloaded = false;
        return true;
    }
    library.erase(KeyOf(uri));
    SaveCacheInfo();
    return true;
}

void CacheManager::ClearAllCache() {
    files::Remove(CacheFolder());
    files::MakeFolders(CacheFolder());
    library.clear();
    SaveCacheInfo();
}

bool CacheManager::SaveCacheInfo() {
    LogInfo("CACHE_MANAGER: Saving info");
    // files::Write goes through a temporary file and a rename.
    const bool saved = files::Write(CacheInfoPath(), Encode(library));
    if (saved) {
        LogInfo("CACHE_MANAGER: info saved");
    } else {
        LogError(Format("CACHE_MANAGER: info save error: {0}", CacheInfoPath()));
    }
    return saved;
}

}  // namespace VNL::Downloader
